// Fixed texts that are stored in the tables: the values of list fields, and what new rows start with.
#pragma once

#include <QStringList>

namespace ksw {

/// `clidocs.pass_id` of the client's own doctors.
inline constexpr auto main_client_doc = "Main Client Doc";
/// `notes.client_id` and `notes.cal_combo` of a task that belongs to no client.
inline constexpr auto general_purpose_task = "General Purpose Task";
/// `notes.line` of the task that marks the statute date.
inline constexpr auto statute_task = "Statute Of Limitation";
/// Begins the birth-date line that the driver import writes into `auto.pass_list`. The lines that users type
/// are read by `is_birth_date_line` of `data/passenger_lines.h`.
inline constexpr auto birth_date_mark = "DOB =";

// Each in the order in which its list offers them.

QStringList case_statuses();
QStringList work_comp_statuses();
QStringList case_types();
QStringList client_positions();
QStringList witness_positions();
QStringList client_titles();
QStringList work_comp_titles();
QStringList marital_statuses();
QStringList rolodex_categories();

/// For `expenses::exp_desc`.
QStringList default_expense_descriptions();
/// For `items_rec::itemdesc`.
QStringList default_item_names();

} // namespace ksw
