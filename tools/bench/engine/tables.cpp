// kestrowe-bench tables: our engine against SQLite. The two take turns, and each one's best time counts. The
// seek takes a third turn: its floor, the system calls that our engine makes for it, made bare.
#include "bench/commands.h"
#include "bench/engine/contender.h"
#include "support/disk/temporary_folder.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace ksw::tools {
namespace {

constexpr int turns = 7;
constexpr int seeks_per_turn = 50'000;
constexpr int commits_per_turn = 100;

using Contenders = std::array<std::unique_ptr<Contender>, 2>;

struct Job {
    const char* name;
    // The limit for our time divided by the reference's. Going over it adds a remark to the
    // printed line and does not fail the run.
    double ceiling;
    int operations;
    std::function<std::int64_t(Contender&, int turn)> run;
    std::function<void(Contender&)> prepare = {};
    /// The calls that our engine makes for the run, taken once the jobs before it are done.
    std::function<FileCalls()> calls = {};
};

void measure(const Job& job, const Contenders& contenders) {
    std::size_t calls = 0;
    std::unique_ptr<BareCalls> floor;
    if (job.calls) {
        FileCalls made = job.calls();
        calls = made.calls.size();
        floor = bare_calls(std::move(made));
    }
    // Our engine, the reference and the floor, in microseconds per operation; the start value is
    // larger than a real time.
    std::array<double, 3> best{1e18, 1e18, 1e18};
    const auto time = [&job, &best](std::size_t contender, const auto& run) {
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t figure = run();
        const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
        best[contender] = std::min(best[contender], taken.count() / job.operations);
        return figure;
    };
    for (int turn = 0; turn < turns; ++turn) {
        std::array<std::int64_t, 2> figures{};
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            // Preparation lies outside the timed call, so dropping the index is not part of
            // building it.
            if (job.prepare)
                job.prepare(*contenders[i]);
            figures[i] = time(i, [&] { return job.run(*contenders[i], turn); });
        }
        if (figures[0] != figures[1])
            throw std::runtime_error(std::string("The two disagree on the result of ") + job.name + ".");
        // time() expects a figure, and the comma supplies a 0 for a run that has none.
        if (floor)
            time(2, [&floor] { return floor->run(), 0; });
    }
    // Below 1 our engine is faster: 3 us against 6 us gives 0.50, which a ceiling of 0.5 still
    // allows.
    const double ratio = best[0] / best[1];
    std::printf("%-6s %11.1fus %11.1fus %6.2f", job.name, best[0], best[1], ratio);
    if (ratio > job.ceiling)
        std::printf("  over its ceiling of %.2f", job.ceiling);
    std::printf("\n");
    if (floor) {
        std::printf("%-6s %11.1fus; %s over floor %.2f, with %.2f file calls a %s\n", "floor", best[2],
                    job.name, best[0] / best[2], static_cast<double>(calls) / job.operations, job.name);
    }
}

} // namespace

std::string SampleRows::key(std::int64_t number) {
    // The number seeds the generator, so both contenders and later lookups get the same key for
    // it. The product wraps at 32 bits, which unsigned arithmetic allows.
    std::minstd_rand random(static_cast<std::uint32_t>(number) * 2'654'435'761U);
    std::string key;
    // The three words have 4 to 9 letters, padded to end at 15, 28 and 40. The eight digits added
    // below, 10000001 for number 1, complete the 48 characters and keep the keys of two numbers
    // apart.
    for (const std::size_t end : {15U, 28U, 40U}) {
        for (auto letters = 4 + random() % 6; letters > 0; --letters)
            key += static_cast<char>('A' + random() % 26);
        key.resize(end, ' ');
    }
    return key + std::to_string(10'000'000 + number);
}

int bench_tables(const Arguments& arguments) {
    const std::int64_t rows = number_option(arguments, "--rows", 100'000);
    const testing::TemporaryFolder folder;
    const Contenders contenders{our_engine(folder.path, rows), sqlite_reference(folder.path, rows)};
    std::vector<std::string> keys;
    // The remainder is taken before 1 is added, so the numbers lie between 1 and `rows`. With
    // 100,000 rows, i = 13 gives 102,947, hence row 2,948, and the 50,000 keys are all different.
    for (std::int64_t i = 0; i < seeks_per_turn; ++i)
        keys.push_back(SampleRows::key(1 + i * 7919 % rows));

    const auto build_index = [](Contender& contender, int) {
        contender.build_index();
        return 0;
    };
    const auto change_keys = [rows](Contender& contender, int turn) {
        // Turn 2 covers i = 200 to 299. With 100,000 rows, i = 200 gives row 83,801 the key of
        // number 100,201, which no row had before.
        for (std::int64_t i = turn * commits_per_turn; i < (turn + 1) * commits_per_turn; ++i)
            contender.change_key(1 + i * 7919 % rows, SampleRows::key(rows + 1 + i));
        return 0;
    };
    const auto seek = [&keys](Contender& contender, int) { return contender.seek(keys); };
    const auto calls_of_seeks = [&] { return calls_of_warm_seeks(folder.path, keys); };
    // The order counts: the index job leaves behind the index that the seeks and the walk use, and
    // the commits come last because they replace keys that the seeks look for.
    const Job jobs[] = {
        {"index", 0.75, 1, build_index, &Contender::drop_index},
        {"seek", 0.5, seeks_per_turn, seek, {}, calls_of_seeks},
        {"walk", 0.75, 1, [](Contender& contender, int) { return contender.walk(); }},
        {"scan", 0.33, 1, [](Contender& contender, int) { return contender.scan(); }},
        {"commit", 1.0, commits_per_turn, change_keys},
    };
    std::printf("%-6s %13s %13s %6s\n", "name", "ours", "reference", "ratio");
    for (const Job& job : jobs)
        measure(job, contenders);
    if (contenders[0]->walk() != contenders[1]->walk())
        throw std::runtime_error("The two disagree on the order after the commits.");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in kilobytes: 204,800 prints as 200.
    std::printf("peak memory of the whole run, with %lld rows: %ld MB\n", static_cast<long long>(rows),
                usage.ru_maxrss / 1024);
    return 0;
}

} // namespace ksw::tools
