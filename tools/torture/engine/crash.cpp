// kestrowe-torture crash: cuts a workload at every write and sync, and fails each of its calls once.
#include "support/disk/simulated_disk.h"
#include "torture/commands.h"
#include "torture/engine/workload.h"

#include <algorithm>

namespace ksw::tools {
namespace {

using testing::SimulatedDisk;
using Call = SimulatedDisk::Call;

// Each fault point gets this many trials, because every trial draws afresh from the random numbers
// given to `cut_power`.
constexpr int power_cuts_per_point = 3;
// Limits only the lines printed; every loss is still counted.
constexpr std::int64_t most_complaints = 10;

// One object is shared by all rounds. `judge` puts each bad state under one of the last three, so
// their sum counts every bad state once.
struct Figures {
    std::int64_t cuts = 0;
    std::int64_t recovery_cuts = 0;
    std::int64_t failures = 0;
    std::int64_t lost = 0;
    std::int64_t half = 0;
    std::int64_t bad_tags = 0;

    std::int64_t losses() const { return lost + half + bad_tags; }
};

// Opens a new database on the disk, so the answer is what the next user would find there, not what
// an already open one remembers.
FolderState state_of(SimulatedDisk& disk) {
    tables::Database user("data", disk);
    return examine(user);
}

// Runs one workload twice: first on a disk that does not fail, to learn the contents after each
// step, then on one where every step is disturbed and what is left is compared with those
// contents.
class Round {
public:
    // Afterwards `states_[n]` holds the contents after n steps, so there is one more state than
    // steps, and `states_[0]` is the folder before any work.
    Round(unsigned seed, bool ignore_sync, Figures& figures)
        : steps_(make_workload(seed)), random_(seed), ignore_sync_(ignore_sync), figures_(figures) {
        SimulatedDisk disk;
        tables::Database user("data", disk);
        states_.push_back(state_of(disk).contents);
        for (const WorkStep& step : steps_) {
            step.run(user, once);
            states_.push_back(state_of(disk).contents);
        }
    }

    void run() {
        SimulatedDisk disk;
        disk.ignores_sync = ignore_sync_;
        tables::Database user("data", disk);
        for (step_ = 0; step_ < steps_.size(); ++step_) {
            // Fails call 0, then call 1 and so on, each on its own copy of the disk. A step that
            // makes 3 calls ends the loop at call 3, which it never reaches.
            for (std::int64_t call = 0; fail_one_call(disk, call);)
                ++call;
            // Answering false lets the call go on, so the step itself completes; the cuts are
            // tried on copies taken at this moment.
            disk.fails = [&](Call call) {
                if (call == Call::change || call == Call::sync)
                    cut(disk);
                return false;
            };
            steps_[step_].run(user, once);
            disk.fails = {};
            // The step has returned and so is acknowledged: from here only the state after it will
            // do.
            judge_power_cuts(disk, step_ + 1, step_ + 1);
        }
    }

private:
    static void once(const std::function<void()>& action) { action(); }

    /// The program is killed, and the power goes then or while the next user is finishing its work.
    void cut(const SimulatedDisk& disk) {
        ++figures_.cuts;
        // In the middle of a step, the state before it and the state after it are both right.
        judge_power_cuts(disk, step_, step_ + 1);
        SimulatedDisk killed(disk);
        killed.fails = [&](Call call) {
            if (call == Call::sync) {
                ++figures_.recovery_cuts;
                judge_power_cuts(killed, step_, step_ + 1);
            }
            return false;
        };
        judge(state_of(killed), step_, step_ + 1);
    }

    /// False when the step makes no such call. A step that reports a failure must have changed nothing,
    /// and must succeed when it is tried again.
    bool fail_one_call(const SimulatedDisk& start, std::int64_t call) {
        SimulatedDisk disk(start);
        std::int64_t calls = 0;
        // Counts every call but fails just one, so the same action can succeed when it is
        // repeated.
        disk.fails = [&](Call) { return calls++ == call; };
        tables::Database user("data", disk);
        // Handed to the step too, so that each action within it is tried again by itself; the
        // outer use catches what escapes from the step outside such an action.
        const Attempt twice = [&](const std::function<void()>& action) {
            try {
                action();
            } catch (const tables::Error&) {
                judge_power_cuts(disk, step_, step_);
                judge(examine(user), step_, step_);
                action();
            }
        };
        twice([&] { steps_[step_].run(user, twice); });
        // The step ended before the chosen call came, so nothing failed and there is nothing to
        // count.
        if (calls <= call)
            return false;
        ++figures_.failures;
        judge_power_cuts(disk, step_ + 1, step_ + 1, 1);
        judge(examine(user), step_ + 1, step_ + 1);
        return true;
    }

    void judge_power_cuts(const SimulatedDisk& disk, std::size_t least, std::size_t most,
                          int count = power_cuts_per_point) {
        for (; count > 0; --count) {
            // A new copy for each trial, so that one power cut does not add to the one before.
            SimulatedDisk remains(disk);
            remains.cut_power(random_);
            judge(state_of(remains), least, most);
        }
    }

    /// The folder must be as it was after `least` or `most` steps.
    void judge(const FolderState& found, std::size_t least, std::size_t most) {
        if (found.faults.empty() && (found.contents == states_[least] || found.contents == states_[most]))
            return;
        const auto acknowledged = states_.begin() + static_cast<std::ptrdiff_t>(least);
        // Looks only at the states before `least`. With `least` at 3, a match with state 0, 1 or 2
        // means that acknowledged steps are gone; contents that match none of them count as half a
        // commit. Faults in the folder take precedence over both.
        const bool older = std::find(states_.begin(), acknowledged, found.contents) != acknowledged;
        ++(!found.faults.empty() ? figures_.bad_tags : older ? figures_.lost : figures_.half);
        if (figures_.losses() <= most_complaints)
            std::cout << "step " << step_ << " (" << steps_[step_].name
                      << "): " << (found.faults.empty() ? "not the expected rows" : found.faults.front())
                      << '\n';
    }

    std::vector<WorkStep> steps_;
    std::vector<std::string> states_;
    std::size_t step_ = 0;
    std::mt19937 random_;
    bool ignore_sync_;
    Figures& figures_;
};

} // namespace

int torture_crash(const Arguments& arguments) {
    const auto seed = static_cast<unsigned>(number_option(arguments, "--seed", 1));
    const auto rounds = static_cast<unsigned>(number_option(arguments, "--rounds", 20));
    const bool ignore_sync = has_option(arguments, "--ignore-sync");
    Figures figures;
    // Stops after the first round with a loss. Each round has its own seed: the seventh round from
    // seed 1 uses 7, so `--seed 7 --rounds 1` repeats it.
    for (unsigned round = 0; round < rounds && figures.losses() == 0; ++round)
        Round(seed + round, ignore_sync, figures).run();
    std::cout << "fault points " << figures.cuts + figures.recovery_cuts + figures.failures << " (cuts "
              << figures.cuts << ", cuts in recovery " << figures.recovery_cuts << ", failed calls "
              << figures.failures << ")\nacknowledged commits lost " << figures.lost << "\nhalf commits "
              << figures.half << "\nbad tags or memos " << figures.bad_tags << '\n';
    return figures.losses() == 0 ? 0 : 1;
}

} // namespace ksw::tools
