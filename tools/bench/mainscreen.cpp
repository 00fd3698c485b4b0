// The main road: starting, stepping, finding, saving and adding. Each time includes the redrawing.
#include "bench/screens.h"
#include "data/client.h"
#include "data/schema/auto.h"
#include "support/driver/watched_files.h"

#include <QFile>

#include <cstdio>
#include <ctime>

namespace ksw::tools {
namespace {

using testing::Driver;
using testing::Office;

constexpr int runs = 41;

/// One of the clients that lie evenly spread over the name order, and that Save accepts as they are.
Record client_for_run(Office& office, int run) {
    tables::Cursor clients = office.database.open(auto_::table, "comboname");
    clients.go_fraction((run + 0.5) / runs);
    clients.set_filter([](const Row& client) {
        return !is_work_comp_case(client) && !is_sample_client(client) &&
               client[auto_::accdate].year() > 2000;
    });
    if (!clients.in_view() && !clients.previous())
        clients.first();
    return Record::copy_of(clients);
}

void expect(bool condition, const Driver& user) {
    if (!condition)
        throw std::runtime_error("The program did not do as expected. " + user.message().toStdString());
}

double start(Office& office) {
    std::optional<Driver> user;
    return median_time(
        9, [&] { user.emplace(office); }, [&](int) { user.reset(); });
}

/// One user in one office, and what each timed action has cost there.
struct Seat {
    explicit Seat(Office& its_office) : office(its_office), user(office, {.files = &files}) {
        user.click("Command1");
    }

    void go_to_client(int run) { user.go_to_client(client_for_run(office, run)[auto_::client_id]); }

    void measure(const std::function<void(Driver&)>& action) {
        files.calls = files.syncs = 0;
        const std::clock_t start = std::clock();
        time.push_back(median_time(1, [&] { action(user); }));
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        calls.push_back(static_cast<double>(files.calls));
        syncs.push_back(static_cast<double>(files.syncs));
    }

    Office& office;
    testing::WatchedFiles files;
    Driver user;
    std::vector<double> time, cpu, calls, syncs;
};

void next_client(Seat& seat, int run) {
    seat.go_to_client(run);
    seat.measure([](Driver& user) { user.press(Qt::ALT | Qt::Key_N); });
}

void find(Seat& seat, int run) {
    const Record client = client_for_run(seat.office, run);
    seat.user.click("Main_Find_Button");
    seat.user.type("last_name", client[auto_::clilname]);
    seat.user.type("First Name", client[auto_::clifname]);
    seat.measure([](Driver& user) { user.click("find_1"); });
    expect(seat.user.has("Main_Find_Button"), seat.user);
}

void open_find_list(Seat& seat, int run) {
    seat.go_to_client(run);
    seat.measure([](Driver& user) { user.press(Qt::ALT | Qt::Key_F); });
    expect(!seat.user.lines().isEmpty(), seat.user);
    seat.user.close_window();
}

void save(Seat& seat, int run) {
    seat.go_to_client(run);
    seat.user.type(auto_::clifname, QString("Renamed%1").arg(run));
    seat.measure([](Driver& user) { user.press(Qt::ALT | Qt::Key_S); });
    expect(!seat.user.app().state.edit_mode, seat.user);
}

void add_new_client(Seat& seat, int /*run*/) {
    seat.user.click("Command11");
    seat.measure([](Driver& user) { user.answer("ADD A New Client", "Yes"); });
    seat.user.click("Main_Cancel_button");
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

enum class Detail { time, most_calls, costs };

/// The two offices take turns. Were one measured after the other, the ratio would show how the load on the
/// machine, and above all on its disk, had changed between them.
void compare(const Offices& offices, const std::string& name, void (*step)(Seat&, int), Detail detail) {
    Seat large(offices.large), small(offices.small);
    for (int run = 0; run < runs; ++run) {
        step(large, run);
        step(small, run);
    }
    const auto print = [&](const char* suffix, std::vector<double> Seat::*costs) {
        offices.compare((name + suffix).c_str(), [&](const Office& office) {
            return median((&office == &offices.large ? large : small).*costs);
        });
    };
    print("", &Seat::time);
    if (detail == Detail::most_calls)
        std::printf("%s_calls %.0f\n", name.c_str(),
                    *std::max_element(large.calls.begin(), large.calls.end()));
    if (detail == Detail::costs) {
        print("_cpu", &Seat::cpu);
        print("_calls", &Seat::calls);
        if (median(small.syncs) > 0)
            print("_syncs", &Seat::syncs);
    }
}

/// Where the system tells it. It includes the generating of the offices, so the program alone needs less.
void print_peak_memory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            std::printf("peak_memory_mb %d\n", line.simplified().split(' ').at(1).toInt() / 1024);
    }
}

void bench_main_screen(const Offices& offices) {
    offices.compare("start", start);
    compare(offices, "next_client", next_client, Detail::most_calls);
    compare(offices, "find", find, Detail::time);
    compare(offices, "open_find_list", open_find_list, Detail::time);
    compare(offices, "save", save, Detail::costs);
    compare(offices, "add_new_client", add_new_client, Detail::costs);
    print_peak_memory();
}

const ScreenBench bench{"mainscreen", bench_main_screen};

} // namespace
} // namespace ksw::tools
