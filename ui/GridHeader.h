#pragma once
// The header row of a grid: the texts of row 0, wrapped at blanks over as
// many lines as the row's height holds.

#include <QHeaderView>

namespace ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace ui
