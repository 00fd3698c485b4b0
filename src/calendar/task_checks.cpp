// The two screens that look after the task table: duplicate statute tasks, and tasks of clients who are gone.
#include "calendar/calendar.h"
#include "calendar/tasks/upkeep.h"
#include "data/client.h"
#include "data/schema/notes.h"
#include "platform/forms/kit.h"
#include "platform/forms/listing.h"
#include "platform/forms/progress.h"
#include "platform/reportwriter/printer.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

#include <QLabel>

namespace ksw {
namespace {

using namespace forms;

QString blanks(int count) {
    return {count, ' '};
}

// Padding to ten characters keeps the columns behind the date in line when its text is shorter.
QString due_text(const Row& task) {
    return padded(date_text(task[notes::notedate]), 10);
}

// Fixed columns, to be shown in a fixed-pitch font. With a client id of width w, the date starts
// at w + 4 and the task text at w + 34, which is 4 blanks, 10 for the date and 20 blanks.
// column_heading() is spaced to suit, so a change here needs one there.
QString listing_line(const Row& task, const QString& ending) {
    return padded(task[notes::client_id], notes::client_id.width) + blanks(4) + due_text(task) + blanks(20) +
           padded(task[notes::line], notes::line.width) + ending;
}

// A null client is expected here and marks a task whose client was not found.
QString name_or_stars(const Row* client, int stars) {
    return client ? full_name(*client) : QString(stars, '*') + "  Client Not Found ";
}

/// Visits, in the order of the clients' keys, the tasks that `wanted` picks, each with its client if it has
/// one.
void scan_tasks(App& app, const tables::Filter& wanted,
                const std::function<void(const Row&, const Row*)>& visit) {
    Progress progress(app.ui, "Scanning the tasks...");
    ClientLookup clients(app.tables);
    // This order puts the tasks of one client next to each other, on which the saving of lookups
    // below depends.
    tables::Cursor tasks = app.database.open(notes::table, "client_id");
    // Unset and not empty at the start, so that the first task is looked up even if its client id
    // is an empty string.
    std::optional<QString> looked_up;
    const Row* client = nullptr;
    const auto look_at = [&](const Row& task) {
        // Tested before the lookup, so a task that is not wanted costs none.
        if (!wanted(task))
            return;
        // exchange() stores the new key and hands back the previous one, so a lookup takes place
        // when the two differ. Tasks of clients A, A, B need two lookups for three visits. A
        // client that was not found stays null for the rest of its tasks as well.
        if (const QString key = task[notes::client_id]; std::exchange(looked_up, key) != key)
            client = clients.client_of(task);
        visit(task, client);
    };
    visit_in_batches(tasks, look_at, std::bind_front(&Progress::step, &progress));
}

QString named_line(const Row& task, const Row* client) {
    return listing_line(task, blanks(5) + name_or_stars(client, 14));
}

// The same findings in two layouts. Each duplicate adds one line to both lists, so they agree in
// length and order.
struct Duplicates {
    QStringList shown;
    QStringList printed;
};

Duplicates find_duplicate_statutes(App& app) {
    Duplicates found;
    scan_tasks(app, second_statute_task(), [&](const Row& task, const Row* client) {
        found.shown << named_line(task, client);
        found.printed << blanks(9) + due_text(task) + "       Statute Of Limitation       " +
                             name_or_stars(client, 19);
    });
    return found;
}

// Scans again instead of printing what is on the screen, because the printed lines are laid out
// differently and the tasks may have changed meanwhile. `shown` is replaced from the same scan, so
// that screen and paper agree.
void print_duplicates(App& app, QStringList& shown) {
    const Duplicates found = find_duplicate_statutes(app);
    shown = found.shown;
    tell_status(app, "Updating window complete. Click OK to proceed to Printing");
    const auto empty = [](int lines) { return QStringList(lines, QString()); };
    QStringList lines;
    lines << empty(7) << "    Check for Duplicate Statutes" << empty(3)
          << "    When duplicates are found, you will need to review the specific case(s) and " << empty(1)
          << "    remove the duplicate entries manually from your 'Things To Do List'." << empty(3)
          << "    This task is important and a supervisor should be involved in the decision(s). " << empty(5)
          << "        Statute Date         Description Text           Client" << empty(1) << found.printed;
    // Without a successful print there is no message; the list on the screen has been renewed all
    // the same.
    if (!print_lines(app, lines, {.dialog = true}))
        return;
    // Flushed before the user is told that the report has been sent.
    app.printer.flush();
    tell_sent_to_printer(app);
}

// Takes in tasks with and without a client. Orphans stand out by the stars that named_line() puts
// in place of the name.
QStringList list_every_task(App& app) {
    QStringList lines;
    scan_tasks(
        app, [](const Row&) { return true; },
        [&](const Row& task, const Row* client) { lines << named_line(task, client); });
    return lines;
}

// Does its own search, so it does not depend on "Proceed with Scan" having been pressed.
void delete_orphans(App& app, QStringList& shown) {
    // Comes before the question, as the removal works on these same tables and would look for the
    // tasks' clients among the archived cases.
    if (app.tables.using_closed_dir())
        return tell_status(
            app, "Orphaned tasks cannot be removed while the archived cases are shown. Process Aborted!",
            Icon::stop);
    if (!ask(app.ui, "Are You Sure You Want To Delete Your Orphaned Records?", "Delete Orphaned Records"))
        return;
    // The old listing goes as soon as the user has agreed. If the removal fails, the window stays
    // empty and does not show lines that may no longer be true.
    shown.clear();
    // Gathered apart from `shown`, which takes the lines over once the removal has succeeded.
    QStringList removed;
    const auto list = [&](const Row& task) {
        removed << listing_line(task, blanks(3) + "Record Removed from List");
    };
    const auto remove = [&](const tables::KeepGoing& keep_going) {
        return remove_orphaned_tasks(app.tables, list, keep_going);
    };
    if (!done(app.ui, showing_progress(app.ui, "Scanning the tasks...", Progress::Cancel::no, remove)))
        return;
    shown = removed;
    // The number is that of the lines gathered during the removal, set right-aligned in ten
    // places: 3 becomes nine blanks and a 3.
    tell(app.ui, QString("Number of Orphaned Records Deleted = %1").arg(removed.size(), 10));
}

// One label spaced with blanks, which holds its columns because its font has a fixed pitch like
// the listing. It is returned without a parent, so ownership passes to the caller.
QWidget* column_heading(Form&) {
    auto* heading =
        new QLabel("Client Id                      Date                                     Description"
                   "                                               Client Name");
    QFont font = fixed_pitch(heading->font());
    font.setBold(true);
    // At this size the words stand over their columns in the listing.
    font.setPixelSize(10);
    heading->setFont(font);
    heading->setIndent(4);
    return heading;
}

// What differs between the two check screens. The commands leave out Exit, which needs the Screen
// and is added by run_check_screen().
struct CheckScreen {
    QString name, title;
    QStringList explanations;
    Items commands;
};

// `shown` must be the very list that the commands change, since the listing is given that
// reference and no later copy.
void run_check_screen(App& app, const CheckScreen& check, const QStringList& shown) {
    Screen screen(app.ui, {check.name, " ", {1070, 520}, Frame::no_close_box});
    Items parts{heading(check.title)};
    for (const QString& explanation : check.explanations)
        parts.push_back(label(explanation).wrapped());
    // Copied because `check` is const and the Exit button has to be appended.
    Items commands = check.commands;
    commands.push_back(button("Exit", screen.closer()));
    parts.insert(parts.end(), {custom(column_heading), listing("listing", shown), Buttons(commands)});
    screen.run(Column(parts));
}

} // namespace

void v_chk4dupestats(App& app) {
    // Declared out here because the buttons fill it through references while the screen runs.
    QStringList shown;
    run_check_screen(
        app,
        {"v_chk4dupestats",
         "Check for Duplicate Statutes",
         {"Your \"Things To Do List\" can be populated with Duplicates of your Statutes of Limitations for a "
          "singular client.  This is obviously a condition you want to be aware of and correct.",
          "Under normal use this condition should not occur. However these duplicates can be forced into the "
          "system when one or more people alter one of the elements that affect Statutes.",
          "Data elements that can create this condition are items like ; changing accident date,  changing "
          "government status and changing date of letter of rejection. ",
          "When duplicates are found, you will need to review the specific case(s) and remove the duplicate "
          "entries manually from your \"Things To Do List\".  This task is important and a supervisor should "
          "be involved in the decision(s). "},
         {button("Proceed with Report", [&] { shown = find_duplicate_statutes(app).shown; }),
          button("Print", [&] { print_duplicates(app, shown); }).icon("printer")}},
        shown);
}

void v_del_orphan_notes(App& app) {
    // Filled by either button: the scan puts in the whole task list, the deletion replaces it with
    // the removed tasks.
    QStringList shown;
    run_check_screen(
        app,
        {"v_del_orphan_notes",
         "Check & Remove Orphaned Tasks",
         {"Your \"Things To Do List\" can get populated with tasks that are no longer valid.  This is "
          "obviously a condition you want to be aware of and correct.",
          "These 'extra' tasks may occur even under normal use.  These 'ORPHANED' calendar entries can "
          "remain in the system when one or more clients are deleted from your files.",
          "This procedure will scan all of your tasks from your \"Things To Do List\".  It will then list "
          "the orphaned notes.  You'll have an opportunity to remove them. This task is important and a "
          "supervisor should be involved in the decision(s). "},
         {button("Proceed with Scan", [&] { shown = list_every_task(app); }),
          button("Delete Orphaned Records", [&] { delete_orphans(app, shown); })}},
        shown);
}

} // namespace ksw
