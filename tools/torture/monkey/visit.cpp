// Setting the office up, starting the program again whenever it ends, and watching for what must not happen.
#include "torture/monkey/visit.h"

#include "app/wiring.h"
#include "data/marker_files.h"
#include "data/sample/generator.h"
#include "data/schema/auto.h"
#include "mainscreen/records/archive.h"
#include "support/driver/bad_disks.h"
#include "support/driver/sane_devices.h"
#include "support/windows/offscreen.h"
#include "torture/monkey/cage.h"
#include "torture/monkey/careless_user.h"
#include "torture/monkey/hostile.h"
#include "torture/table_faults.h"

#include <QRegularExpression>

namespace ksw::tools {
namespace {

using testing::Until;

// Plays one visit inside its own process. pay_visit() sets up the cage, the application and a
// Visitor, which furnishes an office and starts the program again and again until the actions are
// used up. Between actions work() reads the notices and messages for signs of a fault and now and
// then makes trouble; after the last run the tables are checked, and then the cage is searched for
// strays. This limit on starts ends a visit whose program keeps closing before much has been done.
constexpr int most_starts = 8;

/// What the monkey has to put up with.
enum class Trouble { none, colleague, full_disk };

/// Whether a message is the program's fault rather than the user's.
bool betrays_fault(const QString& text, Trouble trouble) {
    // These count as a fault whatever trouble is going on.
    static const QRegularExpression misuse("no current row|No table is open|is not open\\.|needs an "
                                           "order|has no tag|cannot hold|to calculate with|"
                                           "divided by zero|std::|bad_|Permission denied");
    static const QRegularExpression failure("could not be completed|Error number|Fatal Error");
    // Excuses a failure message, since the monkey itself picks broken files and enters impossible
    // values.
    static const QRegularExpression bad_input(
        "is damaged, or is not|valid field name|is used twice|that "
        "width or|years 1 to 9999|\\.exe cannot be read|leave no room on the page");
    static const QRegularExpression rival("Another user (has|is)|By Another User|modified by another user");
    // A message about another user is a fault only when no colleague was planned, and a failure
    // only when no full disk was. The trouble planned for the visit counts, not whether the disk
    // is full at this moment.
    return text.contains(misuse) || (trouble != Trouble::colleague && text.contains(rival)) ||
           (trouble != Trouble::full_disk && text.contains(failure) && !text.contains(bad_input));
}

class Visitor {
public:
    // Seed 6 leaves 0 and takes the name at index 2; seed 7 leaves 1 and takes menu command 2;
    // seed 8 gets neither and simply starts from the main screen. Three times as many successive
    // seeds as there are names therefore run each name once.
    Visitor(const Visit& visit, const Say& say) : visit_(visit), say_(say), dice_(visit.seed) {
        // Successive seeds take turns: the names of --run, the menu's commands, and the main screen.
        const int turn = visit.seed / 3;
        if (visit_.run.isEmpty() && visit.seed % 3 == 0)
            visit_.run = std::next(wiring_.by_name.begin(), turn % std::ssize(wiring_.by_name))->first;
        else if (visit.seed % 3 == 1)
            command_ = turn;
        furnish_office();
    }

    void run() {
        for (int starts = 0; done_ < visit_.actions && starts < most_starts; ++starts) {
            // The monkey may have changed the users and passwords, so later it must find its own way in.
            const bool by_hand = starts > 0 || (visit_.run.isEmpty() && dice_.one_in(6));
            // The user lives for one round of the loop, and its destructor ends the program before
            // the next start.
            CarelessUser user(office_,
                              {.until = by_hand ? Until::splash : Until::main_screen,
                               .run = visit_.run,
                               .workstation = workstation_},
                              dice_, counting_, own_files_);
            if (!visit_.run.isEmpty() && starts == 0)
                say_({"run", visit_.run});
            work(user);
            // Room is made again before the program is shut down, so that neither its ending nor
            // the next start meets a full disk.
            full_disk_.reset();
            // What was printed has to go, or the search for strays would report it: only the
            // printer's folder itself is passed over there, not the files in it.
            for (const auto& job : user.printer.jobs())
                QFile::remove(job.file);
        }
        for (const QString& fault : table_faults(office_.database))
            say_({"fault", fault});
    }

    QStringList folders() const { return {office_.folder.path(), workstation_.path(), own_files_.path()}; }

private:
    void furnish_office() {
        // About one office in twelve starts with an empty table; of the others, one in eight has
        // no clients and the rest have 12.
        if (dice_.one_in(12)) {
            tables::empty_table(office_.database, auto_::table);
        } else {
            generate_clients(office_.database, dice_.one_in(8) ? 0 : 12, office_.clock.today());
        }
        for (const char* name : {marker::chklet, marker::developer, marker::massnote, marker::lockpsgchanges})
            office_.set_marker(name, dice_.one_in(3));
        OfficeSettings(office_.folder).set(OfficeSetting::technician_secret, "secret");
        make_files_to_pick(own_files_);
    }

