// Making and completing the work folders.
#include "data/work_folders.h"

#include "data/file_names.h"

#include <algorithm>
#include <functional>

namespace ksw {
namespace {

constexpr auto catch_all = "_Sub_Folder_Misc";
constexpr auto demands_category = "demands_final_conclusion";

} // namespace

std::vector<DocumentCategory> document_categories() {
    return {
        {"Police_Report", {"Paramedic_Report", "Draft_Interogs", catch_all}},
        {"Personal_Property_Damage",
         {"Insurance_Policy", "Drivers_License", "Declaration_Of_Insurance", "Damage_Photos",
          "Repair_Estimate", "Auto_Upgrades", "Personal_Effects", catch_all}},
        {"Personal_Injury_Damages", {"Medical_Reports", "Evaluation_Reports", "Hospitals", catch_all}},
        {"Accident_Reconstruction",
         {"Photos", "Diagrams", "Investigative_Reports", "Maps", "Witness_Statements", catch_all}},
        {"Expert_Witness", {"Medical_Doctor_Evaluations", "Personal_Photos", catch_all}},
        {"Miscellaneous", {catch_all}},
        {demands_category, {"demands", catch_all}},
    };
}

QDir subfolder(const QDir& parent, const QString& name, const QDir& within, const QString& called) {
    const QString path = path_in_folder(parent, name);
    make_folder(Confined(path, within.absolutePath(), called));
    return path;
}

QDir subfolder(const QDir& parent, const QString& name, const QString& called) {
    return subfolder(parent, name, parent, called);
}

void complete_document_tree(const QDir& data_folder) {
    const bool new_tree = !find_in_folder(data_folder, work_folder::scanned_docs);
    const QDir tree = subfolder(data_folder, work_folder::scanned_docs);
    for (const DocumentCategory& category : document_categories()) {
        const bool whole =
            new_tree || (category.folder == demands_category && !find_in_folder(tree, category.folder));
        const QDir folder = subfolder(tree, category.folder, data_folder);
        for (const QString& leaf : whole ? category.leaves : QStringList{catch_all})
            subfolder(folder, leaf, data_folder);
    }
}

bool remove_older_demands_folder(const QDir& data_folder) {
    std::optional<QString> path = data_folder.path();
    for (const char* name : {work_folder::scanned_docs, demands_category, "misc_final_conclusion_docs"}) {
        path = find_in_folder(*path, name);
        if (!path)
            return true;
    }
    // Whatever a link on the way leads to is not the office's to remove.
    make_folder(in_data_folder(data_folder, *path));
    // The folders below, outermost first, and the links to folders among them; any other entry keeps it.
    QStringList inside;
    QStringList links;
    for (qsizetype next = -1; next < inside.size(); ++next) {
        const QString folder = next < 0 ? *path : inside.at(next);
        for (const ConfinedListed& entry : confined_entries(in_data_folder(data_folder, folder))) {
            const QString at = QDir(folder).filePath(entry.name);
            if (entry.entry.kind == ConfinedEntry::Kind::folder)
                inside << at;
            else if (entry.entry.kind == ConfinedEntry::Kind::link &&
                     entry.entry.leads_to == ConfinedEntry::Kind::folder)
                links << at;
            else
                return false;
        }
    }
    // Only empty folders go, deepest first, and a link as itself: a folder that gains a file meanwhile stays,
    // and one swapped for a link is refused, so nothing that it holds or leads to is removed.
    for (const QString& link : std::as_const(links))
        remove_file(in_data_folder(data_folder, link));
    std::sort(inside.begin(), inside.end(), std::greater<>());
    for (const QString& folder : std::as_const(inside)) {
        if (!remove_empty_confined_folder(in_data_folder(data_folder, folder)))
            return false;
    }
    return remove_empty_confined_folder(in_data_folder(data_folder, *path));
}

} // namespace ksw
