// Notices, questions and one-line prompts in the small two-line window.
#include "shell/dialogs/small_windows.h"

#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Pixels for one column and one row of text. Offsets and the window size are counted in these
// cells: an offset of (2, 3) moves the window by 14 and 48 pixels.
constexpr QSize character_cell{7, 16};
constexpr int sender_length = 35;

// The title is read while the window is being constructed, when the top window is still the one
// that it will cover.
Window small_window(const Ui& ui, const QString& name) {
    const QWidget* below = ui.top_window();
    return {.name = name,
            .title = below ? below->windowTitle() : QString(),
            .frame = Frame::no_close_box,
            .plain_access_keys = true};
}

/// The caption of the chosen button; nothing after Escape.
QString choose_among(SmallWindow& window, const QString& line1, const QString& line2,
                     const QStringList& captions, const QString& preselected) {
    // Stays empty unless a button is pressed. Callers compare it with the full caption, "&"
    // included, so a caption must be spelled the same in the list and in the test.
    QString chosen;
    Items buttons;
    for (const QString& caption : captions) {
        buttons.push_back(button(caption, [&, caption] {
                              chosen = caption;
                              // The name "first" is what `ask` gives the focus to, which makes
                              // this button the default.
                              window.close();
                          }).named(caption == preselected ? "first" : ""));
    }
    window.ask(line1, line2, buttons);
    return chosen;
}

// The result is filled with blanks even after Escape: with a length of 4, giving up returns four
// blanks, not an empty string. A caller cannot tell that from an entry left blank.
QString prompt(SmallWindow& window, const QString& line1, const QString& line2, int length, bool secret) {
    QString typed;
    Box box = text(typed, length).upper().width(length + 2);
    // What was typed before Escape is still in `typed`, so the flag decides whether it counts.
    const bool entered = window.ask_for(line1, line2, secret ? box.secret() : box);
    return padded(entered ? typed : QString(), length);
}

} // namespace

SmallWindow::SmallWindow(Desk& desk, const QString& name, QPoint offset)
    : Screen(desk.ui, small_window(desk.ui, name)) {
    mark_as_message();
    set_offset({offset.x() * character_cell.width(), offset.y() * character_cell.height()});
}

// The size is fixed at 50 columns by 6 rows, which is 350 by 96 pixels, whatever the text.
void SmallWindow::ask(const QString& line1, const QString& line2, const Items& controls) {
    const auto line = [](const QString& text) { return label(text).bold().centered(); };
    on_open([this] { focus("first"); });
    run(sized(Column{spacer(), line(line1).named("message"), line2.size() > 1 ? line(line2) : Item(),
                     spacer(), Buttons(controls)},
              50 * character_cell.width(), 6 * character_cell.height()));
}

// Leaving the box is what accepts it; there is no OK button. `entered` tells that apart from a
// window closed in another way.
bool SmallWindow::ask_for(const QString& line1, const QString& line2, Box box) {
    bool entered = false;
    ask(line1, line2, {box.named("first").called(line1).on_leave([&] {
            entered = true;
            close();
        })});
    return entered;
}

// Returns true to say that the key has been dealt with here. The window closes without an answer,
// which each caller turns into its own default.
bool SmallWindow::press_escape() {
    ui().run(closer());
    return true;
}

void tell_status(Desk& desk, const QString& text, Icon icon) {
    tell(desk.ui, text, icon, "Status");
}

void tell_sent_to_printer(Desk& desk) {
    tell_status(desk, "Your report has been sent to the printer!", Icon::none);
}

bool fox_alert1(Desk& desk, const QString& line1, const QString& line2, QPoint offset) {
    SmallWindow window(desk, "fox_alert1", offset);
    return choose_among(window, line1, line2, {"&OK"}, "&OK") == "&OK";
}

bool fox_yesno(Desk& desk, const QString& line1, QPoint offset) {
    return fox_yesno2(desk, line1, {}, offset);
}

// Escape leaves the choice empty, which is not "&Yes" and so means No.
bool fox_yesno2(Desk& desk, const QString& line1, const QString& line2, QPoint offset) {
    SmallWindow window(desk, "fox_yesno2", offset);
    return choose_among(window, line1, line2, {"&Yes", "&No"}, "&No") == "&Yes";
}

// The test is for anything but "&Yes", so that the empty choice after Escape gives true, the value
// that stands for No here.
bool fox_noyes2(Desk& desk, const QString& line1, const QString& line2, QPoint offset) {
    SmallWindow window(desk, "fox_noyes2", offset);
    return choose_among(window, line1, line2, {"&No", "&Yes"}, "&No") != "&Yes";
}

QString fox_alertQ(Desk& desk, const QString& line1, const QString& line2, int length, QPoint offset) {
    SmallWindow window(desk, "fox_alertQ", offset);
    return prompt(window, line1, line2, length, false);
}

QString passwordQ(Desk& desk, const QString& line1, const QString& line2, int length) {
    SmallWindow window(desk, "passwordQ");
    return prompt(window, line1, line2, length, true);
}

// Edits a copy of the first 35 characters; `app.state.sender` is not changed, and storing the
// result is up to the caller. After Escape the result is made from the state again, because the
// copy may be half edited.
QString fox_alrtQ(App& app, const QString& line1, const QString& line2, QPoint offset) {
    QString typed = app.state.sender.left(sender_length);
    SmallWindow window(app, "fox_alrtQ", offset);
    const bool entered = window.ask_for(line1, line2, text(typed, sender_length));
    return padded(entered ? typed : app.state.sender, sender_length);
}

} // namespace ksw