    void work(CarelessUser& user) {
        QString seen;
        bool has_worked_here = false;
        while (done_ < visit_.actions && !user.has_ended()) {
            if (!user.window())
                return say_({"fault", "The program runs on without a window."});
            QStringList told = user.notices();
            // The message is looked at only when it or the window has changed, so a box that stays
            // open for many actions is reported once. Notices are read in each round.
            if (const QString now = user.window_name() + user.message(); std::exchange(seen, now) != now) {
                say_({"screen", user.window_name(), user.message()});
                told << user.message();
            }
            for (const QString& text : told) {
                if (betrays_fault(text, trouble_))
                    say_({"fault", text.simplified()});
            }
            // This gives up, and throws, if the program keeps the folder's lock while it waits for the user.
            (void)office_.database.lock_for_writing();

            if (trouble_ != Trouble::none && dice_.one_in(40)) {
                make_trouble(user);
            } else if (user.is_at_main_screen() && !has_worked_here && !visit_.run.isEmpty() &&
                       !dice_.one_in(30)) {
                // Opening by name does not pass through the user's own announcements, so it is
                // announced and counted here.
                counting_({"action", "run " + visit_.run});
                user.open(wiring_.by_name.at(visit_.run));
            } else if (!user.is_at_main_screen() || !command_ || dice_.one_in(3) ||
                       !user.use_menu(*command_)) {
                // Nobody can ask for a screen by its name once the main screen has been worked in.
                has_worked_here = has_worked_here || user.is_at_main_screen();
                // Reached away from the main screen, when the seed has no menu command, one time
                // in three even if it has, and when that command is disabled.
                user.do_something();
            }
        }
    }

    // A full disk is switched on and off in turn. The colleague changes the database behind the
    // program's back, and needs a client open in the program to know which one to archive;
    // otherwise nothing happens and no action is counted.
    void make_trouble(CarelessUser& user) {
        if (trouble_ == Trouble::full_disk) {
            counting_({"action", full_disk_ ? "room is made on the disk" : "the disk fills up"});
            // Both branches have to be void, and emplace() returns a reference, hence the cast.
            full_disk_ ? full_disk_.reset() : void(full_disk_.emplace());
        } else if (user.has_logged_in() && user.app().tables.is_open()) {
            counting_({"action", "a colleague archives the client"});
            (void)archive_client(office_.database, user.app().tables[auto_::client_id]);
        }
    }

    Visit visit_;
    const Say& say_;
    int done_ = 0;
    // Given to the user in place of say_, so each announced action moves done_ towards the visit's
    // limit. Screens and faults go through say_ directly and are not counted.
    const Say counting_ = [this](const QStringList& words) { ++done_, say_(words); };
    Dice dice_;
    // Rolls the dice while the fields are being set up, so it must stay below dice_. A sixth of
    // the visits get a colleague, an eighth of the rest a full disk, and 35 in 48 have no trouble.
    const Trouble trouble_ = dice_.one_in(6)   ? Trouble::colleague
                             : dice_.one_in(8) ? Trouble::full_disk
                                               : Trouble::none;
    std::optional<testing::FullDisk> full_disk_;
    const Wiring wiring_ = wire_everything();
    std::optional<int> command_;
    testing::Office office_;
    const QDir workstation_ = office_.make_folder(), own_files_ = office_.make_folder();
};

} // namespace

// The folder must be empty, or what already lies in it would be reported as strays. The cage comes
// first, so that the application starts with the new home folder and its threads fall under the
// kernel's limit.
void pay_visit(const Visit& visit, const QString& empty_folder, const Say& say) {
    const Cage cage(empty_folder);
    int argc = 1;
    std::string name = "monkey";
    // Qt keeps referring to argc and argv for as long as the application lives, so they and the
    // name are declared before it.
    char* argv = name.data();
    const auto application = testing::offscreen_application(argc, &argv);
    const testing::SaneDevices no_scanner("");
    Visitor visitor(visit, say);
    visitor.run();

    // Each start of the program has a folder for a printer, emptied when that run ends.
    static const QRegularExpression printer_tray("/folder\\d+$");
    // Searched while the visitor still exists, since its folders mark what the program was allowed
    // to write.
    for (const QString& path : cage.strays(visitor.folders() << qEnvironmentVariable("SANE_CONFIG_DIR"))) {
        if (!path.contains(printer_tray))
            say({"fault", "Written outside the program's folders: " + path});
    }
}

} // namespace ksw::tools
