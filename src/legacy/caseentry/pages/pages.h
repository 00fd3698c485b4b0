// The pages of the older chain, and the pieces that recur on them. A page's function does what the page does
// on opening, and returns its declaration over the client's working copies.
#pragma once

#include "clientpages/page_parts.h"
#include "legacy/caseentry/older_screens.h"

namespace ksw {

struct OlderPage {
    forms::Item fields;
    /// What follows the page button group.
    forms::Items beside_buttons{};
    /// The group can be chosen from the page's opening until edit mode first ends, not only in edit mode.
    bool buttons_start_enabled = false;
};

OlderPage page2(OlderScreens& older);
OlderPage page3(OlderScreens& older);
OlderPage page4(OlderScreens& older);
OlderPage page5(OlderScreens& older);
OlderPage page6(OlderScreens& older);
OlderPage page7(OlderScreens& older);
OlderPage page8(OlderScreens& older);
OlderPage page9(OlderScreens& older);
OlderPage page_10(OlderScreens& older);
OlderPage page_11(OlderScreens& older);
OlderPage page_12(OlderScreens& older);
OlderPage page_13(OlderScreens& older);
OlderPage page_14(OlderScreens& older);
OlderPage page_15(OlderScreens& older);
OlderPage page_16(OlderScreens& older);
OlderPage page_17(OlderScreens& older);
OlderPage page_18(OlderScreens& older);

forms::Condition in_edit_mode(OlderScreens& older);
/// The street on one line, and "City", "State" and the zip code on the next. The phone is not among them.
FieldLines address_fields(const Address& address, const char* zip_caption = "Zipcode",
                          const char* street_caption = "Address");
/// The usual phone mask, with room to show an extension that the current screens have stored.
forms::Box long_phone(const Text& field);
/// The accident date, which is only shown, and the time.
forms::Items time_of_accident();
/// The rolodex button: copies the chosen contact into the working copies.
forms::Button rolotrans(OlderScreens& older, const Contact& target);

/// A page with the names of up to three more of the client's rows under `fields`, and the button that opens
/// their editor. `names` is asked on opening and after the editor.
struct FurtherRows {
    const char* caption;
    std::function<QStringList()> names;
    const char* button;
    forms::Action editor;
};
OlderPage with_further_rows(OlderScreens& older, const forms::Item& fields, const FurtherRows& rows);
/// That field of the client's rows in its table, without the row `except`.
QStringList linked_names(OlderScreens& older, const Text& field, RecordNumber except = 0);

} // namespace ksw
