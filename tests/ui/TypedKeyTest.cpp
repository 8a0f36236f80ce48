// What key presses type as the windows' key handlers see them.

#include "ui/TypedKey.h"

#include <QtTest>

#include <optional>

// Each row of codes_data describes one key press and the code it must give; codes() builds the
// event from it and asks ui::typedCharacter.
class TypedKeyTest : public QObject {
    Q_OBJECT
private slots:
    void codes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1: types nothing
        const int none = Qt::NoModifier;
        QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << int('7');
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << int('a');
        QTest::newRow("decimal point") << int(Qt::Key_Period) << none << "." << 46;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << 32;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
        // The event carries no text, so the code has to come from the key and its modifier.
        QTest::newRow("Ctrl+Backspace")
            << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "" << 127;
        // Ctrl with a letter gives the letter's place in the alphabet: V is the 22nd, A the first.
        // The text "v" is not what counts.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << 22;
        QTest::newRow("Shift+Insert pastes")
            << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << 22;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "a" << 1;
        // A line edit inserts an Alt+letter that is no access key, so it counts.
        QTest::newRow("Alt+q") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << int('q');
        QTest::newRow("accented") << int(Qt::Key_Eacute) << none << QString::fromUtf8("\xc3\xa9")
                                  << 0xE9;
        // This character takes two UTF-16 units and its code does not fit the 16-bit result, so
        // the largest value, 0x7FFF, is expected.
        QTest::newRow("beyond 16 bits")
            << int(Qt::Key_unknown) << none << QString::fromUtf8("\xf0\x9f\x98\x80") << 0x7FFF;
        // Delete, Tab and Escape do carry a control character as text, yet type nothing: having
        // text is not enough.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << -1;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << -1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << -1;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << -1;
        QTest::newRow("Ctrl+digit") << int(Qt::Key_1) << int(Qt::ControlModifier) << "1" << -1;
    }

    void codes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        const std::optional<std::int16_t> typed = ui::typedCharacter(event);
        // Settles the -1 rows, which must give no value. It also stops a row that wrongly gives
        // none, so the code below is compared only when there is one.
        QCOMPARE(typed.has_value(), code >= 0);
        if (typed)
            QCOMPARE(int(*typed), code);
    }
};

QTEST_MAIN(TypedKeyTest)
#include "TypedKeyTest.moc"
