// Reading the undamaged folder once, for every round to compare with.
#include "torture/damage/pristine.h"

namespace ksw::tools {

Pristine::Pristine(std::filesystem::path undamaged) : folder(std::move(undamaged)), map(folder) {
    tables::Database database(folder);
    for (const std::string& table : map.tables()) {
        plans[table] = full_plan(database, table);
        reads[table] = read_table(database, table, plans[table]);
        for (const auto& [name, read] : reads[table]) {
            if (read.raised)
                throw std::runtime_error("The undamaged folder does not read: " + table + ": " + read.text);
        }
    }
}

} // namespace ksw::tools
