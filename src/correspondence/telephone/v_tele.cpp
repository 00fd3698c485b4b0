// The telephone screen, with its delete password and its two printouts.
#include "correspondence/telephone/message_browser.h"
#include "correspondence/telephone/message_printing.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

/// The tables' errors are told apart by their text and have no numbers, so all carry this one.
constexpr int error_number = 1;

// The answer is kept in the app's state, where may_delete looks first, so a right password is not
// asked for again while that flag stands. A wrong one clears the flag. Enter and Escape both
// submit, so leaving by Escape also checks whatever has been typed.
bool v_password_form_tele(App& app) {
    Screen screen(app.ui, {.name = "v_password_form_tele", .frame = Frame::none});
    QString typed;
    screen.run(Column{label("This Action Requires A Password").bold().centered(), gap(2),
                      Line{"Enter Password", text(typed, 10).upper().secret().width(14)}, gap(2),
                      Buttons{button("Submit", screen.closer()).on_enter().on_escape()}});
    app.state.del_tele_msg = app.office.is_telephone_delete_password(without_trailing_blanks(typed));
    if (!app.state.del_tele_msg)
        fox_alert1(app, "You are not authorized to Delete this record!");
    return app.state.del_tele_msg;
}

BrowserVariant guarded_variant(App& app) {
    BrowserVariant variant = telephone_variant(app, {.name = "v_tele", .title = "TELEPHONE CALLS"});
    variant.may_delete = [&app] { return app.state.del_tele_msg || v_password_form_tele(app); };
    // An error "Table is busy" is shown as "Error number: 1  Table is busy".
    variant.report_error = [&app](const QString& error) {
        notice_and_wait(app.ui, QString("Error number: %1  ").arg(error_number) + error);
    };
    return variant;
}

Item print_picture(const QString& caption, Action action) {
    return button(caption, std::move(action)).icon("printer").no_tab();
}

// The order of the members matters: here is built before the browser and destroyed after it. It is
// optional so that it can be ended as soon as the screen closes, without waiting for the last
// owner of this struct to let go.
struct TelephoneScreen {
    explicit TelephoneScreen(App& app)
        : here(std::in_place, app, "TELE"), browser(app, guarded_variant(app)) {}

    std::optional<InModule> here;
    RecordBrowser browser;
};

} // namespace

void v_tele(App& app) {
    // The screen is modeless, so v_tele returns while it is still open. The shared pointer handed
    // to browser.open keeps the browser and the module entry alive after that; the callbacks hold
    // only references into them.
    const auto open = std::make_shared<TelephoneScreen>(app);
    RecordBrowser& browser = open->browser;
    browser.screen().setWindowFlag(Qt::WindowMinimizeButtonHint);
    browser.screen().on_closed([&here = open->here] { here.reset(); });
    start_on_own_messages(app, browser);
    browser.open(
        Column{message_page(app, browser),
               note("You Must First Click on { ADD } or { EDIT } to perform any editing functions."),
               browser.buttons(),
               Buttons{print_picture("Print report using criteria selection", [&app] { v_telecrit2(app); }),
                       print_picture("Print this singular record",
                                     [&app, &browser] {
                                         // The record number is read at the click, so it is that
                                         // of the message shown then, not of the one the screen
                                         // opened on.
                                         v_print_single_tele(app, browser.cursor().record_number());
                                     })}},
        open);
}

} // namespace ksw
