// Reading the undamaged folder once, for every round to compare with.
#include "torture/damage/pristine.h"

namespace ksw::tools {

// Builds what later reads are compared with, table by table: adds its texts to those passed in,
// plans its reads and carries them out. The first read that raised ends the construction with an
// exception.
Pristine::Pristine(std::filesystem::path undamaged, std::vector<Version> past_versions, OwnTexts earlier)
    : folder(std::move(undamaged)), map(folder), past(std::move(past_versions)), own(std::move(earlier)) {
    tables::Database database(folder);
    for (const std::string& table : map.tables()) {
        note_texts(database, table, own);
        plans[table] = full_plan(database, table);
        // With 10 rows this also reads row 11, noted as "none".
        ++plans[table].rows;
        reads[table] = read_table(database, table, plans[table]);
        for (const auto& [name, read] : reads[table]) {
            if (read.raised)
                throw std::runtime_error("The undamaged folder does not read: " + table + ": " + read.text);
        }
    }
}

} // namespace ksw::tools
