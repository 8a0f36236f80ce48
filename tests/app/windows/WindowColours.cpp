/*
 * Reads the palette colours of a window's controls and judges how legible they are. textColours
 * walks the window's descendants into a map of background and text pairs; lookFaults holds such a
 * map against an expected one and puts its pairs through contrast, which rests on luminance. Only
 * palettes are consulted and nothing is rendered, so a colour chosen in painting code does not
 * show up here.
 */
#include "WindowColours.h"

#include "ui/Grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

namespace fernmoor::test {

namespace {

// Undoes the sRGB gamma of each channel before weighting, so the grey #808080 comes to about
// 0.216, not 0.5.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

Pair roles(const QWidget& w, QPalette::ColorRole back, QPalette::ColorRole text,
           QPalette::ColorGroup group = QPalette::Active) {
    return {w.palette().color(group, back), w.palette().color(group, text)};
}

} // namespace

double contrast(const Pair& p) {
    const double a = luminance(p.back);
    const double b = luminance(p.text);
    // Taking the lighter colour on top makes the order of the pair irrelevant; black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::map<QString, Pair> textColours(const QWidget& window) {
    std::map<QString, Pair> found;
    found["window"] = roles(window, QPalette::Window, QPalette::WindowText);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // The name becomes the map key, so of two controls sharing one, the later overwrites the
        // earlier.
        if (name.isEmpty() || !w->property("tab").isValid())
            continue;
        if (qobject_cast<const QPushButton*>(w)) {
            found[name] = roles(*w, QPalette::Button, QPalette::ButtonText);
            found[name + " disabled"] =
                roles(*w, QPalette::Button, QPalette::ButtonText, QPalette::Disabled);
        } else if (qobject_cast<const QLabel*>(w) || qobject_cast<const QRadioButton*>(w) ||
                   qobject_cast<const QGroupBox*>(w)) {
            found[name] = roles(*w, QPalette::Window, QPalette::WindowText);
        } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)) {
            found[name] = roles(*w, QPalette::Base, QPalette::Text);
            found[name + " selected"] = roles(*w, QPalette::Highlight, QPalette::HighlightedText);
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            // An editable box shows its text in an inner line edit, which is null otherwise, hence
            // the test first.
            found[name] = box->isEditable()
                              ? roles(*box->lineEdit(), QPalette::Base, QPalette::Text)
                              : roles(*w, QPalette::Button, QPalette::ButtonText);
        } else if (const auto* grid = qobject_cast<const ui::Grid*>(w)) {
            const QTableView& view = *grid->view();
            found[name] = roles(*view.viewport(), QPalette::Base, QPalette::Text);
            found[name + " selected"] =
                roles(*view.viewport(), QPalette::Highlight, QPalette::HighlightedText);
            found[name + " header"] =
                roles(*view.horizontalHeader(), QPalette::Button, QPalette::ButtonText);
        }
    }
    return found;
}

QString describe(const Pair& p) {
    return p.text.name() + " on " + p.back.name();
}

QStringList lookFaults(const std::map<QString, Pair>& got,
                       const std::map<QString, Pair>& expected) {
    QStringList faults;
    for (const auto& [name, pair] : got) {
        // A name absent from `expected` makes at() throw; one absent from `got` goes unreported.
        if (pair != expected.at(name))
            faults << name + ": " + describe(pair) + " instead of " + describe(expected.at(name));
        // Checked apart from the comparison, so one control can add two faults.
        if (contrast(pair) < 3.0)
            faults << name + ": " + describe(pair) + " hardly stands out";
    }
    return faults;
}

} // namespace fernmoor::test
