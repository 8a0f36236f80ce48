/*
 * Loads a help text into a text box and lines up chosen lines with given vertical centres purely
 * by changing line heights. Both entry points set the heights around their target lines first,
 * then measure the first target in the resulting layout, and move it through the empty lines
 * above. Squeezing the empty lines below comes last, because the overflow depends on all the
 * earlier heights.
 */
#include "app/windows/QuickHelpBox.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace fernmoor {

namespace {

void setLineHeight(QTextDocument& doc, int line, double height) {
    QTextBlock block = doc.findBlockByNumber(line);
    QTextBlockFormat format = block.blockFormat();
    format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    // The block hands out a copy of its format, so the change takes effect only when written back
    // through a cursor.
    QTextCursor(block).setBlockFormat(format);
}

bool isEmptyLine(const QTextDocument& doc, int line) {
    return doc.findBlockByNumber(line).text().isEmpty();
}

// The box makes a paragraph of each line; CR LF is one line break.
QTextDocument& showText(QTextEdit& box, const QString& text) {
    box.setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QTextDocument& doc = *box.document();
    doc.setDocumentMargin(2);
    return doc;
}

// Moves `line` down by -surplus (up by surplus) through the heights of the
// empty lines above it, none made shorter than a quarter of `height`.
void shiftThroughEmptyLinesAbove(QTextDocument& doc, int line, double surplus, double height) {
    // `height` must be the present height of the empty lines. With height 20 and surplus 18, the
    // nearest shrinks to 5 and the next to 17; a negative surplus goes wholly into the nearest.
    // Any rest is dropped when no empty line is left.
    for (int above = line - 1; above >= 0 && surplus != 0; --above) {
        if (!isEmptyLine(doc, above))
            continue;
        const double shortened = std::max(height / 4, height - surplus);
        setLineHeight(doc, above, shortened);
        surplus -= height - shortened;
    }
}

// Shortens the empty lines after `line`, from the last one up, while the
// text is taller than the box.
void fitEmptyLinesBelow(QTextEdit& box, QTextDocument& doc, int line) {
    double overflow = doc.size().height() - box.viewport()->height();
    const double lineSpacing = box.fontMetrics().lineSpacing();
    for (int below = doc.blockCount() - 1; below > line && overflow > 0; --below) {
        if (!isEmptyLine(doc, below))
            continue;
        // With spacing 16 and overflow 20, the last three empty lines become 8, 8 and 12.
        const double height = std::max(lineSpacing / 2, lineSpacing - overflow);
        setLineHeight(doc, below, height);
        overflow -= lineSpacing - height;
    }
}

QRectF lineRect(const QTextDocument& doc, int line) {
    return doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(line));
}

} // namespace

void ShowQuickHelp(QTextEdit& box, const QString& text, const HelpValuePlacement& placement) {
    QTextDocument& doc = showText(box, text);
    const double pitch = placement.pitch;
    for (int line = 0; line <= placement.lastValueLine; ++line)
        setLineHeight(doc, line, pitch);

    const QRectF first = lineRect(doc, placement.firstValueLine);
    const double surplus = first.top() - (placement.firstValueCentre - pitch / 2);
    shiftThroughEmptyLinesAbove(doc, placement.firstValueLine, surplus, pitch);
    fitEmptyLinesBelow(box, doc, placement.lastValueLine);
}

void ShowQuickHelp(QTextEdit& box, const QString& text,
                   const std::vector<HelpLineAnchor>& anchors) {
    QTextDocument& doc = showText(box, text);
    if (anchors.empty())
        return;
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
        const HelpLineAnchor& from = anchors[i];
        const HelpLineAnchor& to = anchors[i + 1];
        const int between = to.line - from.line - 1;
        if (between <= 0)
            continue;
        // Free space between the two anchor lines: centres 30 and 90 with 16-high lines leave 44,
        // so two lines between get 22 each.
        const double room = to.centre - from.centre - lineRect(doc, from.line).height() / 2 -
                            lineRect(doc, to.line).height() / 2;
        const double height = std::max(1.0, room / between);
        for (int line = from.line + 1; line < to.line; ++line)
            setLineHeight(doc, line, height);
    }
    // The gaps are already right, so placing the first anchor carries the others along.
    const HelpLineAnchor& first = anchors.front();
    const double surplus = lineRect(doc, first.line).center().y() - first.centre;
    shiftThroughEmptyLinesAbove(doc, first.line, surplus, box.fontMetrics().lineSpacing());
    fitEmptyLinesBelow(box, doc, anchors.back().line);
}

} // namespace fernmoor
