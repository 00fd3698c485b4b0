// What src/legacy/caseentry adds to the program. No menu leads to any of it.
#include "legacy/caseentry/caseentry.h"

#include "app/wiring.h"
#include "legacy/caseentry/page_chain.h"

namespace ksw {

// Registers screens for --run, each as a function on OlderScreens that older_launcher turns into a
// Command.
void wire_caseentry(Wiring& wiring) {
    wiring.by_name["brennock"] = wiring.by_name["kswmain"] = older_launcher(kswmain);
    wiring.by_name["openscrn"] = older_launcher(openscrn);
    wiring.by_name["nuclient"] = older_launcher(nuclient);
    wiring.by_name["findclin"] = older_launcher(findclin);
    wiring.by_name["doc_add"] = older_launcher(doc_add);
    wiring.by_name["def_add"] = older_launcher(def_add);
    // upcount takes the App, so a lambda fetches it from the OlderScreens.
    wiring.by_name["upcount"] = older_launcher([](OlderScreens& older) { upcount(older.app); });
    wiring.by_name["chgwindow"] = older_launcher([](OlderScreens& older) { chgwindow(older.app); });
    // Each launcher captures step by value and so keeps its own place in page_chain() after the
    // loop has moved on.
    for (std::size_t step = 0; step < page_chain().size(); ++step)
        wiring.by_name[page_chain()[step].name] =
            older_launcher([step](OlderScreens& older) { top_page(older, step); });
}

} // namespace ksw
