/*
 * Turns the cells the user selected in a grid's view into tab-separated text for the clipboard,
 * and writes the table's CSV to a file the user picks. Ctrl+C, caught by an event filter on the
 * view, and the menu's Copy entry both end in copy(), which takes its text from selectedText().
 * The CSV comes from the callbacks in csv_ instead and ignores the selection. The object is a
 * child of the grid it refers to and is deleted with it.
 */
#include "ui/GridCopy.h"

#include "format/PlainFigure.h"
#include "ui/FileReplace.h"
#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const QString SaveTitle = QStringLiteral("Save as CSV");

QString askWithDialog(const QString& suggestedPath) {
    QFileDialog dialog(nullptr, SaveTitle, suggestedPath, QStringLiteral("CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString plain(const QString& shown) {
    return QString::fromStdString(fernmoor::PlainFigure(shown.toStdString()));
}

// "1       1": two figures in one cell, as a payment number with its year.
bool isFigurePair(const QString& cell, QStringList* parts = nullptr) {
    const QStringList words = cell.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2)
        return false;
    // Both words must start with a digit and be plain figures already, so "-5 3" and "Total 7" are
    // no pairs.
    for (const QString& w : words)
        if (plain(w) != w || w.isEmpty() || !w.front().isDigit())
            return false;
    if (parts)
        *parts = words;
    return true;
}

// A column of cells holding two figures ("1       1", a payment number with
// its year), among cells of one word ("2", "Total:"), is copied as two
// columns, so that each number gets a cell of its own; a one-word cell
// stays in the first. The header splits at its last blank ("Payment No."
// and "Year").
void splitPairedColumns(std::vector<QStringList>& lines, bool withHeader) {
    const std::size_t firstData = withHeader ? 1 : 0;
    if (lines.size() <= firstData)
        return;
    // Runs from right to left, so a column inserted at c + 1 never shifts one still to be visited.
    // The lines must all have the same number of cells.
    for (qsizetype c = lines.front().size() - 1; c >= 0; --c) {
        bool paired = false;
        bool all = true;
        // One cell with a blank that is no pair, such as "see note", keeps the whole column as it
        // is. Empty cells decide nothing.
        for (std::size_t r = firstData; r < lines.size() && all; ++r) {
            const QString& cell = lines[r][c];
            if (cell.isEmpty())
                continue;
            if (isFigurePair(cell))
                paired = true;
            else
                all = !cell.contains(u' ');
        }
        if (!paired || !all)
            continue;
        // Each line gets the extra cell, the header and empty cells included, so the lines stay
        // equally long: "2" becomes "2" and an empty cell.
        for (std::size_t r = 0; r < lines.size(); ++r) {
            QStringList parts;
            const QString& cell = lines[r][c];
            if (r < firstData) {
                const qsizetype blank = cell.lastIndexOf(u' ');
                parts = blank < 0 ? QStringList{cell, QString()}
                                  : QStringList{cell.left(blank), cell.mid(blank + 1)};
            } else if (!isFigurePair(cell, &parts)) {
                parts = QStringList{cell, QString()};
            }
            lines[r][c] = parts[0];
            lines[r].insert(c + 1, parts[1]);
        }
    }
}

} // namespace

GridCopy::GridCopy(Grid& grid, CsvExport csv, CsvPathHook askPath)
    : QObject(&grid), grid_(grid), csv_(std::move(csv)), askPath_(std::move(askPath)) {
    if (!askPath_)
        askPath_ = askWithDialog;
    QTableView* view = grid_.view();
    view->installEventFilter(this);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &GridCopy::showContextMenu);
}

QString GridCopy::selectedText() const {
    const QModelIndexList selected = grid_.view()->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    // The selection is taken as its bounding rectangle, since selectedIndexes() promises no order.
    int top = selected.front().row(), bottom = top;
    int left = selected.front().column(), right = left;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    // Model row r is data row r + 1; the header row goes with whole columns.
    const bool withHeader = top == 0 && bottom == grid_.rows() - 2;
    std::vector<QStringList> lines;
    // With 10 grid rows, model rows 0 to 8 hold the data, so the header is copied when top is 0
    // and bottom is 8.
    if (withHeader) {
        QStringList header;
        for (int c = left; c <= right; ++c)
            header << grid_.cell(0, c).simplified();
        lines.push_back(header);
    }
    for (int r = top + 1; r <= bottom + 1; ++r) {
        QStringList line;
        for (int c = left; c <= right; ++c)
            line << plain(grid_.cell(r, c));
        lines.push_back(line);
    }
    splitPairedColumns(lines, withHeader);
    auto rowEmpty = [](const QStringList& line) {
        return std::all_of(line.begin(), line.end(), [](const QString& t) { return t.isEmpty(); });
    };
    // Only the end is cut: empty rows and columns before or between filled ones stay, so the
    // figures keep their places relative to each other.
    while (!lines.empty() && rowEmpty(lines.back()))
        lines.pop_back();
    auto columnEmpty = [&lines](qsizetype c) {
        return std::all_of(lines.begin(), lines.end(),
                           [c](const QStringList& line) { return line[c].isEmpty(); });
    };
    qsizetype width = lines.empty() ? 0 : lines.front().size();
    while (width > 0 && !lines.empty() && columnEmpty(width - 1))
        --width;
    QString text;
    for (const QStringList& line : lines)
        text += line.mid(0, width).join(u'\t') + u'\n';
    return text;
}

void GridCopy::copy() {
    QGuiApplication::clipboard()->setText(selectedText());
}

bool GridCopy::saveCsv() {
    // Asked again although the menu entry was enabled by the same check: the table may have gone
    // while the menu was open.
    if (!csv_.available || !csv_.available())
        return false;
    const QString path = askPath_(QDir::home().filePath(csv_.suggestedName));
    if (path.isEmpty())
        return false;
    // The CSV is built only once a path is chosen, so a cancelled dialog costs nothing and the
    // file holds the table as it is then.
    const std::string text = csv_.text();
    const FileReplacement saved =
        ReplaceFileContent(path, QByteArray(text.data(), qsizetype(text.size())));
    if (!saved.replaced)
        MessageBox::show(grid_.window(),
                         QStringLiteral("The table could not be saved as %1: %2")
                             .arg(QDir::toNativeSeparators(path), saved.reason),
                         SaveTitle);
    const bool written = saved.replaced;
    return written;
}

QMenu* GridCopy::contextMenu() {
    auto* menu = new QMenu(grid_.view());
    // The menu deletes itself when closed; one that is never shown goes with the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction = menu->addAction(QStringLiteral("Copy"), this, &GridCopy::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(grid_.view()->selectionModel()->hasSelection());
    if (csv_.text) {
        QAction* save =
            menu->addAction(QStringLiteral("Save as CSV\u2026"), this, [this] { saveCsv(); });
        save->setEnabled(csv_.available && csv_.available());
    }
    return menu;
}

void GridCopy::showContextMenu(const QPoint& pos) {
    // A popup, not a nested event loop: the window may go on while it shows.
    contextMenu()->popup(grid_.view()->viewport()->mapToGlobal(pos));
}

bool GridCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Handling the key here keeps it from the view, whose own Ctrl+C would put just the
        // current cell's text on the clipboard.
        copy();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
