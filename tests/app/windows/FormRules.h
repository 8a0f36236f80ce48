#pragma once
// Rules every built window keeps, checked on its widgets rather than on its
// layout table: a control outside its window, a name used twice, a focus
// order that leaves the tab column, or an access key used twice is reported.

#include <QStringList>

class QWidget;

namespace fernmoor::test {

/// The rules `window` breaks, one line each; empty when it keeps them all.
QStringList FormRuleViolations(const QWidget& window);

} // namespace fernmoor::test
