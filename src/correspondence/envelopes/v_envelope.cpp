// The envelope's preview, its options and its printing.
#include "correspondence/envelopes/v_envelope.h"

#include "correspondence/envelopes/envelope.h"
#include "data/file_names.h"
#include "data/schema/settings.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "platform/tables/maintenance.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// The work table's single column. Its width of 254 also serves as the limit that print_envelope
// checks before any line is stored.
constexpr Text envelope_line{"temp_rpt", "line", 254};
constexpr auto options_filter = "Envelope Settings (*.elp)";

/// Throws `tables::InUse` while another user is printing an envelope.
Cursor load_work_table(tables::Database& database, const QStringList& lines) {
    // Held until the returned cursor has been opened, so another desk coming through here cannot
    // replace the table between its creation and its exclusive opening.
    const auto lock = database.lock_for_writing();
    auto line = lines.begin();
    tables::create_table(database, envelope_line.table, tables::Structure({envelope_line.spec()}), {},
                         [&](Record& row) {
                             // The callback supplies one row per call and moves the shared
                             // iterator on; false ends the table. Empty lines become rows too,
                             // because they make up the vertical spacing of the envelope.
                             if (line == lines.end())
                                 return false;
                             row.set(envelope_line, *line++);
                             return true;
                         });
    return database.open(envelope_line.table, {}, tables::Access::exclusive);
}

void print_envelope(App& app, const Row& options, const AddressLines& office) {
    // Built afresh from the options at each press of Print, so a margin changed on the screen
    // counts at once.
    const QStringList lines = envelope_lines(options, office, app.state.enveline);
    // The margins come before the text of a line, so a wide margin can push the address off its line.
    if (std::any_of(lines.begin(), lines.end(),
                    [](const QString& line) { return line.size() > envelope_line.width; })) {
        // The indent of 75 counts as well. A left margin of 170 puts 245 blanks before the
        // addressee and leaves 9 characters for the text; with 180 the blanks alone come to 255,
        // and even an empty address line is refused.
        fox_alert1(
            app,
            QString("The Left Margin of %1 leaves no room for the address.")
                .arg(options[settings::enve_left]),
            QString("A line of the envelope holds %1 characters, margin included. Please make the Left "
                    "Margin smaller.")
                .arg(envelope_line.width));
        return;
    }
    try {
        // This cursor must live until print_report has returned: it is what keeps the table
        // exclusive, so that a second desk gets InUse instead of changing the lines during
        // printing.
        Cursor rows = load_work_table(app.database, lines);
        // Written only once the table has been obtained, so a desk that is turned away does not
        // overwrite the text file of the one that is printing. The lines are joined by line ends,
        // with none after the last.
        write_file(path_in_folder(app.folder, "tempENVE.ENV"),
                   QByteArray::fromStdString(to_code_page(lines.join("\r\n"))));
        // The landscape option only selects the report; the rows are the same for both.
        print_report(app, {options[settings::enve_land] ? "tempLENV" : "tempPENV", Rows::all(rows)});
    } catch (const tables::InUse&) {
        fox_alert1(app, "Another user is printing an envelope.", "Please try again in a moment.");
    }
}

void save_settings(App& app, const Row& options) {
    const FileRequest request{.title = "Save Settings",
                              .folder = app.folder.path(),
                              .filter = options_filter,
                              .prompt = "Enter Settings Name"};
    // A cancelled picker gives no file, and then nothing is written and no message appears.
    if (const auto file = pick_file_to_save(app.ui, request, "Name_Me.elp")) {
        save_envelope_options(options, *file);
        fox_alert1(app, "Current Settings have been saved.");
    }
}

void restore_settings(App& app, Cursor& options, const QString& title) {
    const auto file = pick_file(app.ui, {.title = title,
                                         .folder = app.folder.path(),
                                         .filter = options_filter,
                                         .prompt = "Select File To Restore"});
    // Restoring goes through a clone of this cursor, so a refused lock or commit comes back as an
    // outcome to be told to the user. A damaged file throws instead, and that is not caught here.
    if (file)
        tell_if_refused(app.ui, restore_envelope_options(options, *file));
    else
        fox_alert1(app, "Process Aborted.  File Not Found...");
}

