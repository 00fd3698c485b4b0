// Finding the data folder.
#include "data/file_names.h"
#include "data/named_values.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "shell/dialogs.h"
#include "shell/startup/startup.h"

namespace ksw {

using namespace forms;
using namespace std::chrono_literals;

namespace {

constexpr auto default_dir_file = "default_dir_file.mem";
constexpr auto default_dir = "default_dir";

// One file decides: other tables are not looked for, so a folder with `auto.dbf` alone passes.
bool is_data_folder(const QDir& folder) {
    return find_in_folder(folder, "auto.dbf").has_value();
}

/// Why a folder that the user chose is no data folder, and what to do.
QString why_not_a_data_folder(const QDir& folder) {
    const QString place = QDir::toNativeSeparators(folder.absolutePath());
    std::error_code failure;
    // Nothing is read from the listing. Opening it is the test, and with an error code given, a
    // folder that cannot be opened fills `failure` instead of throwing.
    const std::filesystem::directory_iterator listing(to_path(folder.absolutePath()), failure);
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted)
        return "You have no permission to read " + place +
               ".\n\nAsk whoever looks after the office's computers to give you read and write access to it "
               "and everything in it.";
    // Refused permission has been answered above with its own advice, so this is for other causes,
    // such as a missing path. A folder that opens falls through to the last message.
    if (failure)
        return place + " cannot be read: " + QString::fromStdString(failure.message()) +
               ".\n\nCheck that its disk or network drive can be reached.";
    return place + " holds no auto.dbf, so it is not a data folder.\n\nChoose the folder that holds the "
                   "tables, or, if "
                   "they are lost, put it back from the latest backup.";
}

/// Nothing when the saved choice is damaged: falling back on the launch folder could open the wrong data.
std::optional<QDir> candidate_folder(const QDir& launch_folder) {
    // No saved file means the launch folder, a readable one means the folder it names, and an
    // unreadable one means nothing, which makes `v_preget_form1` ask.
    const auto saved = find_in_folder(launch_folder, default_dir_file);
    if (!saved)
        return launch_folder;
    try {
        // A relative path is taken from the launch folder, not from the process's current one. An
        // absolute path stays as it is.
        return QDir(launch_folder.absoluteFilePath(NamedValues::read(*saved).text(default_dir)));
    } catch (const tables::Error&) {
        return std::nullopt;
    }
}

QString with_final_separator(const QDir& folder) {
    const QString path = QDir::toNativeSeparators(folder.absolutePath());
    // A drive's root already ends in the separator, so `C:\` is kept while `C:\Data` becomes
    // `C:\Data\`.
    return path.endsWith(QDir::separator()) ? path : path + QDir::separator();
}

class LocationForm {
public:
    explicit LocationForm(Desk& desk)
        : desk_(desk), screen_(desk.ui, {.name = "v_preget_form1", .title = "Get Data Location"}) {}

    DataLocation run() {
        // The limit covers the whole stay on the form: nothing here restarts it when the user
        // acts.
        screen_.after(120s, [this] { desk_.ui.end_run(); });
        screen_.run(content());
        // The flag starts false and turns true in `locate` alone, so closing the form without a
        // valid choice ends the run here.
        if (!is_path_ok_)
            desk_.ui.end_run();
        return location_;
    }

private:
    Item content() {
        const QString usual = with_final_separator(desk_.workstation.install_folder());
        return sized(
            Column{heading("You must Locate Your Local Kestrowe directory").centered(),
                   label("This Login Assumes Data Is Located On  A Drive That Is Accessible From Your Local "
                         "Computer")
                       .centered(),
                   gap(), Buttons{button("Locate Now", [this] { locate(); }).icon("hard_disk").large()},
                   label("Normally this will be \"" + usual + '"').centered().elided(), gap(),
                   panel(note(
                       "For your convenience & flexibility we allow the program and data to be stored on any "
                       "local or remote (\"writeable\") device such as a network drive and/or a portable "
                       "\"Flash Drive\".")),
                   check_box("Show detail error message if error occurs.", location_.show_error_anyway)},
            560);
    }

    void locate() {
        const QString launch_folder = desk_.launch_folder.absolutePath();
        // Cancelling the picker counts as choosing the launch folder, which then has to pass the
        // same test as any other.
        location_.folder.setPath(
            pick_folder(desk_.ui, "Select Directory", launch_folder).value_or(launch_folder));
        is_path_ok_ = is_data_folder(location_.folder);
        if (!is_path_ok_) {
            tell(desk_.ui, "Can not locate required files in selected location! Operation Aborted!\n\n" +
                               why_not_a_data_folder(location_.folder));
            desk_.ui.end_run();
        }
        // A choice that cannot be remembered is reported, and still holds for this run.
        desk_.ui.run([this] { offer_as_default(); });
        screen_.close();
    }

    // Answering no also deletes an earlier default, so the next start tries the launch folder
    // first instead of the folder saved before.
    void offer_as_default() {
        const QString file = path_in_folder(desk_.launch_folder, default_dir_file);
        if (fox_yesno2(desk_, "Do you wish to make this folder your default",
                       "location for data storage during future visits."))
            NamedValues().set_text(default_dir, with_final_separator(location_.folder)).write(file);
        else
            remove_file(file);
    }

    Desk& desk_;
    DataLocation location_;
    bool is_path_ok_ = false;
    // Declared last, so it is destroyed first, while the members that its callbacks reach through
    // `this` still exist.
    Screen screen_;
};

} // namespace

DataLocation v_preget_form1(Desk& desk, bool chk4nudatadir) {
    const auto candidate = candidate_folder(desk.launch_folder);
    // The form appears in three cases: the user asked for it on the splash, the saved choice is
    // damaged, or the candidate lacks `auto.dbf`. Otherwise the candidate is returned unasked,
    // with `show_error_anyway` left false.
    if (!chk4nudatadir && candidate && is_data_folder(*candidate))
        return {*candidate};
    return LocationForm(desk).run();
}

} // namespace ksw
