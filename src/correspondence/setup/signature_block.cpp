// The three lines that close every letter.
#include "correspondence/setup/setup_screens.h"
#include "data/schema/settings.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

// Edits the lines of the office's signature block, below an example that is for display only. What
// is typed stays a pending change on the settings cursor until Save commits it or Cancel drops it.
// Exit is disabled while a change is pending, so the user has to decide first.
void signature_block(App& app) {
    tables::Cursor office = app.database.open(settings::table);
    std::array<QString, 3> example{"Sincerely,", "Law Offices Of", "Orrin J. Talbeck"};
    std::vector<Items> example_lines;
    std::vector<Items> own_lines;
    for (int line = 1; line <= settings::signature.size(); ++line) {
        const QString caption = QString("Line %1").arg(line);
        example_lines.push_back({caption, text(example.at(line - 1), 60).width(48).display_only()});
        own_lines.push_back({caption, text(settings::signature[line]).width(48)});
    }

    // One test drives Save, its marker, Cancel and Exit, so they switch together.
    const auto changed = [&office] { return office.has_changes(); };
    const auto save = [&] { tell_if_refused(app.ui, office.commit()); };
    const auto cancel = [&office] {
        // The pending text is dropped first, then the row is refreshed.
        office.revert();
        office.refresh();
    };
    Screen screen(app.ui,
                  {.name = "signature_block", .title = "Signature Block", .frame = Frame::no_close_box},
                  {rows_of(office)});
    screen.run(Column{
        heading("Form Letter Signature Defaults"),
        note("You may create a default signature block that will be used when creating/printing form "
             "letters."),
        group("Example :", Fields(example_lines)),
        group("Enter Your Default Info Below :", Fields(own_lines)),
        Buttons{marked(button("&Save", save).enabled_when(changed), changed, colors::alert, "save_marker"),
                button("&Cancel", cancel).cancels().enabled_when(changed),
                button("E&xit", screen.closer()).enabled_when([&] { return !changed(); })}});
}

} // namespace ksw
