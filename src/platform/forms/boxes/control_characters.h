// What the boxes make of pasted text that holds tabs, line breaks or other control characters.
#pragma once

#include <QString>

namespace ksw::forms {

/// Said when a one-line box has mended a text with control characters.
inline constexpr auto one_line_notice = "This box takes one line: a tab or line break becomes a blank, and "
                                        "other control characters are left out.";

/// Said when a paste into a multi-line box for a character field held a zero character, which such a field
/// cannot store. The box keeps its tabs and line breaks, and every other character.
inline constexpr auto zero_character_notice =
    "This box cannot store a zero character. Paste the text again without it.";

/// A tab or line break (CR, LF or both) becomes one blank, and every other control character goes; the caret
/// moves with the text before it. True when anything was mended.
bool make_one_line(QString& text, int& caret);

} // namespace ksw::forms
