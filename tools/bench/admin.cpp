// Re-indexing every table: how long it takes, and how long the window goes meanwhile without being served.
#include "bench/screens.h"
#include "data/sample/generator.h"
#include "data/schema/auto.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <map>

namespace ksw::tools {
namespace {

using testing::Driver;
using testing::Office;

/// Watches the turns of the event loop, in which the window is drawn and answers its user.
class EventLoopWatch {
public:
    // The awake signal comes when the event loop is back from a wait that may have blocked, which
    // makes it a mark for one turn. The clock starts here, so the stretch before the first turn
    // counts as a pause too.
    EventLoopWatch()
        : connection_(QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                       [this] { turn(); })) {
        since_.start();
    }
    // The connection has no receiver object that would end it, and its lambda holds `this`; left
    // connected, the next turn would write into a watch that is gone.
    ~EventLoopWatch() { QObject::disconnect(connection_); }
    EventLoopWatch(const EventLoopWatch&) = delete;
    EventLoopWatch& operator=(const EventLoopWatch&) = delete;

    double longest_pause() const { return static_cast<double>(longest_) / 1e6; }
    int turns_with_progress() const { return turns_with_progress_; }

private:
    // The gap is taken before the clock restarts, so turns at 40 and 300 ms after the start leave
    // a longest pause of 260 ms. A turn with several progress dialogs in view adds one, not
    // several.
    void turn() {
        longest_ = std::max(longest_, since_.nsecsElapsed());
        since_.restart();
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
                return window->isVisible() && qobject_cast<const QProgressDialog*>(window);
            }))
            ++turns_with_progress_;
    }

    QMetaObject::Connection connection_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
    int turns_with_progress_ = 0;
};

struct Measured {
    double milliseconds = 0, longest_pause = 0, turns_with_progress = 0;
};

/// Re-indexes all seven groups once.
Measured reindex(Office& office) {
    Driver user(office);
    user.menu({"Utilities", "Re-Index Databases"});
    user.answer("Are You Sure You Are The Only User?", "Yes");
    user.answer("Last Chance!", "Yes");
    Measured measured;
    {
        // The watch starts after the confirmations and is read before the closing messages are
        // answered, so that their turns stay out of the figures.
        const EventLoopWatch watch;
        measured.milliseconds = median_time(1, [&] { user.click("Proceed"); });
        measured.longest_pause = watch.longest_pause();
        measured.turns_with_progress = watch.turns_with_progress();
    }
    if (!user.message().contains("Re-Indexing has been completed."))
        throw std::runtime_error("The re-index did not finish: " + user.message().toStdString());
    user.answer("Re-Indexing has been completed.");
    user.answer("You may then Re-Start");
    return measured;
}

void bench_admin(const Offices& offices) {
    // Offices of their own, since re-indexing purges the tasks that the other benches read.
    Office large, small;
    for (const auto& [office, model] : {std::pair{&large, &offices.large}, {&small, &offices.small}}) {
        const auto clients = model->database.open(auto_::table).stored_rows();
        generate_clients(office->database, static_cast<int>(clients), office->clock.today());
    }
    // Three figures come from one run. The first comparison to ask for an office re-indexes it,
    // and the later ones find the result under its address. An exception from the run leaves no
    // entry behind.
    std::map<const Office*, Measured> results;
    const auto result = [&](Office& office) -> const Measured& {
        if (!results.contains(&office))
            results[&office] = reindex(office);
        return results[&office];
    };
    const Offices own{large, small};
    own.compare("reindex", [&](Office& office) { return result(office).milliseconds; });
    own.compare("reindex_pause", [&](Office& office) { return result(office).longest_pause; });
    own.compare("reindex_progress", [&](Office& office) { return result(office).turns_with_progress; });
}

const ScreenBench bench{"admin", bench_admin};

} // namespace
} // namespace ksw::tools
