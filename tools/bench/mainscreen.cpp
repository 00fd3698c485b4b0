// The main road: starting, stepping, finding, saving and adding. Each time includes the redrawing.
#include "bench/screens.h"
#include "data/client.h"
#include "data/schema/auto.h"
#include "support/driver/watched_files.h"

#include <QFile>

#include <cstdio>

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

double next_client(Office& office) {
    Driver user(office);
    user.click("Command1");
    return median_time(
        runs, [&] { user.press(Qt::ALT | Qt::Key_N); },
        [&](int run) { user.go_to_client(client_for_run(office, run)[auto_::client_id]); });
}

double find(Office& office) {
    Driver user(office);
    user.click("Command1");
    const double time = median_time(
        runs, [&] { user.click("find_1"); },
        [&](int run) {
            const Record client = client_for_run(office, run);
            user.click("Main_Find_Button");
            user.type("last_name", client[auto_::clilname]);
            user.type("First Name", client[auto_::clifname]);
        });
    expect(user.has("Main_Find_Button"), user);
    return time;
}

double open_find_list(Office& office) {
    Driver user(office);
    const double time = median_time(
        runs, [&] { user.press(Qt::ALT | Qt::Key_F); },
        [&](int run) {
            if (run > 0)
                user.close_window();
            user.go_to_client(client_for_run(office, run)[auto_::client_id]);
        });
    expect(!user.lines().isEmpty(), user);
    return time;
}

double save(Office& office) {
    Driver user(office);
    user.click("Command1");
    const double time = median_time(
        runs, [&] { user.press(Qt::ALT | Qt::Key_S); },
        [&](int run) {
            user.go_to_client(client_for_run(office, run)[auto_::client_id]);
            user.type(auto_::clifname, QString("Renamed%1").arg(run));
        });
    expect(!user.app().state.edit_mode, user);
    return time;
}

double add_new_client(Office& office) {
    Driver user(office);
    return median_time(
        9, [&] { user.answer("ADD A New Client", "Yes"); },
        [&](int run) {
            if (run > 0)
                user.click("Main_Cancel_button");
            user.click("Command11");
        });
}

/// The most that any one step took.
std::int64_t next_client_calls(Office& office) {
    testing::WatchedFiles files;
    Driver user(office, {.files = &files});
    user.click("Command1");
    std::int64_t most = 0;
    for (int run = 0; run < runs; ++run) {
        user.go_to_client(client_for_run(office, run)[auto_::client_id]);
        files.calls = 0;
        user.click("Command12");
        most = std::max(most, files.calls);
    }
    return most;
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
    offices.compare("next_client", next_client);
    offices.compare("find", find);
    offices.compare("open_find_list", open_find_list);
    offices.compare("save", save);
    offices.compare("add_new_client", add_new_client);
    std::printf("next_client_calls %lld\n", static_cast<long long>(next_client_calls(offices.large)));
    print_peak_memory();
}

const ScreenBench bench{"mainscreen", bench_main_screen};

} // namespace
} // namespace ksw::tools
