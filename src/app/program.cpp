// The start-up sequence.
#include "app/program.h"

#include "data/fault_text.h"
#include "platform/forms/messages.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/menu/menu.h"
#include "shell/session.h"
#include "shell/startup/startup.h"

namespace ksw {

// Carries one run from the log-in to the main screen. v_startup shows the window and runs log_in,
// the reminder and open_main_screen as one action of the Ui; a second action ends the run if the
// first did not succeed, or opens the screen asked for by name. app_ is null until log_in knows
// the data folder, so the callbacks left with the Ui test it before use. The destructor takes
// those callbacks back, because they capture this object.
Program::Program(const Desk& desk, const Wiring& wiring, forms::Action ended)
    : desk_(desk), wiring_(wiring), window_(desk.ui) {
    desk_.ui.word_faults_with(fault_text_at_desk);
    desk_.ui.on_end([this, ended = std::move(ended)] {
        if (app_)
            go_off_line(*app_);
        if (ended)
            ended();
    });
}

Program::~Program() {
    desk_.ui.on_end({});
    desk_.ui.after_each_action({});
    // Modeless screens may hold cursors, which must go before their database does.
    desk_.ui.release_closed_windows();
}

void Program::v_startup(const QString& run_name) {
    forms::Ui& ui = desk_.ui;
    window_.show();
    const bool started = ui.run([&] {
        log_in();
        // A fault in the reminder is reported, and keeps nobody from working.
        if (v_yes_no_2(*app_, "Do You Want To Review Your 'Things To Do'?") && desk_.screens.v_chk_notes)
            ui.run([this] { desk_.screens.v_chk_notes(*app_); });
        open_main_screen();
    });
    ui.run([&] {
        // Without its menu the window could never be left.
        if (!started)
            ui.end_run();
        if (!run_name.isEmpty() && master_password_gate(*app_))
            wiring_.by_name.at(run_name)(*app_);
    });
}

void Program::log_in() {
    const bool chk4nudatadir = v_openscrn(desk_);
    const DataLocation location = v_preget_form1(desk_, chk4nudatadir);
    // The steps below need the App, which is built on the folder just chosen. From here on, the
    // end of the run also takes it off line.
    app_ = std::make_unique<App>(desk_, location.folder);
    desk_.ui.after_each_action([this] { tell_found_out_of_step(); });
    app_->state.show_error_anyway = location.show_error_anyway;
    v_getpass(*app_, window_);
}

void Program::tell_found_out_of_step() {
    if (!app_)
        return;
    // Costs no file call: the reads of the action have compared the files already.
    for (const tables::Damaged& fault : app_->database.take_found_out_of_step())
        forms::tell(desk_.ui,
                    "This desk has found a file of the data folder out of step with the rest of it. It shows "
                    "what the file holds as it is, and takes no save to it until it is mended.\n\n" +
                        fault_text_at_desk(fault),
                    forms::Icon::warning, "Out Of Step");
}

void Program::open_main_screen() {
    forms::Ui& ui = desk_.ui;
    // If the run has ended by now, no menu is filled and no main screen is made.
    if (ui.ended())
        return;
    forms::fill_menu_bar(ui, *window_.menuBar(), brennock_menu(*app_));
    ui.type_with(Qt::CTRL | Qt::Key_P, u'¶');
    ui.type_with(Qt::CTRL | Qt::Key_D, u'Ð');
    ui.type_with(Qt::CTRL | Qt::Key_A, u'@');
    main_screen_ = desk_.screens.v_mainscr(*app_);
    // The App gets a bare pointer, valid only while main_screen_ owns the handle.
    app_->main_screen = main_screen_.get();
    window_.show_screen(main_screen_->form());
    // Opened last, when the App knows the main screen and the window shows its form.
    ui.run([this] { main_screen_->open(); });
}

} // namespace ksw
