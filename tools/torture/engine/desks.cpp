// kestrowe-torture desks: processes commit on the same few rows of one real folder, while some are killed.
#include "platform/tables/maintenance.h"
#include "support/disk/temporary_folder.h"
#include "torture/commands.h"
#include "torture/engine/desk.h"
#include "torture/engine/process.h"

#include <map>
#include <memory>
#include <random>
#include <thread>

namespace ksw::tools {
namespace {

using namespace std::chrono_literals;
using tables::Row;

// The longest that a living desk may say nothing before the run counts it as hung.
constexpr auto patience = 150s;
/// As many as a commit of a desk makes, on average.
constexpr int writes_per_commit = 14;
// Faults beyond this are not printed, but they still count in the totals and in the exit status.
constexpr std::size_t most_faults_shown = 40;

// What a desk said of one change. While the fate is unknown the change may be stored or not, and
// neither is a fault.
struct Change {
    /// The desk was killed before it could say how it went.
    enum class Fate { unknown, done, refused };

    std::string kind, row;
    Fate fate = Fate::unknown;
};
using Fate = Change::Fate;
/// By their marks.
using Changes = std::map<std::string, Change>;

/// One sentence for each fault.
struct Audit {
    std::vector<std::string> lost, half, duplicated, unsound, locked;
};

std::string text(const Row& row, std::string_view field) {
    return std::get<std::string>(row.value(field));
}

// Compares the tables with what the desks said, then looks for leftover locks and verifies both
// tables. It expects every desk to be gone, since a living one could still change rows or hold
// locks.
class Auditor {
public:
    Auditor(tables::Database& database, const Changes& changes) : database_(database), changes_(changes) {}

    /// What cannot be read whole is counted as unsound, and then not compared.
    Audit run() {
        // Each step has its own `try`, so a table that cannot be read does not keep the later
        // steps from running.
        for (const auto step : {&Auditor::compare, &Auditor::check_locks, &Auditor::verify}) {
            try {
                (this->*step)();
            } catch (const tables::Error& error) {
                audit_.unsound.emplace_back(error.what());
            }
        }
        return audit_;
    }

private:
    struct Entry {
        std::string kind, row;
    };

    void compare() {
        // Must come first: it fills `found_` and `changes_of_row_`, from which the other two
        // checks work.
        read_entries();
        check_rows();
        check_changes();
    }

    void read_entries() {
        for (const Row& row : database_.open(entries_table)) {
            const std::string mark = text(row, "mark");
            const Entry entry{text(row, "kind"), text(row, "row")};
            // Counts as it goes, so a mark stored three times gives two faults.
            if (++found_[mark] > 1)
                audit_.duplicated.push_back(mark + " is stored twice");
            if (text(row, "note") != text_of(mark))
                audit_.half.push_back(mark + "'s note is not whole");
            // Notes name no row and must not count towards any row's changes.
            if (!entry.row.empty())
                changes_of_row_[entry.row].push_back(mark);
            // A desk says "try" before it commits, so a stored mark that is missing from the list
            // came from no known change.
            if (const auto said = changes_.find(mark); said == changes_.end())
                audit_.duplicated.push_back(mark + " is stored, but no desk tried it");
            else if (said->second.kind != entry.kind || said->second.row != entry.row)
                audit_.half.push_back(mark + " is stored as another change");
        }
    }

    /// Entries are appended in the order of their commits, so the row's latest change is its last entry.
    void check_rows() {
        for (const Row& row : database_.open(rows_table, "id")) {
            const std::string id = text(row, "id");
            // A row that no entry names gets an empty list here, and is then expected to have a
            // count of 0 and an empty mark and log.
            const std::vector<std::string>& marks = changes_of_row_[id];
            const std::string last = marks.empty() ? "" : marks.back();
            const auto count = std::get<tables::Decimal>(row.value("count")).to_integer();
            // If R2's entries are <1.4> and then <3.2>, its count must be 2, its latest mark <3.2>
            // and its log the text of <3.2>. A change that reached only one of the two tables
            // breaks this.
            if (count != static_cast<std::int64_t>(marks.size()) || text(row, "last") != last ||
                text(row, "log") != (marks.empty() ? "" : text_of(last)))
                audit_.half.push_back(id + "'s count, latest change and log disagree with its entries");
        }
    }

    void check_changes() {
        for (const auto& [mark, change] : changes_) {
            // Gives 0 for a mark that is not stored. Only "done" without an entry and "refused"
            // with one are faults; an unknown fate passes either way.
            const int found = found_[mark];
            const std::string name = change.kind + ' ' + mark;
            if (change.fate == Fate::done && found == 0)
                audit_.lost.push_back(name);
            if (change.fate == Fate::refused && found > 0)
                audit_.duplicated.push_back(name + " was refused, but is stored");
        }
    }