/// The picture of the envelope. An office may have a stamp of its own in the data folder.
Item new_enve(App& app, const Row& options, const AddressLines& office) {
    const AddressLines& addressee = app.state.enveline;
    // Given to the label as a function, so the return address is worked out from the current
    // options and not fixed when the screen is built. It refers to options, which must outlive the
    // screen, but holds its own copy of the office lines.
    const auto sender = [&options, office] { return return_address(options, office).join('\n'); };
    const QString stamp = find_in_folder(app.folder, "3dshape.bmp").value_or(":/pictures/stamp.svg");
    // The preview takes only the return address from the options; margins and orientation do not
    // alter it. The addressee is joined into plain text once, when the panel is built.
    return panel(sized(Column{sized(Line{Column{label(sender).bold().size(11).named("return_address")},
                                         spacer(), Column{picture(stamp, {44, 52})}},
                                    0, 70),
                              gap(20),
                              Line{sized("", 220),
                                   label(QStringList(addressee.begin(), addressee.end()).join('\n')).bold()}},
                       560, 200),
                 Qt::white);
}

/// `cline1` to `cline4` and `enveline1` to `enveline4`, which must outlive the screen.
Item lines_shown(AddressLines& cline, AddressLines& enveline) {
    constexpr int width = 40;
    Items returns, addressee;
    // Both arrays have the same fixed size of four, so one index serves both. The names count from
    // 1: index 0 becomes "cline1" and "enveline1".
    for (std::size_t line = 0; line < cline.size(); ++line) {
        const QString number = QString::number(line + 1);
        returns.push_back(text(cline.at(line), width).display_only().called("cline" + number));
        addressee.push_back(text(enveline.at(line), width).display_only().called("enveline" + number));
    }
    return Columns{group("Return Address", Column(returns)), group("Address", Column(addressee))};
}

} // namespace

void v_envelope(App& app, const EnvelopeScreen& variant) {
    const AddressLines office = office_address(app.database.open(settings::table));
    // Declared before the screen, which is bound to it, and so destroyed after it. The button
    // actions and the preview refer to this same cursor, which is how an edited or restored option
    // reaches the printing.
    Cursor options = open_envelope_options(app.database, app.state.comp_user);
    Screen screen(app.ui, {.name = variant.name, .frame = Frame::no_close_box},
                  {rows_of(options), at_once(app.ui)});
    screen.setWindowFlag(Qt::WindowMinimizeButtonHint, variant.minimisable);
    // A copy for the boxes alone. Clearing its last line leaves the office lines whole, so the
    // preview and the printing still have a fourth line if the user changes the number to 4.
    AddressLines cline = office;
    if (options[settings::ret_lines] != 4)
        cline.back().clear();
    Items content{heading("Envelope Printing"), new_enve(app, options, office)};
    if (variant.shows_lines)
        content.push_back(lines_shown(cline, app.state.enveline));
    content.push_back(group("Printing Parameters",
                            Columns{Fields{{"Print Return Address (Y/N)", yes_no(settings::ret_add)},
                                           {"Print 3 or 4 lines of\nReturn Address         (3-4)",
                                            amount(settings::ret_lines, "9").width(2)}},
                                    Fields{{"Top Margin", amount(settings::enve_top, "999")},
                                           {"Left Margin", amount(settings::enve_left, "999")},
                                           {"Print Landscape Mode (Y/N)", yes_no(settings::enve_land)}}}));
    Items buttons{button("&Print", [&] { print_envelope(app, options, office); }),
                  button("Save Settings", [&] { save_settings(app, options); }),
                  button("Restore Settings", [&] { restore_settings(app, options, variant.restore_title); })};
    const Item closing = button(variant.closing_button, screen.closer());
    // The list already holds three buttons, so the position after the first is valid. The closing
    // button goes either there, right behind Print, or at the very end.
    buttons.insert(variant.closes_second ? buttons.begin() + 1 : buttons.end(), closing);
    content.push_back(Buttons(std::move(buttons)));
    screen.run(Column(content));
}

} // namespace ksw
