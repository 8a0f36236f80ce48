#pragma once
// Copy and export from a grid, as a spreadsheet user expects: Ctrl+A
// selects every cell, Ctrl+C copies the selection as tab-separated lines
// of plain numbers (no blanks, grouping or currency symbol), with the
// header row when the selection takes whole columns (a column of paired
// figures, "1       1", gives two columns); the context menu
// offers "Copy" and "Save as CSV…". Only the user's selection in the view
// is read: the current cell, selection and fill mode the program set on
// the grid stay as they are.

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QMenu;
class QPoint;

namespace ui {

class Grid;

/// The table behind a grid as CSV, when the window has one to give.
struct CsvExport {
    std::function<bool()> available; ///< a table to save exists now
    std::function<std::string()> text;
    QString suggestedName; ///< the file name the save dialog proposes
};

/// Asks where to save; an empty path cancels. The default is a file
/// dialog run through ui::runModal.
using CsvPathHook = std::function<QString(const QString& suggestedPath)>;

class GridCopy : public QObject {
    Q_OBJECT
public:
    /// Adds copy (and, with `csv`, the CSV export) to `grid`; owned by it.
    GridCopy(Grid& grid, CsvExport csv = {}, CsvPathHook askPath = {});

    /// The user's selection as tab-separated lines ended by LF; empty rows
    /// and columns at its end are left out.
    QString selectedText() const;
    /// Puts selectedText() on the clipboard.
    void copy();
    /// Asks for a file and writes the CSV there (ui::ReplaceFileContent: an
    /// old file stays whole unless the new one is); a failure says so in a
    /// message box.
    /// Returns true when the file was written.
    bool saveCsv();

    /// The context menu at the view's viewport position `pos`, not yet shown.
    QMenu* contextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& pos);

    Grid& grid_;
    CsvExport csv_;
    CsvPathHook askPath_;
};

} // namespace ui
