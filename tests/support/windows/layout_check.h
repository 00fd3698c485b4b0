// Finding what a careful eye would: clipped captions, overlapping controls, nameless boxes.
#pragma once

#include <QStringList>

class QWidget;

namespace ksw::testing {

/// One sentence for each fault in the visible part of the window.
QStringList layout_faults(const QWidget& window);

} // namespace ksw::testing
