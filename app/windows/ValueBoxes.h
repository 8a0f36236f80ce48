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
//   the window's edit flag is 0, the first key typed empties the box and
//   clears the results, even a refused key.
// - Leaving the term box with a term above the limit shows the limit's
//   message and puts the limit in the box, whatever the edit flag is.
//   Leaving any value box while the flag is 1 takes the text over into the
//   stored value and shows it formatted; the flag is then 0.
// - The lists and the help box take no typing: a typed key beeps, and on a
//   list it also clears the results.
//
// Keys are read as ui::typedCharacter reads them, so a paste key is a
// refused key like any other.
//
// The window keeps its own state (the edit flag, the stored values, what
// clearing the results does); ValueBoxes is handed where those live.

// Qt's headers first: moc, reading a file that includes this one, parses
// the standard library's concepts (through Money) only after a Qt header.
#include <QObject>
#include <QString>

#include "money/Money.h"
#include "present/TableEntry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace fernmoor {

/// The window's controls the protocol watches or moves the focus to.
struct ValueBoxControls {
    QLineEdit* principal = nullptr;
    QComboBox* rate = nullptr; ///< an editable list
    QComboBox* term = nullptr; ///< an editable list
    QComboBox* compounding = nullptr;
    QComboBox* frequency = nullptr;
    QTextEdit* help = nullptr;
    QWidget* calculate = nullptr; ///< where Enter in the frequency list goes
};

/// What differs between the windows, and where their state lives.
struct ValueBoxWindow {
    TermUnit termUnit = TermUnit::Years;
    int* editStarted = nullptr; ///< 0: the next typed key first empties the box
    /// The values taken over from the principal, rate and term boxes.
    std::array<Money*, 3> stored{};
    std::function<void()> clearResults;
    const QString* currencySymbol = nullptr; ///< read at each take-over
    QWidget* messageParent = nullptr;        ///< the window, over which messages show
};

class ValueBoxes : public QObject {
public:
    /// Starts watching the keys and focus of `controls`. Text reaches the
    /// value boxes only as typed keys (no paste, drop or list completion);
    /// the help box is read-only and Tab leaves it.
    ValueBoxes(const ValueBoxControls& controls, ValueBoxWindow window);

    /// Puts `text` in `box` as the program's own text: leaving the box
    /// without a change keeps the stored value.
    void show(EntryBox box, const std::string& text);
    /// The text the program last put in `box`.
    const std::string& shown(EntryBox box) const { return shown_[index(box)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(EntryBox box) { return static_cast<std::size_t>(box); }
    std::optional<EntryBox> boxOf(const QObject* watched) const;
    QLineEdit& edit(EntryBox box) const;

    bool valueBoxKey(EntryBox box, QKeyEvent& key);
    void leave(EntryBox box);
    bool listKey(const QComboBox& list, QKeyEvent& key);
    bool helpBoxKey(QKeyEvent& key);

    ValueBoxControls controls_;
    ValueBoxWindow window_;
    std::array<std::string, 3> shown_; ///< what the program last put in each box
};

} // namespace fernmoor