    void check_locks() {
        for (const std::string_view table : {rows_table, entries_table}) {
            // All the desks have ended by now, so a lock that is refused was left behind by one of
            // them.
            if (!database_.open(table).lock_table(0))
                audit_.locked.push_back(std::string(table) + " is still locked");
        }
        try {
            const auto writing = database_.lock_for_writing();
        } catch (const tables::InUse& error) {
            audit_.locked.emplace_back(error.what());
        }
    }

    void verify() {
        for (const std::string_view table : {rows_table, entries_table}) {
            // The namespace is needed, because the member function of the same name would hide the
            // engine's.
            for (const std::string& fault : tables::verify(database_, table))
                audit_.unsound.push_back(std::string(table) + ": " + fault);
        }
    }

    // Both are only referred to, and must outlive the auditor.
    tables::Database& database_;
    const Changes& changes_;
    std::map<std::string, int> found_;
    std::map<std::string, std::vector<std::string>> changes_of_row_;
    Audit audit_;
};

// Keeps a fixed number of desks at work, replaces those that die, kills some itself and notes all
// they say. Call `work` first, then `report`: the audit needs the desks gone and their last words
// taken down.
class Run {
public:
    // At least one kill, because `start_desk` divides by that number, and at least one desk,
    // because `work` picks one by remainder. The desks begin as null pointers, which the first
    // pass of `work` fills.
    explicit Run(const Arguments& arguments)
        : commits_wanted_(number_option(arguments, "--commits", 20'000)),
          kills_wanted_(std::max(1LL, number_option(arguments, "--kills", 200))),
          seed_(static_cast<int>(number_option(arguments, "--seed", 1))),
          ignore_sync_(has_option(arguments, "--ignore-sync")), random_(static_cast<unsigned>(seed_)),
          desks_(std::max(1LL, number_option(arguments, "--desks", 8))) {
        tables::Database database(folder_.path);
        make_desk_tables(database);
    }

    void work() {
        // Both goals must be met, but the first error or damage ends the run early. At least one
        // kill is wanted, so the loop runs at least once and no desk is null afterwards.
        while ((commits_ < commits_wanted_ || kills_ < kills_wanted_) && errors_.empty() && damage_.empty()) {
            for (auto& desk : desks_) {
                // The place is empty on the first pass; later its desk may have died at its fatal
                // write or been shut down.
                if (!desk || desk->has_ended())
                    desk = start_desk();
                hear(*desk);
                if (desk->silence() > patience)
                    errors_.emplace_back("A desk hung.");
            }
            std::this_thread::sleep_for(10ms);
            // Spreads the kills evenly over the commits, multiplying instead of dividing so that
            // nothing is rounded. With 20,000 commits and 200 kills, the first is due at 100
            // commits, the second at 200. One pass makes one kill at most.
            if (commits_ * kills_wanted_ >= (kills_ + 1) * commits_wanted_) {
                // The ended desk stays in its place until the next pass puts a new one there.
                shut_down(*desks_[random_() % desks_.size()]);
                ++kills_;
            }
        }
        // These last kills are not added to `kills_`, which counts only those made during the
        // work.
        for (const auto& desk : desks_)
            shut_down(*desk);
    }

    int report(double seconds) {
        tables::Database database(folder_.path);
        Audit found = Auditor(database, changes_).run();
        // Damage that a desk met is counted with what the audit finds unsound, even if the audit
        // itself does not come upon it.
        found.unsound.insert(found.unsound.begin(), damage_.begin(), damage_.end());
        std::vector<std::string> all = errors_;
        for (const auto* faults :
             {&found.lost, &found.half, &found.duplicated, &found.unsound, &found.locked})
            all.insert(all.end(), faults->begin(), faults->end());
        for (std::size_t shown = 0; shown < std::min(all.size(), most_faults_shown); ++shown)
            std::cout << "FAULT: " << all[shown] << '\n';

        std::map<std::string, int> done;
        int refused = 0;
        for (const auto& [mark, change] : changes_) {
            // Adds 0 or 1, so a kind that was tried but never done is still listed, with 0.
            done[change.kind] += change.fate == Fate::done;
            refused += change.fate == Fate::refused;
        }
        for (const auto& [kind, count] : done)
            std::cout << kind << ' ' << count << ", ";
        std::cout << "refused " << refused << "\ndesks " << desks_.size() << ", commits " << commits_
                  << ", kills at random moments " << kills_ << ", more kills within a commit "
                  << kills_in_commit_ << ", seconds " << static_cast<long long>(seconds)
                  << ", commits a second "
                  << static_cast<long long>(static_cast<double>(commits_) / std::max(seconds, 0.001))
                  << "\nlost " << found.lost.size() << ", half commits " << found.half.size()
                  << ", duplicates " << found.duplicated.size() << ", bad tags or memos "
                  << found.unsound.size() << ", locks left " << found.locked.size() << ", errors "
                  << errors_.size() << '\n';
        return all.empty() ? 0 : 1;
    }

private:
    std::unique_ptr<ChildProcess> start_desk() {
        // With the defaults this is 14 * 20,000 / 200 = 1,400, and the fatal write falls between 1
        // and 2,814, on average after about 100 commits. Adding `writes_per_commit` below keeps
        // the divisor above zero when few commits are wanted.
        const long long usual_writes = writes_per_commit * commits_wanted_ / kills_wanted_;
        const long long fatal_write =
            1 + static_cast<long long>(random_() % (2 * usual_writes + writes_per_commit));
        // Every start takes a new number, also when it replaces a dead desk. Marks contain that
        // number, so reusing one would make two different changes look like one stored twice.
        std::vector<std::string> arguments{"desk",
                                           "--folder",
                                           folder_.path.string(),
                                           "--number",
                                           std::to_string(++shifts_),
                                           "--seed",
                                           std::to_string(seed_),
                                           "--fatal-write",
                                           std::to_string(fatal_write)};
        if (ignore_sync_)
            arguments.emplace_back("--ignore-sync");
        return std::make_unique<ChildProcess>(this_program(), arguments);
    }

    // Sorts one message by its first word. "try" enters the change, and a later "done" or
    // "refused" with the same mark settles it. A message with too few words throws from `at`.
    void take_down(const Words& words) {
        if (words.at(0) == "fault") {
            errors_.push_back(words.at(1));
        } else if (words.at(0) == "damage") {
            damage_.push_back(words.at(1));
        } else if (words.at(0) == "try") {
            // The fate is not given and so starts as unknown, which it remains if the desk dies
            // before it answers.
            changes_[words.at(1)] = {words.at(2), words.at(3)};
        } else {
            changes_[words.at(1)].fate = words[0] == "done" ? Fate::done : Fate::refused;
            // Only accepted commits bring the run nearer to its goal; refused ones do not.
            commits_ += words[0] == "done";
        }
    }

    // Takes down what the desk has said, and judges its end once, on the call that first sees it.
    // `was_killed` means that this process did the killing; a kill without it is counted as the
    // desk's own, at its fatal write.
    void hear(ChildProcess& desk, bool was_killed = false) {
        if (desk.has_ended())
            return;
        for (const Words& words : desk.listen())
            take_down(words);
        if (!desk.has_ended())
            return;
        // A desk ends by itself only after saying its fault.
        if (desk.was_killed())
            kills_in_commit_ += was_killed ? 0 : 1;
        else if (!desk.mishap().empty())
            errors_.push_back("A desk " + desk.mishap() + '.');
    }

    void shut_down(ChildProcess& desk) {
        // Goes on listening after the kill until the desk has ended, so that words already sent
        // are not lost. A missed "done" would leave the fate unknown, and the audit could then not
        // notice that commit as lost.
        for (desk.kill(); !desk.has_ended(); std::this_thread::sleep_for(1ms))
            hear(desk, true);
    }

    const long long commits_wanted_, kills_wanted_;
    const int seed_;
    const bool ignore_sync_;
    std::mt19937 random_;
    // Declared before the desks, so that it is destroyed after them.
    testing::TemporaryFolder folder_;
    std::vector<std::unique_ptr<ChildProcess>> desks_;
    Changes changes_;
    std::vector<std::string> errors_;
    /// What desks found damaged.
    std::vector<std::string> damage_;
    long long commits_ = 0, kills_ = 0, kills_in_commit_ = 0;
    int shifts_ = 0;
};

} // namespace

int torture_desks(const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    Run run(arguments);
    run.work();
    // The time is taken before `report` begins, so the audit does not lower the commits a second.
    return run.report(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The child process's side of a desk. `work_at_desk` never returns, so the last line is reached
// only after an exception has been told to the parent.
int torture_desk(const Arguments& arguments) {
    try {
        work_at_desk({.folder = text_option(arguments, "--folder"),
                      .number = static_cast<int>(number_option(arguments, "--number", 0)),
                      .seed = static_cast<int>(number_option(arguments, "--seed", 1)),
                      .fatal_write = number_option(arguments, "--fatal-write", 0),
                      .ignores_sync = has_option(arguments, "--ignore-sync")});
    } catch (const std::exception& error) {
        // As the engine words what it finds damaged.
        const bool damage = std::string_view(error.what()).find(" is damaged: ") != std::string_view::npos;
        // The first word decides where the parent counts it: "damage" among the bad tags or memos,
        // "fault" among the errors. Either one ends the run.
        tell_parent({damage ? "damage" : "fault", error.what()});
    }
    return 0;
}

} // namespace ksw::tools
