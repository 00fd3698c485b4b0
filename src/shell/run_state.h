// The public state of the run: what one screen leaves for another, or for a layout to print. State that only
// one screen needs is a member of that screen, and answers are return values.
#pragma once

#include "platform/fields/field.h"

#include <array>
#include <optional>

namespace ksw {

/// The current client's watched dates as they were on arrival or at the last Save.
struct DateSnapshot {
    QDate global_accdate, global_dateofinte, global_dob, global_settledate, global_statute, global_dateofrej,
        global_suit_date, global_fileclamby;
};

/// The groups of the "Show/Hide Open or Closed Cases" menu.
enum class CaseGroup { all, open, sub_out, litigate, settled, rejected, demand, negotiate };

struct RunState {
    // The user. Rights are not copied here: each gate reads the user's row.
    RecordNumber qm_recno = 0;  ///< The user's row in `usesys`.
    QString comp_user = "   ";  ///< Initials, in capitals.
    QString longuser;           ///< The name, in capitals.
    QString qm_filename;        ///< The flag file of the user's quick messages.
    bool super_pass = false;    ///< The supervisor's grace period is running.
    int super_counter = 0;      ///< Minutes of it that have passed.
    bool brief_pass = false;    ///< The privilege password has been given.
    bool del_tele_msg = false;  ///< The password for deleting telephone messages has been given.
    qint64 get_out_counter = 0; ///< Idle time in milliseconds.
    bool show_error_anyway = false;
    bool terminal_locked = false; ///< The user is away, and nothing of theirs may be shown.

    // Where the user is.
    QString whereami = "DESKTOP";
    bool editing = false;    ///< A screen that greys part of the menu is open.
    bool sr1_active = false; ///< The SR1 form is open.

    // The main screen and its client.
    bool edit_mode = false; ///< Changes are pending under the client's lock; see edit_mode.h.
    /// The client whose lock a money step kept for the figures it left pending; see client_hold.h.
    RecordNumber kept_for_figures = 0;
    bool iaminaddmode = false;
    bool is_work_comp_case = false;
    bool shall_i_archive = false;
    bool mandatory_govt = false, speak_english_mandatory = false, intview_date_mandatory = false,
         intview_by_mandatory = false;
    QString comboname_display; ///< The banner line.
    QString cur_rec_id;        ///< The client to return to from the task screens.
    DateSnapshot snapshot;
    /// The check mark of the case-status menu. The filter itself is on `auto`, and outlasts the mark.
    std::optional<CaseGroup> marked_case_group;
    /// The driver whom a new passenger client took the accident over from, until Save.
    QString casenumfromlookup, caseinfo_lookup, caseinfo_lookup2;

    // For letters and reports.
    QString sender;  ///< Name and title, with a slash between.
    QString sender2; ///< The same on two lines.
    QString longdate;
    QString selected_comments;
    QString date_range_legend;
    bool ok2printunderline = true;
    /// `enveline1` to `enveline4`: the address of the last letter printed.
    std::array<QString, 4> enveline{"Envelope Address Information Is", "Available Only After The Printing",
                                    "Of A Properly Designed Letter!", ""};
};

} // namespace ksw
