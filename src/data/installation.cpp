// What a new data folder holds.
#include "data/installation.h"

#include "data/file_names.h"
#include "data/keys.h"
#include "data/marker_files.h"
#include "data/passwords.h"
#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "data/schema/launchdate.h"
#include "data/schema/offices.h"
#include "data/schema/tickler.h"
#include "platform/tables/maintenance.h"
#include "platform/tables/mounts.h"

#include <QDirIterator>

namespace ksw {
namespace {

// Fills the office's settings row. The caller must already have stored the default master password
// in `office`, so that the password set here is the one `create_installation` hands back.
void add_settings(NewRows& rows, const OfficeSettings& office) {
    Record& row = rows.add({{settings::statutnorm, 730},
                            {settings::reg_line1, "Your Law Office"},
                            {settings::reg_line2, "100 Main Street, Suite 200"},
                            {settings::reg_line4, "(555)555-0100"},
                            {settings::reg_city, "Your City"},
                            {settings::reg_state, "CA"},
                            {settings::reg_zip, "90000"},
                            {settings::letterhead, "formletters_letterhead.jpg"},
                            {settings::signature[1], "Very truly yours,"},
                            {settings::signature[2], "Your Law Office"},
                            {settings::ret_add, true},
                            {settings::ret_lines, 3},
                            {settings::enve_top, 0},
                            {settings::enve_left, 0},
                            {settings::enve_land, true}});
    // The numbered fields count from 1, so slot 1 gets "User Status 1" and "User Field 1". The
    // size of `stat_lbl` bounds both, so `user_def` must have at least as many slots.
    for (int number = 1; number <= settings::stat_lbl.size(); ++number) {
        row.set(settings::stat_lbl[number], QString("User Status %1").arg(number));
        row.set(settings::user_def[number], QString("User Field %1").arg(number));
    }
    set_password(row, settings::sec_chk, office.default_master_password(), office);
}

// The key is taken straight from `now`, not from `new_key`: no database is open yet, and this is
// the first user's row.
void add_first_user(NewRows& rows, const Installation& login, const QDateTime& now,
                    const OfficeSettings& office) {
    Record& row = rows.add({{usesys::rec_id, time_stamp_key(now)},
                            {usesys::users_init, login.user_initials},
                            {usesys::usersname, login.user_name},
                            {usesys::is_online, false},
                            {usesys::main_color, 0}});
    // One password is set four times: for entering the program and for each of three rights. Until
    // someone changes one of them, the same word opens them all.
    for (const Text& right : {usesys::enter_prog, usesys::delete_cli, usesys::money_info, usesys::tab1passw})
        set_password(row, right, login.user_password, office);
}

// A rule becomes one `tickler` row, with its tasks in numbered slots, so it can hold no more tasks
// than the table has slots.
struct TicklerRule {
    const char* code;
    const char* comment;
    // A negative count falls before the date: -90 in the "SOL" rule is 90 days ahead of the
    // statute date.
    std::vector<std::pair<int, const char*>> tasks; ///< Days from the date, and what to do.
};

// A date that can start reminders. Without a rule it is still listed in `launchdate`, but gets no
// `tickler` row.
struct LaunchDate {
    const char* field;
    const char* description;
    std::optional<TicklerRule> rule{};
};

void add_ticklers(NewRows& rows, QDate today) {
    const std::vector<LaunchDate> dates{
        {"auto.accdate", "Accident Date"},
        {"auto.dateofinte", "Interview Date",
         TicklerRule{"NEW",
                     "Opening a new file",
                     {{2, "Send representation letters"},
                      {7, "Order the police report"},
                      {30, "Call client about treatment"}}}},
        {"auto.dob", "Client's Date Of Birth"},
        {"auto.settledate", "Settlement Date",
         TicklerRule{"SET",
                     "After a settlement",
                     {{7, "Confirm release was signed"}, {21, "Check on the settlement draft"}}}},
        {"auto.statute", "Statute Date",
         TicklerRule{"SOL",
                     "Warnings ahead of the statute date",
                     {{-90, "Statute runs in 90 days"}, {-30, "Statute runs in 30 days"}}}},
        {"auto2.dateofrej", "Gov't Claim Rejected"},
        {"auto2.suit_date", "Suit Filed",
         TicklerRule{"SUI", "After suit is filed", {{30, "Confirm service of summons"}}}},
        {"auto.fileclamby", "File Claim By"},
    };
    for (const LaunchDate& date : dates) {
        rows.add({{launchdate::fld_name, date.field}, {launchdate::descrip, date.description}});
        if (!date.rule)
            continue;
        // `triggerdte` repeats the text stored in `fld_name`, which ties the rule to its date, so
        // both must come from the same `LaunchDate`.
        Record& rule = rows.add({{tickler::tremcode1, date.rule->code},
                                 {tickler::tcomments, date.rule->comment},
                                 {tickler::triggerdte, date.field},
                                 {tickler::trig_descr, date.description},
                                 {tickler::enterdate, today}});
        // Slots count from 1. For "SET", slot 1 gets 7 days and "Confirm release was signed", slot
        // 2 gets 21 and "Check on the settlement draft".
        int slot = 1;
        for (const auto& [days, task] : date.rule->tasks) {
            set_fields(rule, {{tickler::tremdate[slot], days}, {tickler::tact[slot], task}});
            ++slot;
        }
    }
}

// Copies the files built into the program as Qt resources, keeping their subfolders. A file
// already there under the same name is replaced.
void copy_shipped_files(const QDir& folder) {
    const QDir shipped(":/data_folder");
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        // The path relative to the resource root is put under the data folder:
        // ":/data_folder/a/b.txt" becomes "a/b.txt" there.
        const QFileInfo target(folder.filePath(shipped.relativeFilePath(source)));
        // The subfolder must exist before the copy. For a file at the top this is the data folder
        // itself, and nothing happens.
        make_folder(in_data_folder(folder, target.path()));
        copy_file(source, in_data_folder(folder, target.filePath()));
    }
}

// `create_table` asks the callback for one row after another until it returns false. `next` is
// captured by reference, so it keeps its place between calls; with no rows, the table is created
// empty.
void write_table(tables::Database& database, const schema::Table& table, const std::deque<Record>& rows) {
    auto next = rows.begin();
    tables::create_table(database, table.name, table.structure, table.tags, [&](Record& row) {
        if (next == rows.end())
            return false;
        row.copy_from(*next++);
        return true;
    });
}

QString given_or_generated(const QString& password, int length) {
    return password.isEmpty() ? random_code(length) : password;
}

} // namespace

