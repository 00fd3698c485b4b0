// The criteria screens of the telephone printouts.
#include "correspondence/telephone/message_printing.h"

#include "correspondence/telephone/messages.h"
#include "data/schema/tele.h"
#include "platform/forms/date_spinner.h"
#include "platform/forms/kit.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;

namespace {

// Gathers the criteria for the telephone printouts and hands the matching rows to the report. The
// two date-range screens keep their entries in a local MessageCriteria, which the boxes fill and
// the print callbacks read when they run. The callbacks refer to those locals, so they are good
// only until the screen's run returns. The range printouts read through a cursor already filtered
// for the user, while the single-message printout applies that filter only as it takes its rows.
constexpr auto criteria_title = "Criteria Selection For Telephone Messages";

// Read-only and separate from any browser's cursor, so printing does not move the row that a
// screen shows. The filter is set here so that no caller can forget it.
tables::Cursor visible_messages(App& app, std::string_view order) {
    tables::Cursor messages = app.database.open(tele::table, order, tables::Access::read_only);
    messages.set_filter(visible_to(app.state.longuser));
    return messages;
}

// The criteria are copied into the filter, so it stays as it was made. A caller builds a new one
// for each printout to pick up what has been typed since.
tables::Filter matching(const MessageCriteria& criteria) {
    return [criteria](const Row& message) { return matches(message, criteria); };
}

} // namespace

// Passes on the result of print_report, by which v_telecrit decides whether to close.
bool print_messages(App& app, std::string_view order, const tables::Filter& selected) {
    tables::Cursor messages = visible_messages(app, order);
    return print_report(app, {"tele", Rows::all(messages, selected)});
}

// The position in this list is the selection's number. Radio choices count from 1, as the test of
// output in v_telecrit2 shows, so the dividing line takes 4 and "Print ALL Messages For Today" is
// 5.
QStringList fixed_message_selections() {
    return {"Print My Messages (Only) For Today Only",
            "Print My Messages (Only) For The Past Week",
            "Print ALL My Messages (Only)  (Regardless Of Time)",
            QString(75, '-'),
            "Print ALL Messages For Today",
            "Print ALL Messages For Past Week",
            "Print ALL Messages (Regardless How Old)"};
}

void v_telecrit2(App& app) {
    MessageCriteria criteria{.from = app.clock.today(), .to = app.clock.today()};
    // Zero stands for neither choice, so that no destination is marked before the user picks one.
    int output = 0;
    // Runs at each pick and opens a fresh cursor, so the report follows the entries as they stand
    // then. The screen stays open for another printout.
    const auto send = [&] {
        tables::Cursor messages = visible_messages(app, messages_by_person);
        const Report report{"tele", Rows::all(messages, matching(criteria))};
        output == 1 ? preview_report(app, report) : print_report(app, report, {.dialog = true});
    };
    Screen screen(app.ui, {.name = "v_telecrit2", .title = "Print Telephone Messages"});
    const auto entry = [](const char* caption, QString& typed) {
        return Line{sized(caption, 250), text(typed, 8).upper().width(10).called(caption)}.stretch();
    };
    screen.run(Column{
        panel(Fields{{subheading("1."), "Date Range ", date_with_spinner("From", criteria.from),
                      date_with_spinner("To", criteria.to)},
                     {separator()},
                     {subheading("2."), entry("Restrict Report To Who The Call Was For", criteria.for_whom)},
                     {subheading("3."), entry("Restrict Report To This Caller", criteria.caller)},
                     {separator()},
                     {subheading("4."), Radio(output, {"Click Here To Send Report To The Screen",
                                                       "Click Here To Send Report To The Printer"})
                                            .on_pick(send)}}),
        Buttons{button("E&xit", screen.closer()).cancels()}});
}

void v_telecrit(App& app) {
    MessageCriteria criteria{.from = app.clock.today(), .to = app.clock.today()};
    int unused_selection = 1; // Proceed goes by the entries alone.
    Screen screen(app.ui, {.name = "v_telecrit", .title = criteria_title});
    // The screen closes only when the printing reports success; otherwise it stays with its
    // entries, ready for another try.
    const auto proceed = [&] {
        if (print_messages(app, messages_by_person, matching(criteria)))
            screen.close();
    };
    screen.run(Column{heading("Print Messages By A Range Of Dates"),
                      panel(Radio(unused_selection, fixed_message_selections())),
                      Fields{{"Call Was For", text(criteria.for_whom, 8).upper()},
                             {"Date Range", "From", date(criteria.from), "To", date(criteria.to)}},
                      Buttons{button("&Proceed", proceed), button("&Cancel", screen.closer()).cancels()}});
}

void v_print_single_tele(App& app, RecordNumber message) {
    int count = 1;
    Screen screen(app.ui,
                  {.name = "v_print_single_tele", .title = criteria_title, .frame = Frame::no_close_box});
    // Each time the screen becomes active the count goes back to 1. With 5 typed, switching away
    // leaves the 5 alone; coming back sets 1 and redraws the box. The exchange sits behind the
    // test of active, so losing the focus changes nothing, and a count that is already 1 needs no
    // redraw.
    screen.on_activation([&](bool active) {
        if (active && std::exchange(count, 1) != 1)
            screen.refresh();
    });
    const auto proceed = [&] {
        // Private messages are left out, but they count.
        tables::Cursor messages =
            app.database.open(tele::table, messages_by_person, tables::Access::read_only);
        // The count starts from the cursor's row, so the cursor must stand on the message first.
        // It carries no filter, since a filtered cursor would step over private messages without
        // counting them.
        messages.go(message);
        // With a count of 3 and the second message private to someone else, two messages are
        // printed, not the next three visible ones.
        print_report(app, {"tele2", Rows::next(messages, count, visible_to(app.state.longuser))});
        screen.close();
    };
    screen.run(sized(Column{heading("Print Currently Displayed Message"),
                            Line{"Include Next (How Many) Records?", amount(count, "999")}, gap(2),
                            Buttons{button("&Proceed", proceed).on_enter(),
                                    button("&Cancel", screen.closer()).cancels().on_escape()}},
                     340));
}

} // namespace ksw
