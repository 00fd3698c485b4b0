// Naming the status fields and the user-definable fields, beside the current client's values.
#include "data/schema/auto2.h"
#include "data/schema/settings.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/module_frame.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

namespace {

/// A caption is stored when its box is left. A value can be changed only in the page chain's edit mode, and
/// waits for its write-back.
template <class Value>
void edit_captions(OlderScreens& older, const QString& name, const QString& title,
                   const Family<Text, 24>& captions, const Family<Value, 24>& values) {
    App& app = older.app;
    tables::Cursor row = app.database.open(settings::table);
    const auto half = [&](int first) {
        std::vector<Items> lines;
        for (int n = first; n < first + captions.size() / 2; ++n) {
            const QString number = QString::number(n);
            lines.push_back({label(number).color(colors::muted),
                             text(captions[n]).width(22).called("Caption " + number),
                             within(working_scope(older), box_for(values[n]).called("Value " + number))});
        }
        return panel(Matrix(lines));
    };
    Screen screen(app.ui, {.name = name, .title = title, .frame = Frame::no_close_box},
                  {rows_of(row), stored_or_undone(app, at_once(app.ui))});
    screen.run(Column{Columns{half(1), half(13)}, Buttons{button("&Done", screen.closer())}});
    show_stay(older);
}

} // namespace

void status_screen(OlderScreens& older) {
    edit_captions(older, "status", "STATUS SCREEN LABEL SETUP", settings::stat_lbl, auto2::status);
}

void userdef(OlderScreens& older) {
    edit_captions(older, "userdef", "USER DEFINABLE LABEL SETUP", settings::user_def, auto2::user);
}

} // namespace ksw