// Works in stages: checks, settings and files, rows in memory, then tables. Once any table is
// written, a second run on the same folder is refused.
Installation create_installation(const QString& folder, const InstallationOptions& options) {
    // Before anything is written, so that a refused folder is left as it was, or not made at all.
    tables::require_locks_between_computers(to_path(folder));
    make_folder(folder);
    const QDir data_folder(folder);
    // Only tables directly in the folder count, so a folder with other files in it is accepted.
    if (!data_files(data_folder, folder, {"*.dbf"}).isEmpty())
        throw_file_error(folder, "already holds tables, and was left as it is");

    OfficeSettings office(data_folder);
    Installation login{.user_name = "Office Manager/Supervisor",
                       .user_initials = "OM",
                       .user_password = given_or_generated(options.user_password, 4),
                       .master_password = office.default_master_password(),
                       .telephone_delete_password = given_or_generated(options.telephone_delete_password, 6)};
    // Stored before any row is built, since `set_password` is given `office` for each password.
    office.set(OfficeSetting::hash_cost, options.hash_cost == HashCost::minimal ? "minimal" : "standard");
    office.set(OfficeSetting::default_master_password, login.master_password);
    office.set(OfficeSetting::telephone_delete_password, login.telephone_delete_password);
    // This password and the technician secret are not part of `Installation`, so the caller never
    // receives them.
    office.set(OfficeSetting::pdf_owner_password, random_code(7));
    office.set(OfficeSetting::technician_secret, random_code(32));
    set_marker(data_folder, marker::chklet, true);
    set_marker(data_folder, marker::extra1_index, true);
    copy_shipped_files(data_folder);

    // All rows are gathered before the first table is created, so a failure while building them
    // leaves no table behind.
    NewRows rows;
    const Staff staff{.initials = login.user_initials, .office = "Main Office"};
    add_settings(rows, office);
    add_first_user(rows, login, options.now, office);
    // The same `staff.office` goes to the sample's functions, so the office they are given is one
    // that `offices` lists.
    rows.add({{offices::office_loc, staff.office}});
    add_ticklers(rows, options.now.date());
    add_sample_contacts(rows, staff, options.now.date());
    add_sample_letters(rows);
    add_sample_case(rows, staff, options.now.date());

    // A folder counts as a data folder once it holds `auto`, so that comes last.
    tables::Database database(to_path(folder));
    for (const schema::Table& table : schema::all_tables())
        if (table.name != auto_::table)
            write_table(database, table, rows.of(table.name));
    write_table(database, schema::table(auto_::table), rows.of(auto_::table));
    return login;
}

} // namespace ksw
