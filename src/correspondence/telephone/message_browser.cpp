// Telephone messages on the record-browser frame.
#include "correspondence/telephone/message_browser.h"

#include "correspondence/telephone/messages.h"
#include "data/schema/tele.h"
#include "data/schema/usesys.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Fits the record browser out for telephone messages: its callbacks, its starting row and the page
// of boxes. The variant filters what may be shown, stamps a message and asks before deleting, and
// the selector writes straight into the browser's current row. Names and initials are collected
// side by side, one pair per named user, so the index of a picked name finds its initials. A name
// that is not in the list has index -1 and blanks callwasfor. The callbacks hold references, so
// the app and the browser must outlive the page.
Item person_selector(App& app, RecordBrowser& browser) {
    QStringList names;
    QStringList initials;
    for (const Row& user : app.database.open(usesys::table)) {
        if (!user[usesys::usersname].isEmpty()) {
            names << user[usesys::usersname];
            initials << user[usesys::users_init];
        }
    }
    return drop_down(tele::keeprivate, names)
        .on_pick([&message = browser.row(), names, initials] {
            message.set(tele::callwasfor, initials.value(names.indexOf(message[tele::keeprivate])));
        })
        .named("person_selector");
}

} // namespace

BrowserVariant telephone_variant(App& app, const Window& window) {
    return {
        .window = window,
        .table = tele::table,
        .view = {.order = messages_by_person},
        .may_show = visible_to(app.state.longuser),
        .on_refused_pick =
            [&app] {
                fox_alert1(app, "An Attempt Was Made To View A Message", "Marked As Private.  Not Allowed!");
            },
        .next_leaves_last_row = true,
        .edit_caption = "&Edit",
        .list_window = {.name = "telephone_list", .title = "Locate Record", .size = {620, 320}},
        .list_columns = {column("callwasfor", tele::callwasfor), column("call_date", tele::call_date),
                         column("caller", tele::caller)},
        .stamp =
            [&app](Row& message) {
                // The date and the user are read when the callback runs, not when the variant is
                // built, so a browser left open past midnight stamps the new day.
                message.set(tele::call_date, app.clock.today());
                message.set(tele::whotookcal, app.state.comp_user);
            },
        .confirm_delete = [&app] { return !fox_noyes2(app, "Are You Sure You Want To Delete This Record"); }};
}

// The cursor must be in messages_by_person order, which the variant sets, because both seeks build
// their keys for it.
void start_on_own_messages(App& app, RecordBrowser& browser, int compared) {
    tables::Cursor& messages = browser.cursor();
    if (seek_message_for(messages, app.state.comp_user, app.clock.today()))
        return;
    fox_alert1(app, "No Telephone Messages Found For You Today!");
    // This key leaves the date out, so it finds a message of any day. A smaller compared shortens
    // the key and lets longer initials with the same beginning match. If nothing matches, the
    // browser simply starts on the first message.
    if (messages.seek(to_code_page(padded(app.state.comp_user, compared))))
        browser.start_in_pick_list();
    else
        messages.first();
}

// Restricted To is display only, so on this page the selector is what changes it. Call Was For can
// still be typed over afterwards; who may see the message goes by keeprivate alone.
Item message_page(App& app, RecordBrowser& browser, const QString& selector_note) {
    return Column{
        Line{picture(":/pictures/telephone.svg", {28, 28}), heading("TELEPHONE CALLS")},
        panel(Fields{
            {"Call Date", date(tele::call_date)},
            {"Caller's Name", text(tele::caller), "<--", phone(tele::callerphon).called("Caller's Phone")},
            {"Call Was For", text(tele::callwasfor), "<--", phone(tele::cphone).called("Second Phone")},
            {"Purpose", memo(tele::purpose).lines(3).stretch()},
            {"Action To Take", memo(tele::actiontake).lines(3).stretch()},
            {"Who Took Call", text(tele::whotookcal)}}),
        Line{label(selector_note).color(colors::muted), person_selector(app, browser), spacer(),
             "Restricted To", text(tele::keeprivate).width(22).display_only()}};
}

} // namespace ksw
