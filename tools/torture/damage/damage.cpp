// kestrowe-torture damage: damages one file of a copy of a busy folder at a time, and counts what went
// unsaid.
#include "data/file_names.h"
#include "data/sample/generator.h"
#include "support/driver/office.h"
#include "torture/child.h"
#include "torture/commands.h"
#include "torture/damage/round.h"

#include <QElapsedTimer>

#include <cstdio>
#include <thread>

namespace ksw::tools {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int clients = 300;
constexpr int workload_commits = 40;
/// Another folder, whose journals are copied in: other clients, another day, another workload.
constexpr int clients_elsewhere = 40;
constexpr int commits_elsewhere = 8;
// Both seeds are fixed and stand apart from `--seed`, which varies the damages and not the
// workload that they strike.
constexpr unsigned workload_seed = 1;
constexpr unsigned seed_elsewhere = 2;
/// A round takes tens of milliseconds; a wait for a lock that nobody gives up takes a minute.
constexpr auto patience = 150s;

using Counts = std::array<long long, verdict_names.size()>;

// An empty name leaves the default kinds, a group's name selects that group, and a damage's name
// has to match exactly and then narrows the choice to that one kind. Anything else throws. Sweep
// calls this among its initialisers, before its office is made, so a mistyped name stops the
// command before a folder is built.
Kinds kinds_named(const std::string& kinds) {
    if (kinds.empty())
        return {};
    if (kinds == "in-place" || kinds == "from-elsewhere")
        return {kinds == "in-place" ? Kinds::in_place : Kinds::from_elsewhere};
    for (std::size_t kind = 0; kind < damage_kind_names.size(); ++kind) {
        if (damage_kind_names.at(kind) == kinds)
            return {Kinds::all, static_cast<DamageKind>(kind)};
    }
    throw std::runtime_error("--kinds takes in-place, from-elsewhere or the name of a damage, not " + kinds +
                             ".");
}

/// Of the named rounds whose cures were followed: those that needed none, those that ran each cure (once
/// however often they ran it), and those mended or not.
constexpr std::array<std::string_view, 7> cure_columns{"none",  "reindex", "repair", "backup",
                                                       "whole", "mended",  "worse"};
using CureCounts = std::array<long long, cure_columns.size()>;

// The parent keeps the tallies and the rounds run in children, so that a crash or a hang costs the
// round under way and not the sweep. The two sides talk in lists of words: `work` says them in the
// child, `take_down` reads them in the parent.
class Sweep {
public:
    // Initialisers run in the order in which the members are declared, so `kinds_name_` has to
    // stand before `kinds_`, which is worked out from it. At least one job is kept, since
    // hardware_concurrency may return 0 and `run` divides by the number.
    Sweep(const Arguments& arguments)
        : damages_(number_option(arguments, "--damages", 2000)),
          seed_(static_cast<unsigned>(number_option(arguments, "--seed", 1))),
          jobs_(std::max(1LL, number_option(arguments, "--jobs",
                                            static_cast<long long>(std::thread::hardware_concurrency())))),
          read_checks_(!has_option(arguments, "--without-read-checks")),
          kinds_name_(text_option(arguments, "--kinds")), kinds_(kinds_named(kinds_name_)),
          trace_(has_option(arguments, "--trace")) {
        generate_clients(office_.database, clients, office_.clock.today());
        const fs::path folder = to_path(office_.folder.path());
        // The order counts: the clients first, then the workload over them, and Pristine last,
        // over the folder as the workload left it.
        history_ = std::make_unique<History>(folder, workload_seed, workload_commits);
        {
            testing::Office other;
            generate_clients(other.database, clients_elsewhere, other.clock.today().addYears(-3));
            elsewhere_ = std::make_unique<History>(to_path(other.folder.path()), seed_elsewhere,
                                                   commits_elsewhere, true);
        }
        // One list serves for both folders; `fitting` tells the other folder's versions apart by
        // their `elsewhere` flag.
        std::vector<Version> past = history_->versions();
        past.insert(past.end(), elsewhere_->versions().begin(), elsewhere_->versions().end());
        pristine_ = std::make_unique<Pristine>(folder, std::move(past), history_->texts());
    }

