/*
 * Keeps a working copy and a drawn copy of the chart: label, legend and value writes reach the
 * working one through currentForWrite(), and requestDraw() copies it over, so changes stay out of
 * drawn() until then.
 */
#include "ui/ChartSettings.h"

#include <algorithm>

namespace ui {

void ChartSettings::setNumPoints(int count) {
    content_.points.resize(static_cast<std::size_t>(std::clamp(count, 0, MaxPoints)));
}

// Moves on before the caller writes: with 3 points and auto-advance, taking point 3 leaves
// current_ at 4, and further writes get null while it stays outside.
ChartPoint* ChartSettings::currentForWrite() {
    if (current_ < 1 || current_ > numPoints())
        return nullptr;
    ChartPoint* point = &content_.points[static_cast<std::size_t>(current_ - 1)];
    if (autoAdvance_)
        ++current_;
    return point;
}

bool ChartSettings::writeLabel(std::string_view text) {
    ChartPoint* point = currentForWrite();
    if (point)
        point->label = text;
    return point != nullptr;
}

bool ChartSettings::writeLegend(std::string_view text) {
    ChartPoint* point = currentForWrite();
    if (point)
        point->legend = text;
    return point != nullptr;
}

bool ChartSettings::writeValue(double value) {
    ChartPoint* point = currentForWrite();
    if (point)
        point->value = value;
    return point != nullptr;
}

bool ChartSettings::requestDraw(int request) {
    if (request != DrawFlat && request != DrawThreeD)
        return false;
    // The copy comes before the listener, which may read drawn().
    drawn_ = content_;
    lastDrawRequest_ = request;
    ++drawCount_;
    if (listener_)
        listener_();
    return true;
}

} // namespace ui
