// Letters and alignments as Qt knows them.
#pragma once

#include "platform/reportwriter/layout/format.h"

#include <QFont>
#include <QStringList>

namespace ksw::reportwriter {

/// The family that the letters name, and after it the one of the same metrics that may stand in.
QStringList families_for(const QString& font);
/// With `pixels_per_point` pixels to each point of its size, and never underlined.
QFont font_for(const Letters& letters, double pixels_per_point);
Qt::Alignment alignment_for(Align align);

} // namespace ksw::reportwriter
