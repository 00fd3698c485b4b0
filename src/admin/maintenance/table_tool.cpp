// From the access code through the table and its order to the browse window.
#include "admin/maintenance/table_tool.h"

#include "admin/admin.h"
#include "admin/maintenance/closed_tables.h"
#include "data/file_names.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "platform/tables/maintenance.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Leads from an access code to a picked table and on to work on it with the shared tables closed.
// The list and the pre-check button stay disabled until check_code() accepts the code. repair()
// then tests for other users while the run can still go on, and hands over to end_run_after(),
// from which there is no return. Inside it, work_on() opens the table exclusively, asks for an
// order, changes the structure if wanted, and ends in the browse window.
constexpr qsizetype most_tags_listed = 20;

QStringList tag_names(const tables::Cursor& table) {
    QStringList names;
    for (const tables::TagSpec& tag : table.tags())
        names << QString::fromStdString(tag.name);
    // Tags after the twentieth are left out here, so they can be neither picked nor set as the
    // order.
    return names.mid(0, most_tags_listed);
}

class TableTool {
public:
    TableTool(App& app, const TableToolVariant& variant)
        : app_(app), variant_(variant), dbf_files_(data_files(app.folder, app.folder.path(), {"*.dbf"})) {}

    void run() {
        const Condition accepted = [this] { return accepted_; };
        // Found by the name that the password box is given below, so the two have to stay the
        // same.
        screen_.on_open([this] { screen_.focus("mexpertpass"); });
        screen_.run(Column{
            heading("WARNING!").color(colors::alert).centered(),
            label("This section should be used only when\nyou have a qualified technician on the\nphone.\n\n"
                  "Do NOT attempt to use alone.\n\nA Password WILL be required.")
                .centered(),
            Buttons{"Enter Password", text(mexpertpass_, 3)
                                          .upper()
                                          .secret()
                                          .width(5)
                                          .named("mexpertpass")
                                          .on_leave([this] { return check_code(); })
                                          .enabled_when([this] { return !accepted_; })},
            List(picked_, dbf_files_)
                .lines(9)
                .on_choose([this] { repair(); })
                .called("Tables")
                .enabled_when(accepted),
            Buttons{variant_.offers_pre_check
                        ? button("Zap and Append", [this] { v_zap_append(app_); }).enabled_when(accepted)
                        : Item(),
                    button("&Done", screen_.closer())}});
    }

private:
    bool check_code() {
        // The day's date goes into the check, so acceptance of a code can depend on when it is
        // typed.
        accepted_ = app_.office.is_access_code(mexpertpass_, app_.clock.today());
        if (!accepted_) {
            fox_alert1(app_, "INVALID PASSWORD... PROCESS ABORTED!");
            // A wrong code closes the screen, so there is no second try without opening it again.
            screen_.close();
        }
        return true;
    }

    void repair() {
        // Lines count from 1, so a line must have been picked. The last four characters are the
        // extension: auto2.dbf becomes auto2.
        const std::string table = dbf_files_[picked_ - 1].chopped(4).toStdString();
        // The test has to come first, because end_run_after() ends the program even when the work
        // in it fails.
        if (nobody_else_uses(table))
            end_run_after(
                app_, [&] { work_on(table); }, variant_.closing_notice);
    }

    /// Beside a second user the repair could not be done, so the run goes on as it was. The desk's own
    /// handles do not stand in the way.
    bool nobody_else_uses(const std::string& table) {
        try {
            // Opened only to see whether it can be; the temporary cursor is gone before work_on()
            // opens the table again.
            app_.database.open(table, {}, tables::Access::exclusive);
        } catch (const tables::InUse& error) {
            tell_status(app_,
                        QString::fromUtf8(error.what()) +
                            "\n\nNothing has been changed. Try again once the other users have left the "
                            "program.",
                        Icon::stop);
            return false;
        } catch (const tables::Error&) {
            // A damaged table is the repair's to report.
        }
        return true;
    }

    void work_on(const std::string& name) {
        tables::Cursor table = app_.database.open(name, {}, tables::Access::exclusive);
        // Asked before the structure is changed, and kept as a name because the cursor may be
        // replaced below.
        const QString order = pick_tag(tag_names(table));
        if (variant_.wants_structure_change()) {
            // Empty when the editor is cancelled or nothing was changed; the cursor then stays
            // open and the table is not rebuilt.
            if (const auto structure =
                    edit_structure(app_, QString::fromStdString(name), table.structure())) {
                // Gives up the exclusive hold, which would otherwise stand in the way of
                // change_structure(), since that gets the table by name and not this cursor.
                table = {};
                // A change that fails has left the table as it was, and that can still be browsed.
                app_.ui.run([&] {
                    Progress progress(app_.ui, "Changing the structure");
                    tables::change_structure(
                        app_.database, name, *structure,
                        [&](std::int64_t done, std::int64_t total) { progress.step(done, total); });
                });
                // Opened again whether or not the change succeeded, because the cursor was emptied
                // above and browsing needs one.
                table = app_.database.open(name, {}, tables::Access::exclusive);
            }
        }
        // Looked up afresh, since the chosen tag may not have survived the change of structure.
        // Without a pick the name is empty and the stored order stays.
        if (tag_names(table).contains(order))
            table.set_order(order.toStdString());
        // Goes to the first row in the order just set, so that browsing starts at the top.
        table.first();
        browse_table(app_, table);
    }

    /// Nothing when the list is closed without a pick: the rows then show in their stored order.
    QString pick_tag(const QStringList& mytags) {
        QString picked;
        // A table without tags has nothing to choose from, so no list is shown.
        if (mytags.isEmpty())
            return picked;
        int line = 1;
        Screen list(app_.ui, {variant_.name + "_tags", "Order"});
        const auto take = [&] {
            // Serves both a choice in the list and the OK button. A line out of range gives an
            // empty string here, which counts as no pick.
            picked = mytags.value(line - 1);
            list.close();
        };
        list.run(
            Column{List(line, mytags).lines(8).on_choose(take).called("Tags"), Buttons{button("OK", take)}});
        return picked;
    }

    App& app_;
    // Held by reference, so the variant has to outlive the tool. The temporary that v_expert()
    // passes lives until run_table_tool() returns, which is long enough.
    const TableToolVariant& variant_;
    QStringList dbf_files_;
    QString mexpertpass_;
    int picked_ = 0;
    bool accepted_ = false;
    Screen screen_{app_.ui, {.name = variant_.name, .frame = Frame::no_close_box}};
};

} // namespace

void run_table_tool(App& app, const TableToolVariant& variant) {
    // Checked before the tool is built, so nothing is shown beyond the refusal while edits are
    // open.
    if (may_close_tables(app))
        TableTool(app, variant).run();
}

void v_expert(App& app) {
    run_table_tool(
        app, {.name = "v_expert",
              .offers_pre_check = true,
              .wants_structure_change =
                  [&app] {
                      // Not asked when the screen opens but from work_on(), after the order has
                      // been picked and with the shared tables already closed.
                      return ask(app.ui, "Do You Need To Make Permanent Changes To The Database Structure?",
                                 "Expert Help");
                  },
              .closing_notice =
                  [&app] { tell(app.ui, "The Program Will Now Shut Down! Restart In The Normal Manner."); }});
}

} // namespace ksw
