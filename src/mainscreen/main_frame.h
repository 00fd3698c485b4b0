// What the parts of the main screen share: the form, and all that it shows besides the client's rows.
#pragma once

#include "clientpages/case_page.h"
#include "mainscreen/parts/indicators.h"

namespace ksw {

/// The outer pages. The work-comp set has the first three.
namespace outer_page {
inline constexpr int title = 1, client = 2, defendant = 3, witness = 4;
}

struct MainFrame {
    /// The panels that float over the pages.
    struct Panels {
        bool more_tabs = false, bookmarks = false, task_chooser = false, data_drive = true;
    };
    /// Whom the screen has last arrived at.
    struct Shown {
        QString client_id;
        bool in_archive = false;
        bool is_sample = false;
    };

    explicit MainFrame(App& the_app);

    /// For `enabled_when`: outside edit mode.
    forms::Condition browsing() const;
    /// The handler, after the idle counter has been reset.
    forms::Action activity(forms::Action handler) const;
    /// Turns to a tab of the personal-injury pages, even while they are hidden.
    void show_client_tab(int tab);
    /// Also turns to the work-comp tab of that number, if that is the set shown and it has one.
    void show_tab_in_either_set(int tab);

    App& app;
    CasePage page;
    Indicators indicators;
    int personal_injury_page = outer_page::title, work_comp_page = outer_page::title;
    Panels panels;
    Shown shown;
    QString data_path; ///< The folder of the case tables.
    bool adding_barred = false;
    /// What Add New Client gave the client who is being added.
    QString automatic_case_number;
    /// What was pending before edit mode began, which only a money step can have left.
    tables::FieldNames unsaved_figures;
    forms::Form form;
};

} // namespace ksw
