// None of these can be used in edit mode, and none is a stop of the Tab key.
#include "mainscreen/view/side_buttons.h"

#include "calendar/calendar.h"
#include "clientpages/items_received.h"
#include "data/schema/auto.h"
#include "mainscreen/view/look.h"
#include "platform/forms/kit.h"
#include "shell/gates.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

// Makes the column of shortcut buttons and the two panels that it opens. Buttons and panels talk
// only through the frame: a button sets a flag in frame.panels or a page number, and a panel's
// visible_when reads its flag. Closing a panel therefore means clearing its flag. Screens of their
// own are opened through open_under_lock, which tests the lock first and unlocks after the screen
// function has returned.
constexpr int defendant_personal_tab = 1, defendant_insurance_tab = 2;

/// The lock test only warns: the screen opens whoever holds the client.
void open_under_lock(App& app, void (*screen)(App&)) {
    lock_test(app);
    screen(app);
    app.database.unlock_all();
}

void show_defendant_tab(MainFrame& frame, int tab) {
    // Two levels have to be set: the outer page and the inner tab on it. With the inner one alone,
    // another outer page could stay in front.
    frame.personal_injury_page = outer_page::defendant;
    frame.page.tabs.defendant = tab;
}

// The injury set is always turned to the defendant. For a work comp case the work comp set is
// turned as well, since it is the visible one then and keeps its page and tab in fields of its
// own.
void show_defendant(MainFrame& frame) {
    show_defendant_tab(frame, defendant_personal_tab);
    if (frame.app.state.is_work_comp_case) {
        frame.work_comp_page = outer_page::defendant;
        frame.page.tabs.work_comp_defendant = defendant_personal_tab;
    }
}

void show_items_received(App& app) {
    open_under_lock(app, v_items_received);
    // Comes after the screen function has returned, so the count starts afresh then and not when
    // the screen opens.
    reset_idle_counter(app);
}

} // namespace

Item side_buttons(MainFrame& frame) {
    // Common recipe for the column: the action is wrapped by frame.activity, and the button gets
    // its compact look, its name and no Tab stop.
    const auto side = [&frame](const char* caption, const char* name, Action action) {
        return button(caption, frame.activity(std::move(action))).no_tab().compact().named(name);
    };
    // The tab number is captured by value because the action runs long after this function has
    // returned; the frame is captured by reference and must outlive the buttons.
    const auto to_tab = [&frame](int tab) { return [&frame, tab] { frame.show_client_tab(tab); }; };
    const auto in_either_set = [&frame](int tab) {
        return [&frame, tab] { frame.show_tab_in_either_set(tab); };
    };
    // The enabling condition sits on the whole column, so a button added here obeys it without
    // more ado. The two entries that only open a panel set their flag directly, without
    // frame.activity.
    return stacked({rail_rule(), side("Quick Summary", "Command15", in_either_set(client_tab::summary)),
                    side("Client Personal Info.", "Command1", to_tab(client_tab::personal)),
                    side("Accident Facts", "Command2", to_tab(client_tab::accident)),
                    side("Client's Insurance", "Command3", to_tab(client_tab::insurance)),
                    side("Client Doctor Info.", "Command4", to_tab(client_tab::doctors)),
                    side("Notes", "Command7", in_either_set(client_tab::notes)), rail_rule(),
                    side("Def. Personal Info.", "Command16", [&frame] { show_defendant(frame); }),
                    side("Def. Insurance Info.", "Command5",
                         [&frame] { show_defendant_tab(frame, defendant_insurance_tab); }),
                    rail_rule(),
                    button("Things To Do", [&frame] { frame.panels.task_chooser = true; })
                        .no_tab()
                        .compact()
                        .named("Command6"),
                    side("Items Received", "Command8", [&frame] { show_items_received(frame.app); }),
                    rail_rule(), gap(3),
                    link("more_tabs", "More Tab Choices", [&frame] { frame.panels.more_tabs = true; })
                        .named("Label5")})
        .enabled_when(frame.browsing());
}

Item more_tabs_panel(MainFrame& frame) {
    // Only clears the flag. It is copied into each button's action, since this local is gone by
    // the time of a click.
    const auto close = [&frame] { frame.panels.more_tabs = false; };
    // Goes to the tab and then closes the panel. "Photo Library", for example, calls
    // show_tab_in_either_set with photos and sets more_tabs to false, while the link at the bottom
    // does only the latter.
    const auto jump = [&](const char* caption, int tab) {
        return button(caption, frame.activity([&frame, close, tab] {
                   frame.show_tab_in_either_set(tab);
                   close();
               }))
            .no_tab();
    };
    using namespace client_tab;
    return floating(Column{Matrix{{jump("Client Employer", employer), jump("User Definable", user_definable)},
                                  {jump("Ins. Coverages", coverages), jump("Settlement Info.", settlement)},
                                  {jump("Property Damage", property_damage),
                                   jump("List Of Passengers", settlement)},
                                  {jump("Accident Facts Pt 2", accident_details),
                                   jump("Case Mgt Chklist", checklist)},
                                  {jump("Police Info.", police), jump("Additional Contacts", contacts)},
                                  {jump("Photo Library", photos)}},
                           close_link(close)})
        .named("Pageframe5")
        .visible_when([&frame] { return frame.panels.more_tabs; });
}

Item task_chooser(MainFrame& frame) {
    const auto close = [&frame] { frame.panels.task_chooser = false; };
    // One way into the calendar: the text with its remark below it at the left, and a GO button at
    // the right that opens the given screen.
    const auto way = [&](const char* text, const char* remark, const char* name, void (*screen)(App&)) {
        const auto go = frame.activity([&frame, close, screen] {
            close();
            // Clearing the flag does not yet hide the chooser; the refresh applies it before the
            // screen function takes over.
            frame.form.refresh();
            // Set before the screen is called, and for both ways alike: the id of the client on
            // the current row becomes the current record.
            frame.app.state.cur_rec_id = frame.app.tables[auto_::client_id];
            open_under_lock(frame.app, screen);
        });
        return Line{stacked({text, note(remark)}), spacer(), gap(), button("GO", go).no_tab().named(name)};
    };
    return floating(backdrop(":/pictures/task_chooser.svg",
                             Column{heading("You Have Two Ways To Access The Calendar"), separator(),
                                    way("When Adding/Modifying/Viewing Tasks Related To A Specific Client",
                                        "(see above client info)", "client_tasks", v_notes_main_form),
                                    separator(),
                                    way("For General Purpose Task Scheduling - Not Related To A Client",
                                        "(emphasis is on who's responsible)", "general_tasks",
                                        v_all_notes_main_form),
                                    separator(),
                                    Buttons{button("Cancel", close).no_tab().named("close_task_chooser")}}))
        .named("task_chooser")
        .visible_when([&frame] { return frame.panels.task_chooser; });
}

} // namespace ksw
