// A money step that is left without Save keeps its changes pending in the shared tables, even while the user
// works on other clients. Whatever would lose them asks first.
#pragma once

#include "shell/app.h"

namespace ksw {

/// A transient notice, if that client has such figures.
void remind_of_unsaved_figures(App& app, const QString& client_id);
/// True when there are none, or the user gives them up. Without a key it is about every client.
[[nodiscard]] bool may_lose_unsaved_figures(App& app, const QString& client_id = {});

} // namespace ksw
