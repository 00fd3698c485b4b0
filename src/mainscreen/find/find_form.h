// The screens that look a client up. Each leaves `auto` on the client found, or on the first in name order
// when nothing was found; the main screen then arrives there.
#pragma once

namespace ksw {

struct App;

/// True when the user switched between the active data and the archive instead.
bool v_find_form(App& app);
/// Only the search by a passenger's name.
void v_find_form_4pass(App& app);

} // namespace ksw
