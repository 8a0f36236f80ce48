/*
 * Paints one header section at a time in two layers. The style draws the section's background and
 * frame, then the text that the model's headerData gives is drawn over it, wrapped and clipped to
 * the section. No text is kept here, so each paint shows what the model holds at that moment.
 */
#include "ui/GridHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

namespace {
constexpr int TextMargin = 2;
}

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    setMinimumSectionSize(0);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.state |= QStyle::State_Raised;
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    // CE_HeaderSection leaves the label out, so the wrapped text drawn below is the section's only
    // text.
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);

    const QAbstractItemModel* m = model();
    if (!m)
        return;
    const QString text = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // The model's value carries a vertical flag as well; it is masked off because the vertical
    // placement is chosen below from the text's height.
    const int horizontal =
        m->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt() &
        Qt::AlignHorizontal_Mask;
    const QRect textRect = rect.adjusted(TextMargin, 1, -TextMargin, -1);
    const int wrapFlags = horizontal | Qt::TextWordWrap;
    // Centre the lines in the row when they fit; otherwise show the first
    // lines rather than cutting the top off.
    const QRect needed = painter->fontMetrics().boundingRect(textRect, wrapFlags, text);
    const int vertical = needed.height() <= textRect.height() ? Qt::AlignVCenter : Qt::AlignTop;

    // Save and restore keep this section's clip and pen from reaching whatever is painted next
    // with the same painter.
    painter->save();
    painter->setClipRect(textRect);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(textRect, wrapFlags | vertical, text);
    painter->restore();
}

} // namespace ui
