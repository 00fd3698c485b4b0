// Exempting a widget from the keys that hold for the whole run.
#pragma once

namespace ksw::forms::property {

/// Set to true on a widget, such as a word processor's page, whose own Ctrl keys must keep their meaning.
inline constexpr const char* own_keys = "own_keys";

} // namespace ksw::forms::property
