// The banner, the main buttons, and the tools that need no part of their own.
#include "mainscreen/view/bars.h"

#include "data/schema/usesys.h"
#include "mainscreen/parts/arrival.h"
#include "mainscreen/parts/editing.h"
#include "mainscreen/view/look.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/ksw_classes.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

// The background for a user who has no colour stored.
constexpr QColor designed_color{0xD5, 0xDE, 0xEA};

void choose_main_color(MainFrame& frame) {
    const std::optional<QColor> color =
        pick_color(frame.app.ui, frame.form.palette().color(QPalette::Window));
    // No colour comes back when the choice is given up, and then neither the window nor the user's
    // row changes.
    if (!color)
        return;
    // The window is painted before the write, so the choice shows at once whatever becomes of the
    // row. The number stored below has red in its lowest byte, then green, then blue, and
    // `apply_main_color` must take it apart in the same order.
    paint_background(frame.form, *color);
    // When the user's row is locked, the colour holds for this run only.
    if (tables::Cursor user = logged_in_user(frame.app); user.has_row())
        (void)user.write(usesys::main_color, color->red() + 256 * color->green() + 65536 * color->blue());
}

// Only the good news is told here; when `lock_test` returns false, this adds nothing.
void tell_whether_free(App& app) {
    if (lock_test(app, Icon::stop))
        tell_status(app,
                    "You may edit currently selected record.\n\nNo other users appear to be accessing this "
                    "client's record(s) at this time!  ");
}

void tell_data_drive(MainFrame& frame) {
    tell_status(frame.app, "Current Data Drive & Dir: " + frame.data_path);
    tell_status(frame.app,
                "To access data for this program from another drive or directory :\n\nYou must exit "
                "and restart this program and then click on the HARD DISK icon  \nthat can be found "
                "on the OPENING screen (lower right hand corner).  ");
}

// The line shows `comboname_display` straight from the run state, so the banner changes by
// changing that string. The callbacks keep references to the frame and the app, which must both
// outlive the item.
Item banner(MainFrame& frame) {
    App& app = frame.app;
    const Box line = text(app.state.comboname_display, 80)
                         .width(30)
                         .display_only()
                         .on_right_click([&app] { tell_field_definition(app, "comboname_display"); })
                         .named("Text1")
                         .called("Client:");
    // Emphasis depends on `shown.is_sample` through a condition, so it can come and go as the user
    // steps between clients.
    return emphasized(line, [&frame] { return frame.shown.is_sample; }).stretch();
}

} // namespace

void apply_main_color(MainFrame& frame) {
    // One byte is taken for each colour, red lowest. The designed colour, 213, 222 and 234, would
    // be stored as 213 + 256 * 222 + 65536 * 234 = 15392469. Zero or less means that none is
    // stored.
    const auto stored = static_cast<int>(logged_in_user(frame.app)[usesys::main_color]);
    paint_background(frame.form, stored > 0
                                     ? QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF)
                                     : designed_color);
}

Item banner_bar(MainFrame& frame) {
    App& app = frame.app;
    return bar(Line{
        subheading("Client:"), banner(frame), frame.indicators.hourglass(), gap(2),
        link("padlock_test", "   OK to Edit?", [&app] { tell_whether_free(app); }).enabled_when([&app] {
            // While a client is being added there is no selected record on file to test, so the
            // link is off.
            return !app.state.iaminaddmode;
        }),
        icon_button("palette", "Select a new background color.",
                    frame.activity([&frame] { choose_main_color(frame); })),
        icon_button("hard_disk", "Display Data Drive & Directory", [&frame] { tell_data_drive(frame); })});
}

Item button_bar(MainFrame& frame) {
    App& app = frame.app;
    // Every main button is built here, so each action runs through `frame.activity`, stays out of
    // the tab order and has a name. A button added without this helper would lack all three.
    const auto command = [&frame](const char* caption, const char* name, Action action) {
        return button(caption, frame.activity(std::move(action))).no_tab().named(name);
    };
    // Save, Cancel and the red mark behind Save share this one condition, so they change together.
    // It reads the run state each time it is asked.
    const Condition editing = [&app] { return app.state.edit_mode; };
    // The four buttons on the left are also enabled as a group, only while browsing. Add New
    // Client therefore needs two things: browsing, and `adding_barred` being false. Exit has no
    // condition and can be used during an edit too.
    return Line{
        Line{command("&Prev. Client", "Command10", [&frame] { step(frame, Step::previous); })
                 .icon("arrow_left"),
             command("&Next Client", "Command12", [&frame] { step(frame, Step::next); }).icon("arrow_right"),
             command("&Find", "Main_Find_Button", [&frame] { find_client(frame); }).icon("find"),
             command("Add New Client", "Command11", [&frame] { add_new_client(frame); })
                 .icon("add")
                 .enabled_when([&frame] { return !frame.adding_barred; })}
            .enabled_when(frame.browsing()),
        spacer(),
        marked(command("&Save", "Main_save_button", [&frame] { static_cast<void>(save(frame)); })
                   .enabled_when(editing),
               editing, colors::alert, "red_save_background"),
        command("&Cancel", "Main_Cancel_button", [&frame] { cancel(frame); }).cancels().enabled_when(editing),
        gap(6),
        command("Exit", "exit_button", [&app] { exit_program(app); })};
}

// Two conditions work together: `shown.in_archive` decides whether the line is there at all, and
// the caller's `lit` switches the badge inside it on and off for the blinking.
Item archive_path(MainFrame& frame, const Condition& lit) {
    const auto tell_path = [&frame] {
        tell(frame.app.ui, frame.data_path, Icon::none, "Program & Data Path");
    };
    // The path is read through a function, so it follows a change of `data_path`. A long one is
    // cut short to fit, and a click shows it whole in a message.
    const Label text = label([&frame] { return frame.data_path; }).elided().size(11).on_click(tell_path);
    const Item path = badge(text, colors::alert).named("Text5").visible_when(lit);
    // The line keeps its height between the blinks.
    return sized(Column{path}, 0, 17).visible_when([&frame] { return frame.shown.in_archive; });
}

Item data_drive_notice(MainFrame& frame) {
    // Hiding only clears the flag that the notice's visibility reads, so setting
    // `panels.data_drive` again brings it back. The 15 seconds named in the text are not counted
    // here; whatever counts them has to clear the same flag.
    const auto hide = [&frame] { frame.panels.data_drive = false; };
    // Each line needs its own handler, as the picture does, which answers to a single click. The
    // slash is added before the conversion, so on Windows a folder "C:/data" is shown as
    // "C:\data\".
    const Items lines{label("Your Default Data Drive Is:").on_double_click(hide),
                      label(QDir::toNativeSeparators(frame.app.folder.path() + '/'))
                          .bold()
                          .elided()
                          .color(colors::accent)
                          .on_double_click(hide),
                      note("Always Check This When First Entering Program.  You Must Protect Yourself From "
                           "Logging Onto An Incorrect Data Source.")
                          .on_double_click(hide),
                      note("This message will disappear in about 15 seconds.").on_double_click(hide)};
    const Item disk =
        picture(":/pictures/hard_disk.svg", {44, 44}).on_click(hide).named("data_drive_picture");
    return Column{floating(Line{disk, gap(2), sized(stacked(lines), 610)}), gap(0)}
        .named("data_drive_notice")
        .visible_when([&frame] { return frame.panels.data_drive; });
}

} // namespace ksw
