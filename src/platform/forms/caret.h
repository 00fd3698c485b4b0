// Working at the caret of the memo box that has the focus. Anywhere else these do nothing.
#pragma once

#include <QString>

namespace ksw::forms {

class Form;

void move_caret_to_end(Form& form);
/// As if it were typed over the selection, except that its line breaks are stored exactly as given.
void type_at_caret(Form& form, const QString& text);

} // namespace ksw::forms
