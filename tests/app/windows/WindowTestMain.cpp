// Runs every window test class with a US English locale and the ui layer in
// test mode, so no message box or dialog ever waits for a person.
#include "WindowTestSupport.h"

#include "ui/TestMode.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("fernmoor-window-tests");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::setTestMode(true);
    int failures = 0;
    for (const auto& make : fernmoor::test::testClasses()) {
        std::unique_ptr<QObject> tests = make();
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
