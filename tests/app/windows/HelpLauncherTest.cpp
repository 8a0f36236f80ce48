// The opener behind the help button: a start error or a quick failing exit
// means the guide could not be opened; a failing exit after the opener has
// run for a while is the viewer's own and is not reported. Short shell
// commands stand in for the opener and a fake clock for the time it ran.
#include "app/windows/HelpLauncher.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace fernmoor::test {

class HelpLauncherTest : public QObject {
    Q_OBJECT
private slots:
    void failureOnlyWhenTheOpenerFails_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint64>("ranFor");
        QTest::addColumn<bool>("reported");
        const qint64 within = OpenerFailureWindowMs - 1;
        const qint64 later = OpenerFailureWindowMs + 60000;
        QTest::newRow("fails at once") << "exit 3" << qint64(20) << true;
        QTest::newRow("fails within the window") << "exit 1" << within << true;
        QTest::newRow("crashes at once") << "kill -9 $$" << qint64(20) << true;
        QTest::newRow("viewer exits with an error later") << "exit 1" << later << false;
        QTest::newRow("viewer crashes later") << "kill -9 $$" << later << false;
        QTest::newRow("opens and exits") << "exit 0" << qint64(20) << false;
    }

    void failureOnlyWhenTheOpenerFails() {
        QFETCH(QString, command);
        QFETCH(qint64, ranFor);
        QFETCH(bool, reported);
        // The clock says 1000 at the start and 1000 + ranFor when it ends.
        int readings = 0;
        auto clock = [&readings, ranFor]() -> qint64 {
            return ++readings == 1 ? 1000 : 1000 + ranFor;
        };
        bool failed = false;
        QVERIFY(StartOpener(
            "/bin/sh", {"-c", command}, [&failed] { failed = true; }, clock));
        QTRY_COMPARE(readings, 2); // the opener has finished
        QCOMPARE(failed, reported);
    }

    // The guide beside a program in its build folder, in ../share/fernmoor of
    // an installed one, else on the desktop's data path.
    void theGuideOfABuildAndOfAnInstalledProgram() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        auto guide = [&](const QString& folder) {
            QVERIFY(dir.mkpath(folder));
            QFile file(dir.filePath(folder + "/" + HelpFileName));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        guide("build/app");
        guide("usr/share/fernmoor");
        guide("data/fernmoor");
        QVERIFY(dir.mkpath("usr/bin"));
        QVERIFY(dir.mkpath("opt/bin"));
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", dir.filePath("home-data").toUtf8());
        auto path = [&](const QString& folder) {
            return dir.filePath(folder + "/" + HelpFileName);
        };

        qputenv("XDG_DATA_DIRS", dir.filePath("data").toUtf8());
        QCOMPARE(HelpFilePathFor(dir.filePath("build/app")), path("build/app"));
        QCOMPARE(HelpFilePathFor(dir.filePath("usr/bin")), path("usr/share/fernmoor"));
        QCOMPARE(HelpFilePathFor(dir.filePath("opt/bin")), path("data/fernmoor"));
        qputenv("XDG_DATA_DIRS", dir.filePath("nothing").toUtf8());
        QCOMPARE(HelpFilePathFor(dir.filePath("opt/bin")), QString());

        qputenv("XDG_DATA_HOME", dataHome);
        qputenv("XDG_DATA_DIRS", dataDirs);
    }

    void anOpenerThatCannotStartFailsAtOnce() {
        bool failedLater = false;
        QVERIFY(!StartOpener("/nonexistent/opener", {}, [&failedLater] { failedLater = true; }));
        QVERIFY(!failedLater);
    }
};

static Register<HelpLauncherTest> registerHelpLauncherTest;

} // namespace fernmoor::test

#include "HelpLauncherTest.moc"
