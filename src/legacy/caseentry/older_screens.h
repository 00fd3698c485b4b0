// What the older screens share while one of their launchers runs, and the wrapper that runs it.
#pragma once

#include "legacy/caseentry/records/working_client.h"
#include "platform/forms/edit_policy.h"
#include "shell/screens.h"

namespace ksw {

/// Their edit mode is `app.state.editing`.
struct OlderScreens {
    App& app;
    WorkingClient client;
};

/// Makes a launcher into a command. It finds the current client loaded and `editing` off. However it ends,
/// the shared tables have their orders, filters, relations and rows back, the run its hot keys, `editing` and
/// `whereami`, and the main screen its client. The launcher may close and reopen the shared tables.
Command older_launcher(std::function<void(OlderScreens&)> launcher);

/// Boxes on the client's working copies, which can be entered only while `editing`. A field of any other
/// table is in the shared cursor of that name.
forms::Scope working_scope(OlderScreens& older);
/// Whether a client is loaded; if not, the user has been told.
[[nodiscard]] bool has_client_or_tell(OlderScreens& older);
/// Whether nobody on file has the working copy's names and accident date; if somebody has, the user is told.
[[nodiscard]] bool is_new_or_tell(OlderScreens& older);

/// Writes the working copies back and ends edit mode. False after a refusal, which the user has been told of.
[[nodiscard]] bool nonextpage(OlderScreens& older);
/// Shows the current client again on whatever is open, loading it first if `auto` has been moved.
void show_stay(OlderScreens& older);
/// Shows the loaded client's passengers on the first screen, and binds F2 and F5.
void showpass(OlderScreens& older);

} // namespace ksw
