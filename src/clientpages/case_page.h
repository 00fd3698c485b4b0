// What the pages of a case share with each other and with the main screen, which owns this and shows them.
#pragma once

#include "clientpages/doctor_list.h"
#include "clientpages/stand_in.h"
#include "platform/forms/form.h"
#include "shell/app.h"

namespace ksw {

/// The client tabs that are reached by name.
namespace client_tab {
inline constexpr int summary = 1, personal = 2, employer = 3, insurance = 4, coverages = 5,
                     property_damage = 6, accident = 7, accident_details = 8, police = 9, doctors = 10,
                     notes = 11, photos = 12, user_definable = 13, settlement = 14, checklist = 15,
                     contacts = 16;
}

/// The colour of the tab that the user is working on.
inline constexpr QColor chosen_tab_color{128, 255, 128};

struct CasePage {
    /// The tab in front in each inner set, counted from 1. Set one to turn to that tab.
    struct Positions {
        int client = 1, defendant = 1, witness = 1;
        int work_comp_client = 1, work_comp_defendant = 1;
        int user_definable = 1, work_comp_user_definable = 1;
    };
    /// Lasts until Save or Cancel, and never beyond the client.
    struct Edit {
        /// The entry being written; Save hands it to `commit_with_entry`.
        QString new_note;
        bool writing_note = false;
        bool modifying_notes = false;
        bool in_note_box = false;
    };
    /// Lasts until the user leaves the client.
    struct Visit {
        DoctorList doctors;
        bool email_panel = false;
        bool is_passenger = false;
        /// Looked up when it is first shown.
        std::optional<bool> passenger_lock;
        /// The client's notebook was found or started, or could not be for now.
        bool notebook_sought = false;
        /// Likewise the first doctor row of a work-comp case.
        bool doctor_sought = false;
    };

    /// `form` is only kept, so it may be still under construction.
    CasePage(App& the_app, forms::Form& the_form) : app(the_app), form(the_form) {}
    CasePage(const CasePage&) = delete;
    CasePage& operator=(const CasePage&) = delete;

    /// After every change of client, Add New Client included.
    void arrived();
    /// After a Save that went through. Ends the privilege grant. A new note that Save did not add stays.
    void saved();
    /// After Cancel has reverted the rows. Ends the privilege grant.
    void cancelled();

    App& app;
    forms::Form& form;
    /// Set by the main screen: makes that `auto` row current, as Prev. Client does after its move.
    std::function<void(RecordNumber)> go_to_client;

    Positions tabs;
    Edit edit;
    Visit visit;
    /// An interim statute is shown in place of `auto.statute`, and never stored.
    StandIn shown_statute{app.tables.auto_};
    /// A new doctor's placeholder is out of the way while the user is in its box.
    StandIn shown_clinic{app.tables.clidocs};
    /// What is selected in the notebook box of each page set.
    QString selected_notes, selected_work_comp_notes;
    bool police_pictures = true;

private:
    void end_save_or_cancel();
    void end_edit();
};

} // namespace ksw
