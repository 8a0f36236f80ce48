#pragma once
// Every message box of the program goes through MessageBox::show: an OK or
// Yes/No box with an information icon, a question icon or none, title and
// text exactly as given (CR LF in the text breaks the line; leading and
// embedded blanks stay).
//
// In test mode (ui::setTestMode) nothing is shown: the box is recorded and
// takes the next queued answer, or, when none is queued, returns Ok for an OK
// box and No for a Yes/No box and counts itself as unanswered, so a test
// never hangs on a box it did not expect. A test may instead have the boxes
// shown for real: each then runs its own loop through ui::runModal, where a
// queued dialog driver answers it. Outside test mode nothing is recorded.

#include <QString>

#include <vector>

class QWidget;

namespace ui {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Information, Question };
enum class Answer { Ok, Yes, No };

struct ShownMessage {
    QString text; ///< as given, CR LF included
    QString title;
    Icon icon;
    Buttons buttons;
    Answer answer;
    bool answered; ///< false: test mode had no answer queued
};

class MessageBox {
public:
    static Answer show(QWidget* parent, const QString& text, const QString& title,
                       Buttons buttons = Buttons::Ok, Icon icon = Icon::None);

    /// The text as the box shows it: CR LF (and a lone CR) become line breaks.
    static QString displayText(const QString& text);

    // Test hooks (test mode only).
    static void queueAnswer(Answer answer);
    static int queuedAnswers();
    static const std::vector<ShownMessage>& shown();
    static int unansweredCount();
    /// Shows the boxes of test mode for real, answered by dialog drivers.
    static void setShownForReal(bool on);
    /// Forgets the record and the queue.
    static void reset();
};

} // namespace ui
