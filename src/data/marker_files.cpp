// Making and removing marker files.
#include "data/marker_files.h"

#include "data/file_names.h"
#include "data/named_values.h"

namespace ksw {

bool has_marker(const QDir& folder, const QString& name) {
    return find_in_folder(folder, name).has_value();
}

void set_marker(const QDir& folder, const QString& name, bool present) {
    if (present) {
        NamedValues().set_text("marker", "Do not erase").write(path_in_folder(folder, name));
        return;
    }
    // Where case counts, the name may be there in several spellings.
    while (const auto path = find_in_folder(folder, name))
        remove_file(*path);
}

} // namespace ksw
