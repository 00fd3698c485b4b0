// Turning the main screen's pages.
#include "mainscreen/main_frame.h"

#include "shell/ksw_classes.h"
#include "shell/session.h"

namespace ksw {

// Members are built in the order they are declared, so `page` receives a reference to `form`
// before `form` is constructed, and may only store it at that point.
MainFrame::MainFrame(App& the_app)
    : app(the_app), page(app, form), indicators(app), form(app.ui, case_scope(app)) {}

// Reads the state at each call, so a control follows edit mode without being rebuilt.
forms::Condition MainFrame::browsing() const {
    return [&state = app.state] { return !state.edit_mode; };
}

// An empty handler is allowed and then only the counter is reset. The action holds `this`, so the
// frame must outlive it.
forms::Action MainFrame::activity(forms::Action handler) const {
    return [this, handler = std::move(handler)] {
        reset_idle_counter(app);
        if (handler)
            handler();
    };
}

void MainFrame::show_client_tab(int tab) {
    personal_injury_page = outer_page::client;
    page.tabs.client = tab;
}

void MainFrame::show_tab_in_either_set(int tab) {
    using namespace client_tab;
    constexpr std::array work_comp_tabs{summary, personal, employer,       accident_details,
                                        doctors, notes,    user_definable, contacts};
    show_client_tab(tab);
    // The personal-injury set has been turned already. The work-comp set follows only for a
    // work-comp case and a tab in the list above; otherwise it keeps its page.
    if (app.state.is_work_comp_case && std::count(work_comp_tabs.begin(), work_comp_tabs.end(), tab) > 0) {
        work_comp_page = outer_page::client;
        page.tabs.work_comp_client = tab;
    }
}

} // namespace ksw
