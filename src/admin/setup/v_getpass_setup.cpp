// The office's name and address. Despite the caption, blank entries are stored.
#include "admin/admin.h"
#include "admin/setup/office_text.h"
#include "data/schema/settings.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

void v_getpass_setup(App& app) {
    tables::Cursor row = app.database.open(settings::table);
    Screen screen(app.ui, {.name = "v_getpass_setup", .frame = Frame::no_close_box}, {rows_of(row)});
    const auto entry = [&](const Text& field) {
        return text(field).on_leave([&] {
            const auto illegal = first_illegal_character(row[field]);
            if (illegal)
                tell_status(app,
                            "The following Illegal Character was found in your entered text :\"" +
                                QString(*illegal) +
                                "\"   \n\nWe apologize for the restricted use of a normally acceptable text "
                                "character.  ",
                            Icon::stop);
            return !illegal;
        });
    };
    const auto save = [&] {
        if (done(app.ui, row.commit()))
            screen.close();
    };
    using namespace settings;
    screen.run(
        Column{Fields{{"Full Office Name", entry(reg_line1).width(44)},
                      {"Address", entry(reg_line2).width(44)},
                      {"City,   State      Zip", entry(reg_city), entry(reg_state).upper(), entry(reg_zip)},
                      {"Phone #", entry(reg_line4).mask("(999)999-9999")},
                      {"Email Address", entry(reg_line5).width(44)},
                      {gap()},
                      {label("Primary contact for this office.").bold()},
                      {"First Name", entry(reg_first), "Last", entry(reg_last)}},
               note("All fields are mandatory and require valid information."), separator(),
               Buttons{button("Save", save).no_tab(), button("Cancel", screen.closer()).cancels().no_tab()}});
}

} // namespace ksw
