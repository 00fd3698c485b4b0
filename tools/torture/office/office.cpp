// kestrowe-torture office: many desks change the same few clients, while one after another is killed.
#include "support/driver/office.h"
#include "data/sample/dice.h"
#include "mainscreen/commands/client_changes.h"
#include "torture/commands.h"
#include "torture/office/audit.h"
#include "torture/office/clerk.h"
#include "torture/table_faults.h"

#include <QElapsedTimer>

#include <thread>

namespace ksw::tools {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 150s;
constexpr int writes_per_commit = 10;

/// The installed sample would be the one client whom no desk has added.
void delete_sample(testing::Office& office) {
    tables::Database database(office.database.folder());
    SharedTables tables(database);
    tables.openfile(1);
    complete_archive_folder(database);
    if (!delete_current_client(tables))
        throw std::runtime_error("The sample client could not be deleted.");
    for (tables::Cursor& row : tables.expenses)
        row.remove();
    (void)tables.expenses.commit();
}

class WorkingDay {
public:
    // At least one kill is wanted, since start_desk() divides by that number. desks_ starts out as
    // null pointers, which the first round of work() fills.
    explicit WorkingDay(const Arguments& arguments)
        : commits_wanted_(number_option(arguments, "--commits", 20'000)),
          kills_wanted_(std::max(1LL, number_option(arguments, "--kills", 200))),
          seed_(static_cast<int>(number_option(arguments, "--seed", 1))), dice_(seed_),
          desks_(number_option(arguments, "--desks", 16)) {
        delete_sample(office_);
    }

    void work() {
        while ((commits_ < commits_wanted_ || kills_ < kills_wanted_) && errors_.isEmpty()) {
            for (auto& desk : desks_) {
                if (!desk || desk->has_ended())
                    desk = start_desk();
                hear(*desk);
                if (desk->silence() > patience)
                    errors_ << "A desk hung.";
            }
            std::this_thread::sleep_for(10ms);
            // Spreads the kills evenly over the commits: with 20000 commits and 200 kills wanted,
            // the first falls due at commit 100 and the second at 200. Multiplying both sides
            // avoids rounding.
            if (commits_ * kills_wanted_ >= (kills_ + 1) * commits_wanted_) {
                shut_down(*desks_[dice_.between(0, static_cast<int>(desks_.size()) - 1)]);
                ++kills_;
            }
        }
        // The audit needs the desks at rest. No pointer is null here, as the loop above has run at
        // least once.
        for (const auto& desk : desks_)
            shut_down(*desk);
    }

    int report(qint64 seconds) {
        const Audit found = audit(office_.database, changes_);
        const QStringList unsound = table_faults(office_.database);
        const QStringList all = errors_ + found.lost + found.half_saved + found.duplicated + found.misplaced +
                                found.locked + unsound;
        // At most 40 faults are printed, but the counts below and the exit status cover them all.
        for (const QString& fault : all.first(std::min<qsizetype>(all.size(), 40)))
            std::cout << "FAULT: " << fault.toStdString() << '\n';

        std::map<QString, int> done;
        int refused = 0;
        for (const auto& [mark, change] : changes_) {
            // Changes of unknown fate are counted neither as done nor as refused.
            done[change.kind] += change.fate == Change::Fate::done;
            refused += change.fate == Change::Fate::refused;
        }
        for (const auto& [kind, count] : done)
            std::cout << kind.toStdString() << ' ' << count << ", ";
        std::cout << "refused " << refused << "\ndesks " << desks_.size() << ", commits " << commits_
                  << ", kills at random moments " << kills_ << ", more kills within a commit "
                  << kills_in_commit_ << ", seconds " << seconds << "\nlost " << found.lost.size()
                  << ", half saves " << found.half_saved.size() << ", duplicates " << found.duplicated.size()
                  << ", misplaced clients " << found.misplaced.size() << ", bad tags or memos "
                  << unsound.size() << ", locks left " << found.locked.size() << ", errors " << errors_.size()
                  << '\n';
        return all.isEmpty() ? 0 : 1;
    }

private:
    std::unique_ptr<Child> start_desk() {
        // With the defaults this is 10 * 20000 / 200 = 1000, so the fatal write is thrown between
        // 1 and 2010, and lies near 1000 on average.
        const auto usual_writes = static_cast<int>(writes_per_commit * commits_wanted_ / kills_wanted_);
        // The shift number grows with every desk started, so marks of different desks cannot be
        // the same.
        const ClerkShift shift{office_.folder.path(), ++shifts_, seed_, office_.clock.now(),
                               dice_.between(1, 2 * usual_writes + writes_per_commit)};
        return std::make_unique<Child>([shift](const Say& say) { work_shift(shift, say); });
    }

    void take_down(const QStringList& words) {
        if (words[0] == "fault") {
            errors_ << words[1];
        } else if (words[0] == "try") {
            // The fate stays unknown until the answer comes. For a desk killed in between, it
            // stays so for good.
            changes_[words[1]] = {words[2], words[3]};
            // Desks started after this begin a second further on. The clock moves with the
            // attempt, whatever its outcome.
            if (words[2] == "add")
                office_.clock.advance(1s);
        } else {
            changes_[words[1]].fate = words[0] == "done" ? Change::Fate::done : Change::Fate::refused;
            commits_ += words[0] == "done";
        }
    }

    void hear(Child& desk, bool was_killed = false) {
        if (desk.has_ended())
            return;
        for (const QStringList& words : desk.listen())
            take_down(words);
        // A desk found killed without shut_down() has met its own fatal write. The kills that
        // shut_down() makes pass true, so that they are not counted here.
        if (desk.was_killed())
            kills_in_commit_ += !was_killed;
        else if (!desk.mishap().isEmpty())
            errors_ << "A desk " + desk.mishap() + '.';
    }

    void shut_down(Child& desk) {
        // Listening goes on until the desk has ended, because what it said just before the kill
        // still counts: after a missed "try", the audit could meet a stored mark that it does not
        // know.
        for (desk.kill(); !desk.has_ended(); std::this_thread::sleep_for(1ms))
            hear(desk, true);
    }

    const long long commits_wanted_, kills_wanted_;
    const int seed_;
    Dice dice_;
    testing::Office office_;
    // Declared after office_, so that the desks are destroyed before the office whose folder they
    // work in.
    std::vector<std::unique_ptr<Child>> desks_;
    Changes changes_;
    QStringList errors_;
    long long commits_ = 0, kills_ = 0, kills_in_commit_ = 0;
    int shifts_ = 0;
};

} // namespace

int torture_office(const Arguments& arguments) {
    QElapsedTimer time;
    time.start();
    WorkingDay day(arguments);
    day.work();
    return day.report(time.elapsed() / 1000);
}

} // namespace ksw::tools
