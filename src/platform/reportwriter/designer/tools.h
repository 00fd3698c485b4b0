// The commands of the designer's tool bars.
#pragma once

#include "platform/forms/tool_bar.h"
#include "platform/reportwriter/designer/editor.h"

namespace ksw::reportwriter {

/// Bold, italic, underline and the alignments.
std::vector<forms::Tool> format_tools(Editor& editor);
/// Fields, pictures, tables, sections, the paragraph and the page.
std::vector<forms::Tool> content_tools(forms::Ui& ui, Editor& editor, const Context& context);
/// Asks anew for the marker or picture that the cursor selects.
void edit_token(forms::Ui& ui, Editor& editor, const Context& context, QTextCursor selection);

} // namespace ksw::reportwriter
