/*
 * Gathers the controls of a built window and collects one line of text for each layout rule they
 * break. The controls are the child widgets that carry a valid "tab" property, sorted once by that
 * property and handed to four checks: placement, names, focus order and access keys. The checks
 * share only that list and the output they append to, so a broken rule in one does not stop the
 * next.
 */
#include "FormRules.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace fernmoor::test {

namespace {

// The controls of a built form: the builder gives each its tab position.
std::vector<const QWidget*> controlsOf(const QWidget& window) {
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->property("tab").isValid())
            controls.push_back(w);
    // Controls with equal tab positions keep the order in which findChildren gave them.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->property("tab").toInt() < b->property("tab").toInt();
    });
    return controls;
}

QString describe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString("(unnamed %1)").arg(w->metaObject()->className())
                                     : w->objectName();
}

void checkInside(const std::vector<const QWidget*>& controls, QStringList& out) {
    for (const QWidget* w : controls) {
        const QWidget* parent = w->parentWidget();
        // Both rectangles are in the parent's coordinates, so a control inside a group box is
        // measured against the box and not against the window.
        if (!parent->rect().contains(w->geometry()))
            out << QString("%1 lies outside %2").arg(describe(w), describe(parent));
    }
}

void checkNames(const std::vector<const QWidget*>& controls, QStringList& out) {
    QSet<QString> seen;
    for (const QWidget* w : controls) {
        if (w->objectName().isEmpty())
            out << QString("a %1 has no name").arg(w->metaObject()->className());
        else if (seen.contains(w->objectName()))
            out << QString("two controls are named %1").arg(w->objectName());
        seen.insert(w->objectName());
    }
}

bool takesTabFocus(const QWidget* w) {
    // TabFocus is one bit of the policy: StrongFocus and WheelFocus contain it, ClickFocus does
    // not.
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The focus chain Qt follows, restricted to the controls that Tab can reach,
// must run in the order of their tab positions.
void checkFocusOrder(const QWidget& window, const std::vector<const QWidget*>& controls,
                     QStringList& out) {
    QStringList expected;
    for (const QWidget* w : controls)
        if (takesTabFocus(w))
            expected << w->objectName();
    if (expected.isEmpty())
        return;
    const QSet<QString> reachable(expected.begin(), expected.end());
    const QWidget* first = nullptr;
    for (const QWidget* w : controls)
        if (w->objectName() == expected.front())
            first = w;
    QStringList chain;
    const QWidget* w = first;
    do {
        if (w->window() == &window && reachable.contains(w->objectName()) &&
            w->property("tab").isValid())
            chain << w->objectName();
        // The focus chain is a ring, so the walk ends on coming back to first. The size limit ends
        // it as soon as there is one name too many: with three expected names it stops at a
        // fourth, when the lists already differ.
        w = w->nextInFocusChain();
    } while (w && w != first && chain.size() <= expected.size());
    if (chain != expected)
        out << QString("focus order %1, tab column %2").arg(chain.join(' '), expected.join(' '));
}

QString captionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    return {};
}

// The letter after a single "&" ("&&" is a plain ampersand).
QChar accessKey(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a trailing "&" gives no key.
    // "Save && E&xit" skips the pair and gives x.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

void checkAccessKeys(const std::vector<const QWidget*>& controls, QStringList& out) {
    QHash<QChar, QString> owner;
    for (const QWidget* w : controls) {
        const QChar key = accessKey(captionOf(w));
        if (key.isNull())
            continue;
        // The first control keeps the key, so a third user is reported against the first. Keys
        // arrive in lower case, which makes "&P" and "&p" clash.
        if (owner.contains(key))
            out << QString("access key %1 is used by %2 and %3")
                       .arg(key)
                       .arg(owner.value(key), w->objectName());
        else
            owner.insert(key, w->objectName());
    }
}

} // namespace

QStringList FormRuleViolations(const QWidget& window) {
    const std::vector<const QWidget*> controls = controlsOf(window);
    QStringList out;
    checkInside(controls, out);
    checkNames(controls, out);
    checkFocusOrder(window, controls, out);
    checkAccessKeys(controls, out);
    return out;
}

} // namespace fernmoor::test
