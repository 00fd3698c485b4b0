// The pieces that recur on the pages of a case.
#pragma once

#include "clientpages/case_page.h"
#include "clientpages/records/addresses.h"
#include "platform/forms/kit.h"

namespace ksw {

struct Report;

/// The lines of a `Fields`.
using FieldLines = std::vector<forms::Items>;
forms::Fields fields_of(std::initializer_list<FieldLines> parts);

/// A heading with its icons at the right, over the content.
forms::Page titled(const QString& title, const forms::Items& icons, const forms::Item& content);
/// A caption, a date box and its calendar icon.
forms::Items dated(CasePage& page, const char* caption, const Date& field);

/// Lists and memos answer a right click with the short notice.
forms::Box case_list(CasePage& page, const Text& field, forms::Choices choices);
forms::Box case_memo(CasePage& page, const Field& field);
forms::Box office_list(CasePage& page, const Text& field);
/// Opens only to the privilege password.
forms::Box privileged(CasePage& page, forms::Box box);
/// With an extension where the field has room for one.
forms::Box any_phone(const Text& field);

/// "Address", "City, State", "Zipcode" and "Phone #".
FieldLines address_lines(const Address& address, forms::Box (*phone_box)(const Text&) = any_phone);
/// "Address", "City,St,Zip" and "Phone #".
FieldLines short_address_lines(const Address& address, const char* city_caption = "City,St,Zip");

void copy_contact(const Row& contact, const Contact& target, const forms::RowSource& rows);
/// Lets the user pick a contact of that category, enters edit mode and copies it, empty parts included.
forms::Button rolodex_icon(CasePage& page, const QString& tip, const QString& category,
                           const Contact& target);

/// What follows a page's print, besides the job itself.
enum class AfterPrint { nothing, notice, flush_and_notice };
void print_page(App& app, const Report& report, AfterPrint after);
/// Disabled while there is no client to print.
forms::Button printer_icon(App& app, const QString& tip, forms::Action print);
forms::Button printer_icon(CasePage& page, const QString& tip, const QString& layout, AfterPrint after);

/// In edit mode it says `refusal` and is false.
[[nodiscard]] bool outside_edit_mode(App& app, const QString& refusal);
/// What the accident tabs say above the button that opens the driver import.
inline constexpr auto passenger_update_note =
    "Note:  If this client is a non-driver (passenger), you can update this client's accident facts from the "
    "facts already entered into the primary (driver's) file.";
/// The note for a passenger, with the button that opens the driver import.
forms::Item driver_update_offer(CasePage& page, const QString& note = passenger_update_note);

} // namespace ksw
