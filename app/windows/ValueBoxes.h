#pragma once
// The editing protocol of a work window's three value boxes (principal,
// rate, term) and of the two lists and the quick-help box beside them, as
// the tables windows and the comparisons window both follow it:
//
// - Enter moves the focus on: principal, rate, term, compounding list,
//   frequency list, then the window's calculate button; from the help box
//   back to the principal.
// - In a value box, Delete clears the results; a typed key goes through
//   DecimalKeyFilter (principal, rate) or DigitKeyFilter (term) and a
//   refused key beeps; the locale's decimal comma types the point. While
//   no edit is in progress (the edit flag is off), the first key typed
//   empties the box and clears the results, even a refused key.
// - Leaving the term box with a term above the limit shows the limit's
//   message and puts the limit in the box, whatever the edit flag is.
//   Leaving any value box while the flag is on takes the text over into
//   the stored value and shows it formatted (the box's own display form,
//   edited in place, reads as the number it shows); the flag is then off.
// - The lists and the help box take no typing: a typed key beeps, and on a
//   list it also clears the results.
//
// Keys are read as ui::typedCharacter reads them, so a paste key is a
// refused key like any other.
//
// ValueBoxes keeps the three values and the edit flag itself; every input
// change that voids the results shown is reported by resultsInvalid(),
// after which the window clears its results.

// Qt's headers first: moc, reading a file that includes this one, parses
// the standard library's concepts (through Money) only after a Qt header.
#include <QObject>
#include <QString>

#include "money/Money.h"
#include "present/TableEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace fernmoor {

/// The window's controls the protocol watches or moves the focus to.
/// Messages show over the principal's window.
struct ValueBoxControls {
    QLineEdit* principal = nullptr;
    QComboBox* rate = nullptr; ///< an editable list
    QComboBox* term = nullptr; ///< an editable list
    QComboBox* compounding = nullptr;
    QComboBox* frequency = nullptr;
    QTextEdit* help = nullptr;
    QWidget* calculate = nullptr; ///< where Enter in the frequency list goes
};

class ValueBoxes : public QObject {
    Q_OBJECT
public:
    /// Starts watching the keys and focus of `controls`. Text reaches the
    /// value boxes only as typed keys (no paste, drop or list completion);
    /// the help box is read-only and Tab leaves it. `currencySymbol` leads
    /// the principal's text.
    ValueBoxes(const ValueBoxControls& controls, TermUnit termUnit, QString currencySymbol);

    /// Stores `value` for `box` and puts `text` there as the program's own
    /// text: leaving the box without a change keeps the value.
    void set(EntryBox box, Money value, const std::string& text);
    /// The value last taken over from `box` (for the term: years).
    Money value(EntryBox box) const { return values_[index(box)]; }
    /// The text the program last put in `box`.
    const std::string& shown(EntryBox box) const { return shown_[index(box)]; }

    /// False: the next typed key first empties the box.
    bool editStarted() const { return editStarted_; }
    void setEditStarted(bool started) { editStarted_ = started; }

    TermUnit termUnit() const { return termUnit_; }

signals:
    /// An input changed, so the results shown no longer hold. The edit
    /// flag is already set.
    void resultsInvalid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(EntryBox box) { return static_cast<std::size_t>(box); }
    std::optional<EntryBox> boxOf(const QObject* watched) const;
    QLineEdit& edit(EntryBox box) const;
    void show(EntryBox box, const std::string& text);
    void invalidate();

    bool valueBoxKey(EntryBox box, QKeyEvent& key);
    void leave(EntryBox box);
    bool listKey(const QComboBox& list, QKeyEvent& key);
    bool helpBoxKey(QKeyEvent& key);

    ValueBoxControls controls_;
    TermUnit termUnit_;
    QString currencySymbol_;
    bool editStarted_ = false;
    std::array<Money, 3> values_{};    ///< principal, rate in percent, term in years
    std::array<std::string, 3> shown_; ///< what the program last put in each box
};

} // namespace fernmoor
