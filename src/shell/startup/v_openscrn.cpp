// The splash screen.
#include "platform/forms/kit.h"
#include "shell/screens.h"
#include "shell/startup/startup.h"

namespace ksw {

using namespace forms;
using namespace std::chrono_literals;

namespace {

// A key, a mouse press or the time-out closes the splash with the flag still false. The hard disk
// picture is the one way to close it with the flag true.
class Splash : public Screen {
public:
    explicit Splash(Desk& desk) : Screen(desk.ui, {.name = "v_openscrn", .frame = Frame::none}), desk_(desk) {
        paint_background(*this, colors::page);
    }

    bool show_and_wait() {
        // Started before `run`, since the flag below is read when `run` has come back.
        start_time_out();
        run(content());
        return chk4nudatadir_;
    }

protected:
    void keyPressEvent(QKeyEvent*) override { ui().run(closer()); }
    void mousePressEvent(QMouseEvent*) override { ui().run(closer()); }

private:
    Item content() {
        return Column{
            picture(":/pictures/ksw_openscr5.svg", {560, 280}).named("ksw_openscr5"),
            heading("Personal Injury Case Management System").size(18).centered(),
            Line{picture("", {32, 32}).named("blank_mid_sized").on_click([this] { compare_tables(); }),
                 spacer(),
                 // Its handler only keeps clicks from reaching the window: this line is not the image.
                 label("Click anywhere on image to proceed.").color(colors::muted).on_double_click([] {}),
                 spacer(),
                 picture(":/pictures/hard_disk.svg", {32, 32})
                     .named("hard_disk")
                     .tip("Click here only to change <DIR>")
                     .on_click([this] {
                         chk4nudatadir_ = true;
                         close();
                     })}};
    }

    void start_time_out() { time_out_ = ui().after(25s, closer()); }

    void compare_tables() {
        // Without a registered comparison the click does nothing, and the time-out runs on.
        if (!desk_.screens.dbf_compare_form1)
            return;
        // Stopped so that the splash cannot close itself while the comparison is in use.
        // Afterwards the wait begins again at the full 25 seconds, however much had already
        // passed.
        time_out_.stop();
        desk_.screens.dbf_compare_form1(desk_);
        start_time_out();
    }

    Desk& desk_;
    Timer time_out_;
    bool chk4nudatadir_ = false;
};

} // namespace

bool v_openscrn(Desk& desk) {
    return Splash(desk).show_and_wait();
}

} // namespace ksw