    // Cuts the rounds into adjoining half-open ranges, one for each job: 2000 damages over 3 jobs
    // give 0 to 666, 666 to 1333 and 1333 to 2000. With fewer damages than jobs some ranges are
    // empty and start no child. The vector is filled before the loop, because the lambdas given to
    // the children hold references into it.
    void run() {
        std::vector<Worker> workers;
        for (long long job = 0; job < jobs_; ++job)
            workers.push_back({damages_ * job / jobs_, damages_ * (job + 1) / jobs_});
        for (bool busy = true; busy; std::this_thread::sleep_for(1ms)) {
            busy = false;
            for (Worker& worker : workers) {
                // When a child dies within a round, its worker is left without one but with rounds
                // to go. Another then starts here from `next`, which `finish` has moved past the
                // lost round.
                if (!worker.child && worker.next < worker.end) {
                    worker.child =
                        std::make_unique<Child>([&](const Say& say) { work(worker.next, worker.end, say); });
                }
                if (worker.child)
                    hear(worker);
                // Asked after `hear`, which may have let go of the child. A worker is busy until
                // its child is gone and its range is used up.
                busy = busy || worker.child || worker.next < worker.end;
            }
        }
    }

    // Gives the command's exit status as well: 1 when a round was silent, worse or crashed,
    // otherwise 0. A pair of damage and file that no round met has no row.
    int report(qint64 seconds) const {
        std::printf("%-22s %-8s", "damage", "file");
        for (const std::string_view verdict : verdict_names)
            std::printf(" %11.*s", static_cast<int>(verdict.size()), verdict.data());
        Counts all{};
        for (const auto& [kinds, counts] : counts_) {
            const std::string_view damage = damage_kind_names.at(kinds.first);
            const std::string_view file = file_kind_names.at(kinds.second);
            std::printf("\n%-22.*s %-8.*s", static_cast<int>(damage.size()), damage.data(),
                        static_cast<int>(file.size()), file.data());
            for (std::size_t verdict = 0; verdict < counts.size(); ++verdict) {
                std::printf(" %11lld", counts.at(verdict));
                // The totals are gathered while the rows are printed; the later lines and the exit
                // status rest on them.
                all.at(verdict) += counts.at(verdict);
            }
        }
        std::printf("\n%-31s", "all");
        for (const long long count : all)
            std::printf(" %11lld", count);
        std::printf("\ndamages %lld, seed %u, read checks %s, seconds %lld\n", damages_, seed_,
                    read_checks_ ? "on" : "off", static_cast<long long>(seconds));
        for (std::size_t verdict = 0; verdict < all.size(); ++verdict) {
            const std::string_view name = verdict_names.at(verdict);
            std::printf("%.*s %lld\n", static_cast<int>(name.size()), name.data(), all.at(verdict));
        }
        // The run with the read checks off must show silence in the indexes, where those checks look.
        std::array<long long, file_kind_names.size()> silent_by_file{};
        for (const auto& [kinds, counts] : counts_)
            silent_by_file.at(kinds.second) += counts.at(static_cast<std::size_t>(Verdict::silent));
        std::printf("silent by file:");
        for (std::size_t file = 0; file < silent_by_file.size(); ++file) {
            const std::string_view name = file_kind_names.at(file);
            std::printf("%s %.*s %lld", file == 0 ? "" : ",", static_cast<int>(name.size()), name.data(),
                        silent_by_file.at(file));
        }
        std::printf("\n");
        report_cures();
        const auto failed = all.at(static_cast<std::size_t>(Verdict::silent)) +
                            all.at(static_cast<std::size_t>(Verdict::worse)) +
                            all.at(static_cast<std::size_t>(Verdict::crashed));
        return failed == 0 ? 0 : 1;
    }

private:
    /// For each kind of damage, the named rounds whose cures were run, by cure, and what they mended.
    void report_cures() const {
        std::printf("\n%-22s", "cures after");
        for (const std::string_view column : cure_columns)
            std::printf(" %8.*s", static_cast<int>(column.size()), column.data());
        CureCounts all{};
        const auto line = [](std::string_view name, const CureCounts& counts) {
            std::printf("\n%-22.*s", static_cast<int>(name.size()), name.data());
            for (const long long count : counts)
                std::printf(" %8lld", count);
        };
        // One round can count in several columns, such as reindex, backup and mended, so a row
        // does not add up to its number of rounds; mended and worse together do.
        for (const auto& [kind, counts] : cures_) {
            line(damage_kind_names.at(kind), counts);
            for (std::size_t column = 0; column < counts.size(); ++column)
                all.at(column) += counts.at(column);
        }
        line("all", all);
        std::printf("\n");
    }

