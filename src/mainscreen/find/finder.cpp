// A witness or defendant whose client the status filter hides leaves no current client; Find Client's last
// check deals with that.
#include "mainscreen/find/finder.h"

#include "data/schema/auto.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "mainscreen/find/search.h"
#include "mainscreen/records/client_rows.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw::finder {
namespace {

using namespace forms;

// Only shows the message. Used alone, for entries that cannot be searched, it leaves the user on
// the client who was current before.
void refuse(App& app, const QString& message) {
    tell(app.ui, message, Icon::none, "KESTROWE");
}

// Used after a search that ran and failed: besides the message, it moves `auto` to its first row.
void not_found(App& app, const QString& message) {
    refuse(app, message);
    app.tables.auto_.first();
}

// Takes the record number that a search returned, where 0 stands for no hit. `what` completes the
// message: "Claim Number" gives "Specfied Claim Number Not Found...". The claim number is copied
// only once `auto` is on the client found.
void go_to_found(App& app, RecordNumber client, const QString& what) {
    if (!app.tables.auto_.go(client))
        return not_found(app, "Specfied " + what + " Not Found...");
    copy_older_claim_number(app.tables);
}

/// The client of the line that is highlighted when the window closes; nothing for an empty list.
std::optional<QString> pick(App& app, const Window& window, std::vector<ListColumn> columns,
                            const std::vector<Match>& matches) {
    std::vector<QStringList> lines;
    lines.reserve(matches.size());
    for (const Match& match : matches)
        lines.push_back(match.cells);
    int line = 1;
    Screen screen(app.ui, window);
    screen.run(List(line, std::move(columns), [&] { return lines; }).lines(12).on_choose(screen.closer()));
    if (matches.empty())
        return {};
    return matches.at(static_cast<std::size_t>(line - 1)).client_id;
}

// A name can fit many defendants, so the user picks from a list. A claim number or car license
// takes the first row that begins with the entry. Nothing is returned for an empty list, for a
// failed seek, or for a row found by claim number whose driver is blank; a row found by license is
// accepted even then.
std::optional<QString> client_of_defendant(App& app, const Text& field, const QString& beginning) {
    if (field == defends::driver) {
        return pick(app, {"defendant_list", "Click on Exact Desired Defendant, Click X to close window."},
                    {{"Defendant Name", 26}, {"Age", 5}, {"Driver License", 16}, {"Address", 30}},
                    defendants_named(app.tables, beginning,
                                     {defends::driver, defends::drage, defends::drlicnum, defends::dradd}));
    }
    const std::optional<Record> defendant = find_defendant(app.tables, field, beginning);
    // A car may be known before its driver is.
    if (!defendant || (field == defends::claimnum && is_blank(*defendant, defends::driver)))
        return {};
    return (*defendant)[defends::client_id];
}

} // namespace

void by_name(App& app, const QString& last, const QString& first, const QString& middle) {
    go_to_found(app, find_by_name(app.tables.auto_, last, first, middle), "Client");
}

void by_value(App& app, const Text& field, const QString& value, const QString& what) {
    go_to_found(app, find_by_value(app.tables.auto_, field, value), what);
}

void by_accident_date(App& app, QDate day) {
    // An unfilled `QDate` compares lower than a valid one, so this test catches an empty box as
    // well as early dates. 10 January 2001 is refused and 11 January 2001 is searched. The current
    // client stays as it was.
    if (day < QDate(2001, 1, 11))
        return refuse(app, "You Have Not Entered A Valid Date For Me To Search, Process Aborted!");
    const auto client_id =
        pick(app, {"accident_date_list", "Click on Desired Client, Click X to close window."},
             {{"Accident Date", 13},
              {"Client First Name", 16},
              {"Last Name", 17},
              {"Case Number", 13},
              {"Statute", 11}},
             clients_with_accident_on(
                 app.tables.auto_, day,
                 {auto_::accdate, auto_::clifname, auto_::clilname, auto_::casenum, auto_::statute}));
    // Empty only when no client has that date, because closing a list that has lines picks the
    // highlighted one.
    if (!client_id)
        return not_found(app, "Specfied client Not Found...");
    go_to_client(app.tables.auto_, *client_id);
}

void by_witness(App& app, const WitnessEntries& entries) {
    const auto witness = find_witness(app.tables, entries.last, entries.first, entries.find_pass_dob);
    // A row without a last name counts as no hit, even though the seek landed on it.
    if (!witness || is_blank(*witness, pass::passlname))
        return not_found(app, passenger_not_found);
    tell_status(
        app, "Name Found In Non Client Passenger File. We Must However Present You With The Driver's File.");
    go_to_client(app.tables.auto_, (*witness)[pass::client_id]);
}

void by_defendant(App& app, const Text& field, const QString& beginning) {
    // An empty beginning fits any name, so the name search would list all defendants who have a
    // client. Entries of blanks alone are refused for the same reason, and the current client
    // stays as it was.
    if (beginning.trimmed().isEmpty())
        return refuse(app, "You Have Not Entered Anything For Me To Search, Process Aborted!");
    const std::optional<QString> client_id = client_of_defendant(app, field, beginning);
    if (!client_id)
        return not_found(
            app, "Specfied Defendant Not Found...Try To Obtain Info. On Driver and Locate In That Manner.");
    tell(app.ui, "Name Found In Defendant File. We Must However Present You With The Driver's File.");
    go_to_client(app.tables.auto_, *client_id);
}

} // namespace ksw::finder
