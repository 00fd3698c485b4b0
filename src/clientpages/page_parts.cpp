// Small declarations, and the handlers that go with them.
#include "clientpages/page_parts.h"

#include "data/client.h"
#include "data/schema/offices.h"
#include "data/schema/rolodex.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"
#include "shell/gates.h"
#include "shell/ksw_classes.h"
#include "shell/printing/printing.h"
#include "shell/rolodex_picker.h"
#include "shell/screens.h"

namespace ksw {

using namespace forms;

namespace {

/// A heading stands at the same height with or without icons.
constexpr int icon_height = 21;

} // namespace

// Joins the groups in the order given, so a page can mix shared lines, such as those of
// `address_lines`, with its own.
Fields fields_of(std::initializer_list<FieldLines> parts) {
    FieldLines lines;
    for (const FieldLines& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return Fields(std::move(lines));
}

Page titled(const QString& title, const Items& icons, const Item& content) {
    // The spacer between the heading and the icons pushes the icons to the right edge. With no
    // icons the line still gets the fixed height, so the content below starts at the same place on
    // each page.
    Items top{heading(title), spacer()};
    top.insert(top.end(), icons.begin(), icons.end());
    return Column{sized(Line(top), 0, icon_height), content};
}

Items dated(CasePage& page, const char* caption, const Date& field) {
    return {caption, date(field), calendar_icon(page.app, field)};
}

Box case_list(CasePage& page, const Text& field, Choices choices) {
    return combo(field, std::move(choices)).on_right_click(short_field_definition(page.app, field));
}

Box case_memo(CasePage& page, const Field& field) {
    return memo(field).on_right_click(short_field_definition(page.app, field));
}

Box office_list(CasePage& page, const Text& field) {
    // The offices are read when the list asks for its choices, not when the page is built. The
    // callback keeps a reference to the shared tables, which must outlive the box.
    return case_list(page, field, [&tables = page.app.tables] {
        QStringList locations;
        for (const Row& office : tables.open(offices::table))
            locations << office[offices::office_loc];
        return locations;
    });
}

Box privileged(CasePage& page, Box box) {
    // The gate runs when the user enters the box, and its answer decides whether the box opens.
    return box.on_enter([&app = page.app] { return privilege_field_gate(app); });
}

Box any_phone(const Text& field) {
    // A field narrower than a phone number with extension gets the ordinary phone box. From that
    // width on, the mask adds an "@" and six places for the extension.
    return field.width < width::phone_with_extension ? phone(field)
                                                     : text(field).mask("(999)999-9999@999999");
}

FieldLines address_lines(const Address& address, Box (*phone_box)(const Text&)) {
    // The caller chooses the phone box by passing a function; the default, `any_phone`, goes by
    // the field's width.
    return {{"Address", text(address.street)},
            {"City, State", text(address.city), text(address.state)},
            {"Zipcode", text(address.zip)},
            {"Phone #", phone_box(address.phone)}};
}

FieldLines short_address_lines(const Address& address, const char* city_caption) {
    // City, state and zip share one line here, so the city's box is set to a width of 16 instead
    // of following its field. The phone box is the plain one, without an extension.
    return {{"Address", text(address.street)},
            {city_caption, text(address.city).width(16), text(address.state), text(address.zip)},
            {"Phone #", phone(address.phone)}};
}

// The row is looked up for each field through `rows`, so the targets need not belong to one table.
// An empty part of the contact overwrites what the target held; a part without a target field is
// skipped.
void copy_contact(const Row& contact, const Contact& target, const RowSource& rows) {
    const auto copy = [&](const Text& from, const std::optional<Text>& to) {
        if (to)
            rows(*to)->set(*to, contact[from]);
    };
    copy(rolodex::rolocomp, target.company);
    copy(rolodex::rolocontac, target.person);
    copy(rolodex::roloaddres, target.address.street);
    copy(rolodex::rolocity, target.address.city);
    copy(rolodex::rolostate, target.address.state);
    copy(rolodex::rolozip, target.address.zip);
    copy(rolodex::rolophone, target.address.phone);
    copy(rolodex::roloemail, target.email);
}

Button rolodex_icon(CasePage& page, const QString& tip, const QString& category, const Contact& target) {
    // The contact and target are captured by value, because the click comes long after this
    // function has returned.
    return icon_button("rolodex", tip, [&app = page.app, category, target] {
        // The contact is picked before edit mode is entered, so cancelling the picker leaves the
        // screen as it was.
        const auto contact = steal_data(app, category);
        if (!contact || !turn_off_controls_mainscr(app))
            return;
        // The row can vanish while the picker is open or edit mode is being entered, so it is
        // checked last, just before the copy. The street field stands for the whole target here.
        if (app.tables.cursor_of(target.address.street).has_row())
            copy_contact(*contact, target, shared_rows(app));
        else
            tell_status(app, "Another user has just deleted this entry. Nothing was copied.", Icon::stop);
    });
}

void print_page(App& app, const Report& report, AfterPrint after) {
    // The notice depends on `print_report` succeeding, so a failed or cancelled print is not
    // announced as sent. The flush is requested for `flush_and_notice` alone.
    if (print_report(app, report, {.flush = after == AfterPrint::flush_and_notice}) &&
        after != AfterPrint::nothing)
        tell_sent_to_printer(app);
}

Button printer_icon(App& app, const QString& tip, Action print) {
    return icon_button("printer", tip, std::move(print)).enabled_when([&app] {
        return app.tables.auto_.has_row();
    });
}

Button printer_icon(CasePage& page, const QString& tip, const QString& layout, AfterPrint after) {
    // Delegates to the other overload, which adds the rule that disables the icon. The layout is
    // copied into the callback.
    return printer_icon(page.app, tip,
                        [&app = page.app, layout, after] { print_page(app, {layout}, after); });
}

// Meant as a guard in front of an action: the caller goes on if it is true and simply stops if it
// is false, since the user has been told by then.
bool outside_edit_mode(App& app, const QString& refusal) {
    if (!app.state.edit_mode)
        return true;
    tell_status(app, refusal);
    return false;
}

Item driver_update_offer(CasePage& page, const QString& note) {
    App& app = page.app;
    // `app` is itself a reference, so the capture refers to the application and not to a local
    // that ends with this function.
    const auto update = [&app] {
        if (outside_edit_mode(app, "Please complete your modifications before selecting this function!  "))
            app.screens.v_import_driver_form(app);
    };
    // `forms::note` must be qualified, because the parameter `note` hides the function of that
    // name. The button's condition is asked of the current client, so one offer serves drivers and
    // passengers alike.
    return panel(
        Line{forms::note(note).stretch(), button("Click here to update", update).enabled_when([&app] {
                 return is_passenger_client(app.tables.auto_);
             })},
        colors::window);
}

} // namespace ksw