    /// In the child: the rounds from `first` on, each announced before it starts.
    void work(long long first, long long end, const Say& say) const {
        for (long long round = first; round < end; ++round) {
            // The seed hangs on the round's number and not on the job that runs it. With `--seed
            // 1`, round 41 gets seed 42, and `--seed 42 --damages 1` repeats it as round 0, given
            // the same kinds and read checks.
            const unsigned seed = seed_ + static_cast<unsigned>(round);
            std::mt19937 random(seed);
            const Damage damage = choose_damage(pristine_->map, pristine_->past, kinds_, random);
            // The parent reads these by position: 1 the round, 2 the damage, 3 the kind of file, 4
            // the description, 5 the seed. A change of order here has to be made in `take_down`,
            // `finish` and `count` too.
            say({"begin", QString::number(round), QString::number(static_cast<int>(damage.kind)),
                 QString::number(static_cast<int>(damage.file.kind)),
                 QString::fromStdString(damage.description()), QString::number(seed)});
            RoundResult result;
            const fs::path folder = to_path(work_.filePath(QString::number(round)));
            // An exception costs this round and not the child, which goes on with the next one.
            try {
                result = try_damage(*pristine_, damage, folder, read_checks_, random);
            } catch (const tables::Error& error) {
                result = {Verdict::crashed,
                          std::string("the engine's error escaped the round: ") + error.what()};
            } catch (const std::exception& error) {
                result = {Verdict::crashed,
                          std::string("an exception that is not the engine's: ") + error.what()};
            }
            fs::remove_all(folder);
            QStringList cures;
            for (const std::string& cure : result.cures)
                cures << QString::fromStdString(cure);
            // By position again: 1 the verdict, 2 the note, 3 the cures with a bar between them, 4
            // whether they mended. The last is empty when no cures were followed, and
            // `count_cures` then leaves the round out.
            say({"end", QString::number(static_cast<int>(result.verdict)),
                 QString::fromStdString(printable(result.note)), cures.join(u'|'),
                 !result.followed ? QString()
                 : result.mended  ? "mended"
                                  : "not mended"});
        }
    }

    struct Worker {
        // Half-open: `next` is the first round not yet counted, and `end` belongs to the next
        // worker.
        long long next, end;
        std::unique_ptr<Child> child{};
        /// The words that began the round under way.
        std::optional<QStringList> begun{};
    };

    // What the child has said is taken down before its end is looked at, so that a round whose
    // verdict has been heard is not counted as crashed.
    void hear(Worker& worker) {
        for (const QStringList& words : worker.child->listen())
            take_down(words, worker);
        if (!worker.child->has_ended()) {
            // The round is not counted yet: a later pass finds the child ended and, by
            // `was_killed`, notes the round as hung.
            if (worker.child->silence() > patience)
                worker.child->kill();
            return;
        }
        // A round begun and never ended is a crash, even when the child reports no mishap of its
        // own.
        if (worker.begun) {
            const QString mishap = worker.child->was_killed() ? "hung" : worker.child->mishap();
            finish(worker, Verdict::crashed, mishap.isEmpty() ? "ended within the round" : mishap);
        }
        worker.child.reset();
    }

