// How the boxes of the case screens behave: the first change enters edit mode, a text box that is typed full
// passes the focus on, a right click hands over the field's name, and a read-only box says so.
#pragma once

#include "platform/forms/edit_policy.h"
#include "shell/app.h"

namespace ksw {

/// Each field is in the shared cursor that is named after its table.
forms::RowSource shared_rows(App& app);

/// For text boxes and lists (`my_combobox`) alike. When it is made while `sr1_active` is set, it leaves the
/// main screen's edit mode alone and never passes the focus on.
forms::EditPolicy my_textbox(App& app);
/// The same conveniences for a screen that stores its changes itself; `before_change` may be empty.
forms::EditPolicy my_textbox(App& app, forms::Check before_change);
/// The shared rows under `my_textbox`: what the pages of the main screen work on.
forms::Scope case_scope(App& app);

/// Copies the name to the clipboard and says so, as a right click on a text box does.
void tell_field_definition(App& app, const QString& name);
/// For `on_right_click` of a list or a memo: the same without the closing sentence.
forms::Action short_field_definition(App& app, const Field& field);

} // namespace ksw
