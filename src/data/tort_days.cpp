// Reading and writing `tort.mem`.
#include "data/tort_days.h"

#include "data/file_names.h"
#include "data/named_values.h"

namespace ksw {
namespace {

constexpr auto tort_file = "tort.mem";

} // namespace

bool has_tort_days(const QDir& data_folder) {
    return find_in_folder(data_folder, tort_file).has_value();
}

TortDays read_tort_days(const QDir& data_folder) {
    const auto path = find_in_folder(data_folder, tort_file);
    if (!path)
        return {};
    const NamedValues values = NamedValues::read(*path);
    const auto days = [&values](const char* name) { return values.number(name, 0, 9999); };
    return {days("tort1"), days("tort2"), days("tort3")};
}

void write_tort_days(const QDir& data_folder, const TortDays& days) {
    NamedValues()
        .set_number("tort1", days.tort1)
        .set_number("tort2", days.tort2)
        .set_number("tort3", days.tort3)
        .write(path_in_folder(data_folder, tort_file));
}

} // namespace ksw