    // An "end" or a "fault" is taken only while a round is open. Any other word, or one of these
    // outside a round, throws and stops the whole sweep.
    void take_down(const QStringList& words, Worker& worker) {
        if (words[0] == "begin")
            worker.begun = words;
        else if (words[0] == "end" && worker.begun) {
            // Before `finish`, which forgets the words that began the round and with them its kind
            // of damage.
            count_cures(worker.begun->at(2).toULongLong(), words.value(3), words.value(4));
            finish(worker, static_cast<Verdict>(words[1].toInt()), words[2]);
        } else if (words[0] == "fault" && worker.begun)
            finish(worker, Verdict::crashed, words.value(1));
        else
            throw std::runtime_error("The sweep's child said: " + words.join(' ').toStdString());
    }

    void finish(Worker& worker, Verdict verdict, const QString& note) {
        count(*worker.begun, verdict, note);
        worker.next = (*worker.begun)[1].toLongLong() + 1;
        worker.begun.reset();
    }

    void count_cures(std::size_t kind, const QString& run, const QString& mended) {
        if (mended.isEmpty())
            return;
        CureCounts& counts = cures_[kind];
        const QStringList cures = run.split(u'|', Qt::SkipEmptyParts);
        // Compared by its start, since a cure may carry the name of a table, as in "the backup of
        // auto.dbf".
        const auto ran = [&](const QString& start) {
            return std::any_of(cures.begin(), cures.end(),
                               [&](const QString& cure) { return cure.startsWith(start); });
        };
        // In the order of `cure_columns`. A run of "reindex|the backup of auto.dbf" that mended
        // adds one each to reindex, backup and mended.
        const std::array<bool, cure_columns.size()> counted{
            cures.isEmpty(),  ran("reindex"),     ran("repair"),     ran("the backup"),
            ran("the whole"), mended == "mended", mended != "mended"};
        for (std::size_t column = 0; column < counts.size(); ++column)
            counts.at(column) += counted.at(column) ? 1 : 0;
    }

    /// Tells the first of each kind of damage to each kind of file that went wrong in each way, or with
    /// `--trace` every round.
    void count(const QStringList& begun, Verdict verdict, const QString& note) {
        // Looking the pair up makes its row, filled with zeros, when it is new. The count is
        // raised only at the end, so that zero still means the first of its sort when the message
        // is decided.
        long long& counted =
            counts_[{begun[2].toULongLong(), begun[3].toULongLong()}].at(static_cast<std::size_t>(verdict));
        const bool failed =
            verdict == Verdict::silent || verdict == Verdict::worse || verdict == Verdict::crashed;
        if (trace_ || (failed && counted == 0))
            std::cout << verdict_names.at(static_cast<std::size_t>(verdict)) << ": " << begun[4].toStdString()
                      << " (again: --seed " << begun[5].toStdString() << " --damages 1"
                      << (read_checks_ ? "" : " --without-read-checks")
                      << (kinds_name_.empty() ? "" : " --kinds '" + kinds_name_ + "'")
                      << "): " << note.toStdString() << '\n';
        ++counted;
    }

    const long long damages_;
    const unsigned seed_;
    const long long jobs_;
    const bool read_checks_;
    const std::string kinds_name_;
    const Kinds kinds_;
    const bool trace_;
    testing::Office office_;
    std::unique_ptr<History> history_, elsewhere_;
    std::unique_ptr<Pristine> pristine_;
    /// The rounds' copies; one that a crash leaves behind goes with the rest at the end.
    const QTemporaryDir work_;
    std::map<std::pair<std::size_t, std::size_t>, Counts> counts_;
    std::map<std::size_t, CureCounts> cures_{};
};

} // namespace

// The time includes building the two folders, and is cut to whole seconds.
int torture_damage(const Arguments& arguments) {
    QElapsedTimer time;
    time.start();
    Sweep sweep(arguments);
    sweep.run();
    return sweep.report(time.elapsed() / 1000);
}

} // namespace ksw::tools
