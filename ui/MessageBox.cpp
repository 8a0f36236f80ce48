/*
 * Shows a message box, or in test mode stands in for one. Outside test mode a call goes straight
 * to the dialog and leaves no trace. In test mode each message is recorded, and its answer comes
 * from the real dialog when that is switched on, otherwise from the queue, otherwise from a
 * fallback that is counted as unanswered. Queue, record and counter share one state that lasts
 * until reset.
 */
#include "ui/MessageBox.h"

#include "ui/ModalDialog.h"
#include "ui/TestMode.h"

#include <QMessageBox>

#include <deque>

namespace ui {

namespace {

struct State {
    std::deque<Answer> queue;
    std::vector<ShownMessage> shown;
    int unanswered = 0;
    bool real = false;
};

State& state() {
    static State s;
    return s;
}

// An unexpected question is answered No, so a test does not go ahead with something it never
// agreed to.
Answer fallback(Buttons buttons) {
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

Answer ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons, Icon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageBox::displayText(text));
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box counts as No, while Enter takes the default, Yes.
        box.setEscapeButton(QMessageBox::No);
    }
    const int result = runModal(box);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

Answer MessageBox::show(QWidget* parent, const QString& text, const QString& title, Buttons buttons,
                        Icon icon) {
    // Only tests read the record: a normal run keeps none, so nothing grows
    // for as long as the program runs.
    if (!isTestMode())
        return ask(parent, text, title, buttons, icon);
    State& s = state();
    ShownMessage m{text, title, icon, buttons, Answer::Ok, true};
    if (s.real) {
        // Recorded before it runs, so a driver inside its loop can read it.
        s.shown.push_back(m);
        // Kept as an index because another message shown while the dialog runs may grow the vector
        // and move its entries.
        const std::size_t index = s.shown.size() - 1;
        const Answer answer = ask(parent, text, title, buttons, icon);
        state().shown[index].answer = answer;
        return answer;
    }
    // Answers are used in the order they were queued, one per message, without checking that they
    // suit the buttons.
    if (!s.queue.empty()) {
        m.answer = s.queue.front();
        s.queue.pop_front();
    } else {
        m.answer = fallback(buttons);
        m.answered = false;
        ++s.unanswered;
    }
    s.shown.push_back(m);
    return m.answer;
}

QString MessageBox::displayText(const QString& text) {
    QString shown = text;
    // Pairs are replaced first; otherwise "\r\n" would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void MessageBox::queueAnswer(Answer answer) {
    state().queue.push_back(answer);
}

int MessageBox::queuedAnswers() {
    return static_cast<int>(state().queue.size());
}

const std::vector<ShownMessage>& MessageBox::shown() {
    return state().shown;
}

int MessageBox::unansweredCount() {
    return state().unanswered;
}

void MessageBox::setShownForReal(bool on) {
    state().real = on;
}

void MessageBox::reset() {
    // Clears the queue, record and counter but carries the real-dialog setting over.
    const bool real = state().real;
    state() = State{};
    state().real = real;
}

} // namespace ui
