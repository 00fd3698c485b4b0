// The outer pages hold the inner tab sets of the client, the defendants and the witnesses.
#include "mainscreen/view/page_sets.h"

#include "clientpages/client_info_page.h"
#include "mainscreen/view/look.h"
#include "parties/parties.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

namespace {

// Builds two tab sets, one for injury cases and one for work comp cases, and lays them over each
// other in one place. Both exist from the start, and opposite tests of is_work_comp_case decide
// which is visible. Each set keeps its chosen page in a field of the frame, so other code can turn
// a page by writing that field.
Label product_name() {
    return label("KESTROWE").bold().size(26).color(colors::accent).centered();
}

Label subtitle(const char* text) {
    return label(text).size(15).color(colors::muted).centered();
}

Item personal_injury_pages(MainFrame& frame) {
    const RunState& state = frame.app.state;
    // While a client is being added, this turns off all pages but Client Info. It holds a
    // reference to the run state, so the state must outlive the form.
    const Condition stored = [&state] { return !state.iaminaddmode; };
    return Tabs(frame.personal_injury_page,
                {{.caption = "PI CASES",
                  .page = title_page({product_name(), subtitle("    Personal Injury Case Management")}),
                  .enabled = stored},
                 {.caption = "Client Info",
                  .page = client_info_page(frame.page),
                  .on_click = [&frame] { frame.indicators.check_statute(); }},
                 {.caption = "Defendant Info", .page = defendant_info_page(frame.page), .enabled = stored},
                 {.caption = "Witness Info", .page = witness_info_page(frame.page), .enabled = stored}})
        .on_click(frame.activity({}))
        .margin(2)
        .named("Pageframe1")
        .visible_when([&state] { return !state.is_work_comp_case; });
}

Item work_comp_pages(MainFrame& frame) {
    return Tabs(frame.work_comp_page,
                {{"WORK COMP",
                  title_page({product_name(), Buttons{subtitle("KESTROWE"), subtitle("for Windows")}})},
                 {"Client Info.", work_comp_client_page(frame.page)},
                 {"Defendant Info.", work_comp_defendant_page(frame.page)}})
        .on_click(frame.activity({}))
        .margin(2)
        .named("Pageframe2")
        .visible_when([&state = frame.app.state] { return state.is_work_comp_case; });
}

} // namespace

Item page_sets(MainFrame& frame) {
    // The two visible_when conditions are exact opposites, so the sets never cover each other.
    return overlay(personal_injury_pages(frame), work_comp_pages(frame), {});
}

} // namespace ksw
