// Making the two offices, and timing what a user does in them.
#include "bench/screens.h"

#include "bench/commands.h"
#include "data/sample/generator.h"
#include "support/windows/offscreen.h"

#include <QElapsedTimer>

#include <cstdio>

namespace ksw::tools {
namespace {

// Benches add themselves to one shared list while the program's constants are initialized;
// bench_screens later makes two offices, fills them with clients and hands both to each chosen
// bench. The bench calls Offices::compare, which measures the large office, then the small, and
// prints both with their ratio. The list is a static inside a function, so it exists whichever
// file's constants come first.
std::vector<const ScreenBench*>& all_benches() {
    static std::vector<const ScreenBench*> benches;
    return benches;
}

bool is_chosen(const ScreenBench& bench, const Arguments& arguments) {
    const auto named = [&](const ScreenBench* one) {
        return std::count(arguments.begin(), arguments.end(), one->name) > 0;
    };
    // When no argument names a group, each bench counts as chosen: "--clients 5000" alone runs
    // them all, "reports" just that group.
    return named(&bench) || std::none_of(all_benches().begin(), all_benches().end(), named);
}

} // namespace

ScreenBench::ScreenBench(const char* group_name, void (*measure)(const Offices&))
    : name(group_name), run(measure) {
    all_benches().push_back(this);
}

void Offices::compare(const char* name, const std::function<double(testing::Office&)>& milliseconds) const {
    const double in_large = milliseconds(large);
    const double in_small = milliseconds(small);
    std::printf("%-20s %9.2f %9.2f %6.2f\n", name, in_large, in_small, in_large / in_small);
    std::fflush(stdout);
}

double median_time(int runs, const std::function<void()>& timed, const std::function<void(int)>& prepare) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare(run);
        QElapsedTimer timer;
        timer.start();
        timed();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Runs must be at least 1. Five give the third smallest time; an even number gives the upper
    // of the middle two.
    return times[times.size() / 2];
}

int bench_screens(const Arguments& arguments) {
    int argc = 1;
    std::string program = "kestrowe-bench";
    // Qt keeps using argc and argv, so both must outlive the application.
    std::array<char*, 2> argv{program.data(), nullptr};
    const auto application = testing::offscreen_application(argc, argv.data());

    testing::Office large;
    testing::Office small;
    generate_clients(large.database, static_cast<int>(number_option(arguments, "--clients", 100'000)),
                     large.clock.today());
    generate_clients(small.database, 1'000, small.clock.today());
    std::printf("%-20s %9s %9s %6s\n", "name", "large", "small", "ratio");
    for (const ScreenBench* bench : all_benches()) {
        if (is_chosen(*bench, arguments))
            bench->run({large, small});
    }
    return 0;
}

} // namespace ksw::tools
