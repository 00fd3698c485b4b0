// The edit policy of the case screens, and its two notices.
#include "shell/ksw_classes.h"

#include "platform/forms/messages.h"
#include "shell/edit_mode.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ksw {

using namespace forms;

namespace {

void hand_over_name(App& app, const QString& name, const QString& closing) {
    QGuiApplication::clipboard()->setText(name);
    tell(app.ui,
         "This field's data source name has been stored in your Clipboard.\n\n" + name +
             "\n\nFor convenience, you may want to paste this data into a product like Windows Notepad so "
             "that you can easily retrieve the field definitions en masse." +
             closing,
         Icon::information, "Field Definition");
}

} // namespace

// The lookup runs each time a field asks for its row, not when the source is made. `app` is held
// by reference and must outlive the source.
RowSource shared_rows(App& app) {
    return [&app](const Field& field) -> Row* { return app.tables.find(field.table); };
}

EditPolicy my_textbox(App& app) {
    // The flag is read once, when the policy is made. A policy keeps its kind even if `sr1_active`
    // changes afterwards, so set the flag before building the screen.
    if (!app.state.sr1_active)
        return my_textbox(app, [&app] { return turn_off_controls_mainscr(app); });
    // The empty check selects the overload below, so clicks and notices stay the same and only the
    // edit mode and the advance differ.
    EditPolicy policy = my_textbox(app, {});
    policy.advance_when_full = false;
    return policy;
}

EditPolicy my_textbox(App& app, Check before_change) {
    return {.before_change = std::move(before_change),
            .advance_when_full = true,
            .on_right_click = [&app](const QString& name) { tell_field_definition(app, name); },
            .on_read_only =
                [&app] {
                    tell(app.ui, "This Field is can not be modified at this point in program?",
                         Icon::information, "For Your Information");
                }};
}

Scope case_scope(App& app) {
    return {shared_rows(app), my_textbox(app)};
}

void tell_field_definition(App& app, const QString& name) {
    hand_over_name(app, name, "\n\nField definitions are critical when creating form letters.");
}

Action short_field_definition(App& app, const Field& field) {
    // The name is copied into the action, so `field` need not outlive this call, though `app`
    // must.
    return [&app, name = field.qualified_name()] { hand_over_name(app, name, {}); };
}

} // namespace ksw
