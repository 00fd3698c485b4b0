// The seventeen pages in their order, the window that shows them, and the buttons that they share with the
// first screen.
#pragma once

#include "legacy/caseentry/pages/pages.h"

#include <span>

namespace ksw {

struct ChainStep {
    const char* name; ///< Of the page's launcher.
    const char* title;
    OlderPage (*open)(OlderScreens&);
};

/// The chain moves forward only.
std::span<const ChainStep> page_chain();

/// Shows the page window from that step on, until the user goes back to the first screen.
void top_page(OlderScreens& older, std::size_t step, bool in_edit_mode = false);

/// Reads the client again and turns edit mode on, unless there is no client.
void start_editing(OlderScreens& older);
/// The page button group, enabled in edit mode unless `enabled` says otherwise. `saveandgo` follows a save
/// that is to move on; without it the group has no such button.
forms::Items next_scrn2(OlderScreens& older, forms::Action saveandgo, forms::Condition enabled = {});
/// The loaded client's name, accident date and case number.
forms::Item client_banner(OlderScreens& older);
/// F2, F5 and the right mouse button.
void bind_page_keys(OlderScreens& older, forms::Form& form);

} // namespace ksw
