// kestrowe-torture monkey: random actions through every screen, in visits that each have a process of their
// own.
#include "app/wiring.h"
#include "torture/commands.h"
#include "torture/monkey/visit.h"

#include <QTemporaryDir>

#include <list>
#include <set>
#include <thread>

namespace ksw::tools {
namespace {

using namespace std::chrono_literals;

// Splits the wanted number of actions into visits, runs several at a time as child processes, and
// gathers what they say. The main loop starts visits while there is room, polls the running ones
// every 20 ms through Tally::hear(), and drops those that have ended. Tally keeps the counts and
// the distinct faults, and its report gives the exit code. A child that says nothing for longer
// than this patience is taken to hang and is killed.
constexpr auto patience = 150s;
constexpr int trail_length = 8;

// The order of the fields matters: the child uses the visit and the folder, so they are made
// before it and outlive it. The child's function holds this object's address, so a Running must
// never move; that is why they live in a list.
struct Running {
    explicit Running(const Visit& planned)
        : visit(planned), child([this](const Say& say) { pay_visit(visit, folder.path(), say); }) {}

    Visit visit;
    QTemporaryDir folder;
    Child child;
    QStringList trail;
    bool hung = false;
};

void print(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

class Tally {
public:
    explicit Tally(bool traces) : traces_(traces) {}

    void hear(Running& running) {
        for (const QStringList& words : running.child.listen()) {
            if (traces_)
                print(words.join(' ').simplified());
            if (words[0] == "action") {
                ++actions_;
                // The new action is appended before the size is read, so a ninth entry pushes out
                // the oldest and eight remain.
                running.trail = (running.trail << words[1]).mid(running.trail.size() > trail_length ? 1 : 0);
            } else if (words[0] == "screen") {
                ++screens_[words[1]];
            } else if (words[0] == "run") {
                names_run_.insert(words[1]);
            } else {
                // Any other first word is taken as a fault.
                note_fault(running, words[1]);
            }
        }
        if (running.child.has_ended() && !running.child.mishap().isEmpty()) {
            note_fault(running, QString("Visit %1 %2.")
                                    .arg(running.visit.seed)
                                    .arg(running.hung ? "hung" : running.child.mishap()));
        } else if (running.child.silence() > patience) {
            // Set before the kill, so that a later round, which finds the child ended, reports it
            // as hung and not by the way it died.
            running.hung = true;
            running.child.kill();
        }
    }

    int actions() const { return actions_; }

    // Only faults make the result 1; names that were never run are listed but do not fail the run.
    int report(int visits) const {
        QStringList screens, missed;
        for (const auto& [name, times] : screens_)
            screens << QString("%1 (%2)").arg(name).arg(times);
        const Wiring wiring = wire_everything();
        for (const auto& entry : wiring.by_name) {
            if (!names_run_.contains(entry.first))
                missed << entry.first;
        }
        print("Screens reached: " + screens.join(", "));
        if (!missed.isEmpty())
            print("Names not run: " + missed.join(", "));
        print(QString("visits %1, actions %2, screens %3, names run %4 of %5, faults %6")
                  .arg(visits)
                  .arg(actions_)
                  .arg(screens_.size())
                  .arg(names_run_.size())
                  .arg(wiring.by_name.size())
                  .arg(faults_.size()));
        return faults_.empty() ? 0 : 1;
    }

private:
    // The same fault in the same window is printed and counted once, whichever visit meets it. The
    // window is the part of the last action before its first colon, so "Clients: click Save" gives
    // "Clients".
    void note_fault(const Running& running, const QString& fault) {
        const QString place = running.trail.isEmpty() ? QString() : running.trail.last().section(':', 0, 0);
        if (faults_.insert(place + fault).second)
            print(QString("FAULT with --seed %1: %2\n    %3")
                      .arg(QString::number(running.visit.seed), fault, running.trail.join("\n    ")));
    }

    bool traces_;
    int actions_ = 0;
    std::map<QString, int> screens_;
    std::set<QString> names_run_, faults_;
};

} // namespace

int torture_monkey(const Arguments& arguments) {
    const auto number = [&](std::string_view name, int otherwise) {
        return static_cast<int>(number_option(arguments, name, otherwise));
    };
    const int actions = number("--actions", 100'000);
    const int first_seed = number("--seed", 1);
    const int jobs = number("--jobs", static_cast<int>(std::thread::hardware_concurrency()));
    // A visit is never longer than the whole run: --actions 100 gives one visit of 100, not 300.
    Visit next{first_seed, std::min(actions, number("--visit", 300)),
               QString::fromStdString(text_option(arguments, "--run"))};
    // Checked here, before any child is started, so a mistyped name stops the run at once.
    if (!next.run.isEmpty() && !wire_everything().by_name.contains(next.run))
        throw std::runtime_error("Nothing is called " + next.run.toStdString() + '.');

    Tally tally(has_option(arguments, "--trace"));
    std::list<Running> running;
    // A visit can end early, so there may be more of them than planned; but not without end.
    const int planned = (actions + next.actions - 1) / next.actions;
    // With the defaults, 100,000 actions in visits of 300 make 334 planned visits, and up to 668
    // if too many end early. A single planned visit is never followed by another, so one seed can
    // be repeated on its own.
    const auto needs_another = [&] {
        const int begun = next.seed - first_seed;
        return begun < planned || (planned > 1 && begun < 2 * planned && tally.actions() < actions);
    };
    while (needs_another() || !running.empty()) {
        // Each visit copies the plan as it stands and the seed then moves on, so no two visits of
        // a run share one.
        for (; needs_another() && std::ssize(running) < jobs; ++next.seed)
            running.emplace_back(next);
        std::this_thread::sleep_for(20ms);
        for (Running& visit : running)
            tally.hear(visit);
        running.remove_if([](const Running& visit) { return visit.child.has_ended(); });
    }
    return tally.report(next.seed - first_seed);
}

} // namespace ksw::tools
