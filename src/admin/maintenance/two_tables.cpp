// Naming and reading two table files.
#include "admin/maintenance/two_tables.h"

#include "data/file_names.h"
#include "platform/forms/pickers.h"
#include "platform/tables/maintenance.h"

namespace ksw {

using namespace forms;

Item TwoTables::boxes(Desk& desk) {
    const auto path_box = [&desk](const QString& caption, QString& path, const QString& prompt) {
        const auto select = [&desk, &path, prompt] {
            path = pick_file(desk.ui, {"Browse *.DBF", {}, "Tables (*.dbf *.DBF *.new)", prompt, "Open"})
                       .value_or("");
        };
        return Column{label(caption).bold(),
                      Line{text(path, 254).width(42).called(caption), button("Select", select)}};
    };
    return Line{path_box("Table 1 Data Structure", first, "Browse Table 1 file structures:"),
                Column{" ", button("Copy -->", [this] { second = first; })},
                path_box("Table 2 Data Structure", second, "Browse DBF file structures:")};
}

std::optional<tables::Structure> structure_of(const QString& file) {
    try {
        return tables::read_structure(to_path(file));
    } catch (const tables::Error&) {
        return std::nullopt;
    }
}

Element result_window(int number, const QString& caption, QString& lines, Caption count) {
    const QString name = "# " + QString::number(number);
    return Column{Line{label(name).bold(), caption},
                  memo(lines).fixed_pitch().read_only().lines(16).called(name).stretch(),
                  Line{QString("Number of Warnings/Errors (Window #%1) :").arg(number),
                       label(std::move(count)).bold().named("count" + QString::number(number))}}
        .stretch();
}

} // namespace ksw
