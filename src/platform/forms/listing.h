// Lines of plain text that are only read, however many there are.
#pragma once

#include "platform/forms/item.h"

namespace ksw::forms {

/// In a fixed pitch. Unlike a memo box, it lays out only the lines in sight. `lines` must outlive the form.
Item listing(const QString& name, const QStringList& lines);

} // namespace ksw::forms
