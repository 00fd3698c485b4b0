// The older telephone screen, and its fixed printouts.
#include "data/schema/tele.h"

#include "correspondence/telephone/message_browser.h"
#include "correspondence/telephone/message_printing.h"
#include "correspondence/telephone/messages.h"
#include "legacy/modules/office_modules.h"
#include "legacy/modules/wizard/wizard.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

/// Three options for the user's own messages stand above it, and the same three for everybody's below.
constexpr int dividing_line = 4;

// Options 1 to 3 and 5 to 7 share their periods through the remainder: 1 and 5 give today, 2 and 6
// the past week, 3 and 7 no limit on the date. Option 6, for example, lies above the line and has
// the remainder 2, so it takes everybody's messages of the past week.
tables::Filter fixed_selection(int option, const QString& initials, QDate today) {
    enum { of_today = 1, of_past_week = 2 };
    const int period = option % dividing_line;
    // For everybody's messages this stays empty, and each string starts with the empty one, so the
    // test on the person passes. The user's initials have to come in upper case, because only the
    // message's side is raised.
    const QString own = option < dividing_line ? padded(initials, width::initials) : QString();
    // Everything is captured by value, since the filter is used after this function has returned.
    return [=](const Row& message) {
        const QDate day = message[tele::call_date];
        // The past week is today and the seven days before it, and takes in later dates too.
        return padded(upper(message[tele::callwasfor]), width::initials).startsWith(own) &&
               (period != of_today || day == today) && (period != of_past_week || day >= today.addDays(-7));
    };
}

} // namespace

void tele_screen(App& app) {
    const InModule here(app, "TELE");
    BrowserVariant variant = telephone_variant(app, {.name = "tele", .title = "TELEPHONE CALLS"});
    variant.report_error = wizerrorhandler(app);
    // The error handler has to be set before this line, which moves the variant into the browser.
    RecordBrowser browser(app, std::move(variant));
    bind_fox_dateq(app);
    bind_flushleft(browser.screen());
    start_on_own_messages(app, browser, width::initials);
    browser.run(
        Column{message_page(app, browser, "Selecting Name Here\nWill Restrict Viewing\nTo Only That Person"),
               browser.buttons()});
}

void telecrit(App& app) {
    int crit_tele = 1;
    Screen screen(app.ui, {.name = "telecrit",
                           .title = "Criteria Selection For Telephone Messages",
                           .frame = Frame::no_close_box});
    const auto proceed = [&] {
        // The dividing line counts as option 4 of the radio, so choosing it prints nothing and
        // only closes the window.
        if (crit_tele != dividing_line)
            print_messages(app, crit_tele < dividing_line ? messages_by_person : "calldate",
                           fixed_selection(crit_tele, app.state.comp_user, app.clock.today()));
        screen.close();
    };
    screen.run(Column{
        heading("Select Which Method Of Printing You Prefer"),
        panel(Radio(crit_tele, fixed_message_selections())),
        label("Note:  Messages marked as Private will only appear for the Proper User").color(colors::muted),
        Buttons{button("&Proceed", proceed), button("&Cancel", screen.closer()).cancels()}});
}

} // namespace ksw
