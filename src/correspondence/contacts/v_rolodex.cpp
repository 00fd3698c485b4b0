// The rolodex on the record-browser frame, with its Find.
#include "correspondence/contacts/v_rolodex.h"

#include "correspondence/browser/record_browser.h"
#include "data/schema/rolodex.h"
#include "data/standard_values.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

BrowserVariant rolodex_variant(App& app, const RolodexOptions& options) {
    // The delete question keeps a reference to app, which must outlive the browser, while the
    // filter and the error callback are copied out of the options. The `!` turns the answer of
    // fox_noyes2 round, so a true from that dialog reaches the frame as false.
    return {
        .window = {.name = options.name, .title = "Rolodex", .frame = Frame::no_close_box},
        .table = rolodex::table,
        .view = {.order = "category", .filter = options.filter},
        .greys_menu_while_editing = true,
        .edit_caption = options.edit_caption,
        .list_window = {.name = "rolodex_list",
                        .title = "Press ENTER or ESCape To Select and Exit Browse",
                        .size = {860, 460}},
        .list_columns = {column("Category", rolodex::category, 15),
                         column("Company Name", rolodex::rolocomp, 24),
                         column("Contact Person", rolodex::rolocontac, 16),
                         column("Address", rolodex::roloaddres, 18), column("City", rolodex::rolocity, 11),
                         column("State", rolodex::rolostate), column("Zip", rolodex::rolozip, 6),
                         column("Phone", rolodex::rolophone, 12),
                         column("Comments", rolodex::rolocommen, 14)},
        .confirm_delete = [&app] { return !fox_noyes2(app, "Are You Sure You Want To Delete This Record?"); },
        .report_error = options.report_error};
}

void find_company(App& app, tables::Cursor& contacts) {
    const QString name = without_trailing_blanks(fox_alertQ(app, "Enter Company Name To Find Below", {}, 20));
    // The search needs the order by company, while the screen steps through its rows by category.
    // A clone is reordered instead, and only the number of the row it finds is carried back.
    tables::Cursor by_company = contacts.clone();
    by_company.set_order("rolocomp");
    // A miss leaves the contacts cursor untouched, so the screen stays on the contact it showed.
    // After a hit, moving the cursor is enough, because the frame shows its row once the action of
    // a `browse_button` has ended.
    if (by_company.seek(to_code_page(upper(name))))
        contacts.go(by_company.record_number());
    else
        fox_alert1(app, "Specified Name Not Found...");
}

Item contact_fields(const RolodexOptions& options) {
    const QStringList categories = options.categories.isEmpty() ? rolodex_categories() : options.categories;
    // Both branches of the e-mail choice must have the same type, so a hidden row is an empty
    // Items.
    return Fields{
        {"Category", drop_down(rolodex::category, categories)},
        {"Company Name", text(rolodex::rolocomp)},
        {"Contact Person", text(rolodex::rolocontac)},
        {"Address", text(rolodex::roloaddres)},
        {"City", text(rolodex::rolocity), "State", text(rolodex::rolostate), "Zip", text(rolodex::rolozip)},
        {"Phone", phone(rolodex::rolophone)},
        options.shows_email_and_note ? Items{"E-mail or Fax #", text(rolodex::roloemail)} : Items{},
        {"Comments", memo(rolodex::rolocommen).stretch()}};
}

} // namespace

void v_rolodex(App& app, const RolodexOptions& options) {
    // Declared before the browser and therefore destroyed after it. It needs its name: an unnamed
    // temporary would end on this very line.
    const InModule here(app, "ROLODEX", InModule::Menu::as_it_is);
    RecordBrowser browser(app, rolodex_variant(app, options));
    browser.run(Column{
        Line{picture(":/pictures/rolodex.svg", {28, 28}), heading("Rolodex"), spacer(),
             label("You May Use TAB Key or Mouse\nTo Advance To Next Field").color(colors::muted)},
        panel(contact_fields(options)),
        options.shows_email_and_note
            ? note(R"(  * Editing of this screen is disabled until "ADD" or "Edit" buttons are pressed.)")
            : Item(),
        // Find comes last, after Exit, on the current screen and the older ones alike.
        browser.buttons({}, {browser
                                 .browse_button("&Find", "Quickly Find Record.",
                                                [&] { find_company(app, browser.cursor()); })
                                 .named("find_btn")})});
}

void v_rolodex_code(App& app) {
    // The view names an order but no filter, which is what lifts a restriction from the shared
    // cursor. The screen itself does not depend on this, since its browser has a cursor of its own
    // and takes its view from rolodex_variant.
    app.tables.rolodex.set_view({.order = "category"});
    v_rolodex(app);
}

} // namespace ksw
