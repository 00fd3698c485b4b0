// Ticking groups of tables and working through them. One table's failure does not stop the others.
#include "admin/maintenance/reindex_screen.h"

#include "admin/maintenance/closed_tables.h"
#include "data/fault_text.h"
#include "data/reindex.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Shows a check box for each group of tables, ticked at first, and works through the ticked ones
// on Proceed. The work is handed to end_run_after(), which closes the shared tables before it and
// ends the run after it, so proceed() does not return. process() takes a group only when
// nobody_uses() finds no table of it in use. Both add what goes wrong to faults_, which decides
// whether a group shows DONE and which message ends the run.
class ReindexScreen {
public:
    ReindexScreen(App& app, const ReindexVariant& variant)
        : app_(app), variant_(variant), states_(variant.groups.size()) {}

    void run() {
        std::vector<Items> lines;
        for (std::size_t index = 0; index < states_.size(); ++index) {
            const QString number = QString::number(index + 1);
            // The boxes are bound to the elements of states_, which is sized in the constructor
            // and must not grow afterwards, or they would refer to memory that has moved.
            lines.push_back(
                {check_box(variant_.groups[index].caption, states_[index].ticked).named("xd" + number),
                 text(states_[index].done, 6).display_only().called("done" + number)});
        }
        screen_.run(Column{variant_.explanation, panel(Matrix(lines)),
                           Buttons{button("&Proceed", [this] { proceed(); }),
                                   button("&Cancel", screen_.closer()).on_escape()}});
    }

private:
    struct GroupState {
        bool ticked = true;
        QString done;
    };

    [[noreturn]] void proceed() {
        // Stays false if the work is broken off by an exception. The farewell runs even then, and
        // an empty faults_ alone would make it look like a success.
        bool finished = false;
        const auto work = [&] {
            // One window for the whole run, so that the screen is served from its start to its end, short
            // groups included.
            Progress progress(app_.ui, "Processing Records\n**Please Wait**");
            const tables::Progress step = [&](std::int64_t done, std::int64_t total) {
                progress.step(done, total);
            };
            for (std::size_t index = 0; index < states_.size(); ++index) {
                if (states_[index].ticked && process(variant_.groups[index], step))
                    states_[index].done = "DONE";
                // Redrawn after each group, so that its DONE can be seen while the next group is
                // still being worked on.
                screen_.refresh();
                screen_.repaint();
            }
            finished = true;
        };
        end_run_after(app_, work, [&] {
            if (finished && faults_.isEmpty())
                return variant_.closing_notice();
            tell_status(app_,
                        "Re-Indexing has NOT been completed. These tables were left as they were:\n\n" +
                            faults_.join('\n') + "\n\nThe program will now EXIT.",
                        Icon::stop);
        });
    }

    /// So that beside a second user nothing is changed, not even the tables that are closed at that desk.
    bool nobody_uses(const ReindexGroup& group) {
        // faults_ runs on through all groups, so success is judged by growth: with two faults from
        // earlier groups, this one is free if there are still two at the end.
        const qsizetype earlier_faults = faults_.size();
        for (const ReindexJob& job : group.jobs) {
            try {
                // The cursor is a temporary and is let go at once; opening it merely tests whether
                // exclusive use can be had.
                app_.database.open(job.table, {}, tables::Access::exclusive);
            } catch (const tables::InUse& error) {
                // The loop goes on after a table in use, so that the closing message names each of
                // them and not just the first.
                faults_ << error.what();
            } catch (const tables::Error&) {
                // A missing table or a damaged index is the job's to deal with.
            }
        }
        return faults_.size() == earlier_faults;
    }

    bool process(const ReindexGroup& group, const tables::Progress& step) {
        // One table in use holds back the whole group, before any job of it has begun.
        if (!nobody_uses(group))
            return false;
        const qsizetype earlier_faults = faults_.size();
        for (const ReindexJob& job : group.jobs) {
            try {
                // An absent optional table is passed over without a fault, so its group can still
                // show DONE.
                if (job.optional && !app_.database.exists(job.table))
                    continue;
                if (job.work)
                    job.work(app_, step);
                else
                    pack_and_reindex(app_.database, job.table, step);
            } catch (const tables::Error& error) {
                // Blank lines inside a message are closed up, because the faults are later joined
                // with one line break between them. Catching inside the loop lets the remaining
                // jobs of the group run.
                faults_ << fault_text(error).replace("\n\n", " ");
            }
        }
        return !group.jobs.empty() && faults_.size() == earlier_faults;
    }

    App& app_;
    const ReindexVariant& variant_;
    std::vector<GroupState> states_;
    QStringList faults_;
    // Initialised from app_ and variant_, so it has to stay below them.
    Screen screen_{app_.ui, {.name = variant_.name, .title = "RE-INDEXING", .frame = Frame::no_close_box}};
};

} // namespace

void run_reindex_screen(App& app, const ReindexVariant& variant) {
    if (may_close_tables(app))
        ReindexScreen(app, variant).run();
}

} // namespace ksw
