#include "ui/Grid.h"

#include "ui/GridHeader.h"
#include "ui/GridModel.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>

namespace ui {

Grid::Grid(QWidget* parent, const TwipsScale& scale)
    : QWidget(parent), scale_(scale), model_(new GridModel(this)), view_(new QTableView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    view_->setHorizontalHeader(new GridHeader(view_));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Figures are right-aligned with leading blanks: a cell too narrow
    // cuts the blanks off the left instead of ending in "...".
    view_->setTextElideMode(Qt::ElideNone);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    // Tab moves on to the next control rather than from cell to cell.
    view_->setTabKeyNavigation(false);

    QHeaderView* vertical = view_->verticalHeader();
    vertical->hide();
    vertical->setMinimumSectionSize(0);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setDefaultSectionSize(scale_.toPixels(GridData::DefaultRowHeight));
    view_->horizontalHeader()->setDefaultSectionSize(scale_.toPixels(GridData::DefaultColumnWidth));

    applyRowHeight(0);
    for (int c = 0; c < cols(); ++c)
        applyColumnWidth(c);
}

const GridData& Grid::data() const {
    return model_->data();
}

void Grid::setRows(int rows) {
    // New rows take the view's default section height, which matches
    // GridData::DefaultRowHeight.
    model_->setRows(rows);
}

void Grid::setCols(int cols) {
    const int before = this->cols();
    model_->setCols(cols);
    for (int c = before; c < cols; ++c)
        applyColumnWidth(c);
}

void Grid::setColumnWidth(int col, int twips) {
    setWidths_.erase(col);
    model_->settings().setColumnWidth(col, twips);
    applyColumnWidth(col);
}

void Grid::setRowHeight(int row, int twips) {
    model_->settings().setRowHeight(row, twips);
    applyRowHeight(row);
}

void Grid::applyColumnWidth(int col) {
    view_->horizontalHeader()->resizeSection(col, scale_.toPixels(data().columnWidth(col)));
}

void Grid::applyRowHeight(int row) {
    const int pixels = scale_.toPixels(data().rowHeight(row));
    if (row == 0)
        view_->horizontalHeader()->setFixedHeight(pixels);
    else
        view_->verticalHeader()->resizeSection(row - 1, pixels);
}

void Grid::setColumnAlignment(int col, Align align) {
    model_->setColumnAlignment(col, align);
}

void Grid::setHeaderAlignment(int col, Align align) {
    model_->setHeaderAlignment(col, align);
}

void Grid::setRow(int row) {
    model_->settings().setRow(row);
}

void Grid::setCol(int col) {
    model_->settings().setCol(col);
}

void Grid::setCurrentCell(int row, int col) {
    model_->settings().setCurrentCell(row, col);
}

void Grid::setSelection(int firstRow, int firstCol, int lastRow, int lastCol) {
    model_->settings().setSelection(firstRow, firstCol, lastRow, lastCol);
}

void Grid::collapseSelection() {
    model_->settings().collapseSelection();
    // Show the user where the table starts, as a fresh grid does.
    view_->clearSelection();
    if (rows() > 1)
        view_->setCurrentIndex(model_->index(0, 0));
}

void Grid::setFillMode(FillMode mode) {
    model_->settings().setFillMode(mode);
}

void Grid::setText(const QString& text) {
    model_->setText(text);
}

void Grid::setCell(int row, int col, const QString& text) {
    model_->setCell(row, col, text);
}

void Grid::setRowTexts(int firstRow, const std::vector<QStringList>& rows) {
    model_->setRowTexts(firstRow, rows);
}

void Grid::showTexts(int firstRow, std::shared_ptr<const GridTexts> texts) {
    model_->showTexts(firstRow, std::move(texts));
}

TextWidths Grid::textWidths() const {
    return TextWidths(view_->font());
}

void Grid::widenColumnsToText() {
    // Texts are measured by adding up the advances of their characters, kept
    // in a table for the plain ASCII ones: figures hold nothing else, and a
    // large table is measured in a fraction of the time a text layout takes.
    // Held texts were measured as they were added.
    const TextWidths widths = textWidths();
    // Room the view keeps beside a cell's text: its margins, the grid line
    // and a pixel for rounding.
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_);
    const int padding = 2 * (margin + 1) + 2;
    const GridData& d = data();
    const GridTexts* held = d.heldTexts();
    for (int c = 0; c < d.cols(); ++c) {
        qreal widest = 0;
        for (int r = 1; r < d.rows(); ++r) {
            if (d.holds(r, c)) { // the held rows at once
                if (held->measured())
                    widest = std::max(widest, held->widest(c));
                else
                    for (int h = 0; h < held->rows(); ++h)
                        widest = std::max(widest, widths.of(held->text(h, c)));
                r = d.heldFirstRow() + held->rows() - 1;
                continue;
            }
            widest = std::max(widest, widths.of(d.cell(r, c)));
        }
        const auto widened = setWidths_.find(c);
        const int setWidth = widened != setWidths_.end() ? widened->second : d.columnWidth(c);
        const int needed = qCeil(widest) + padding;
        int width = setWidth;
        if (widest > 0 && needed > scale_.toPixels(setWidth))
            width = scale_.toTwips(needed) + 1;
        if (width == d.columnWidth(c))
            continue;
        model_->settings().setColumnWidth(c, width);
        applyColumnWidth(c);
        if (width == setWidth)
            setWidths_.erase(c);
        else
            setWidths_[c] = setWidth;
    }
}

} // namespace ui
