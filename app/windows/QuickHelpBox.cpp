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
    QTextCursor(block).setBlockFormat(format);
}

bool isEmptyLine(const QTextDocument& doc, int line) {
    return doc.findBlockByNumber(line).text().isEmpty();
}

} // namespace

void ShowQuickHelp(QTextEdit& box, const QString& text, const HelpValuePlacement& placement) {
    // The box makes a paragraph of each line; CR LF is one line break.
    box.setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QTextDocument& doc = *box.document();
    doc.setDocumentMargin(2);
    const double pitch = placement.pitch;
    for (int line = 0; line <= placement.lastValueLine; ++line)
        setLineHeight(doc, line, pitch);

    const QRectF first =
        doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(placement.firstValueLine));
    double surplus = first.top() - (placement.firstValueCentre - pitch / 2);
    for (int line = placement.firstValueLine - 1; line >= 0 && surplus != 0; --line) {
        if (!isEmptyLine(doc, line))
            continue;
        const double height = std::max(pitch / 4, pitch - surplus);
        setLineHeight(doc, line, height);
        surplus -= pitch - height;
    }

    double overflow = doc.size().height() - box.viewport()->height();
    const double lineSpacing = box.fontMetrics().lineSpacing();
    for (int line = doc.blockCount() - 1; line > placement.lastValueLine && overflow > 0; --line) {
        if (!isEmptyLine(doc, line))
            continue;
        const double height = std::max(lineSpacing / 2, lineSpacing - overflow);
        setLineHeight(doc, line, height);
        overflow -= lineSpacing - height;
    }
}

} // namespace fernmoor
