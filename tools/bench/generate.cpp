// Fills a new data folder with invented clients.
#include "bench/commands.h"
#include "data/sample/generator.h"

#include <QElapsedTimer>

namespace ksw::tools {

// Adds the asked number of clients to the tables in a given folder, handing the generator today's
// date, and prints the time taken, which includes opening the tables.
int generate(const Arguments& arguments) {
    bool is_number = false;
    // With one argument or three, is_number stays false, so the same message answers a wrong
    // count.
    const int count = arguments.size() == 2 ? QString::fromStdString(arguments[1]).toInt(&is_number) : 0;
    if (!is_number)
        throw std::runtime_error("Give a folder made by kestrowe-setup, and a number of clients.");

    QElapsedTimer timer;
    timer.start();
    tables::Database database(arguments[0]);
    generate_clients(database, count, QDate::currentDate());
    std::cout << "Added " << count << " clients in " << timer.elapsed() << " ms.\n";
    return 0;
}

} // namespace ksw::tools
