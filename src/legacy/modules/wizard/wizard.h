// What the older one-row-at-a-time screens add to the record browser: printing, and their way with errors.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Shows an error's text in a waiting notice.
std::function<void(const QString&)> wizerrorhandler(App& app);

/// Asks which rows to print and where, and runs the layout that is named like the cursor's table. Without
/// one, a quick report of every field is stored under that name first. The cursor stays where it is.
void printrec(App& app, const tables::Cursor& shown);

} // namespace ksw
