// The Yes/No screens and the prompt for the "Extra Security" password.
#include "data/passwords.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/gates.h"

namespace ksw {

using namespace forms;
using namespace std::chrono_literals;

namespace {

// The answer starts as No and only the Yes button changes it, so the close button, the No button
// and a timeout all come out as false without code of their own.
class Confirmation {
public:
    Confirmation(Desk& desk, const QString& name, const QString& title = "Confirmation")
        : screen_(desk.ui, {.name = name, .title = title, .plain_access_keys = true}) {
        screen_.mark_as_message();
        // The focus starts on No, so that a key pressed without reading does not confirm.
        screen_.on_open([this] { screen_.focus("no"); });
    }

    // Closes by the same path as No, so running out of time counts as a refusal.
    void give_up_after(Milliseconds time) { screen_.after(time, screen_.closer()); }
    Item yes(const char* caption = "&Yes") {
        return button(caption, [this] {
            // Must be set before the screen closes, since `ask` reads it as soon as `run` returns.
            yes_no_answer_ = true;
            screen_.close();
        });
    }
    Item no(const char* caption = "&No") { return button(caption, screen_.closer()).named("no"); }

    bool ask(const Item& question) { return ask(question, Buttons{yes(), no()}); }
    bool ask(const Item& question, const Item& buttons) {
        screen_.run(Column{question, gap(4), buttons});
        return yes_no_answer_;
    }

private:
    // Declared before the screen, and so destroyed after it: the buttons' actions write to it.
    bool yes_no_answer_ = false;
    Screen screen_;
};

Label question_text(const QString& question) {
    return label(question).bold().size(13).centered().named("message");
}

Item wrapped_question(const QString& question) {
    return sized(question_text(question).wrapped(), 400, 64);
}

} // namespace

// A No to the first question skips the second. Without `again`, "Delete it?" comes back as "This
// Is your LAST CHANCE! Delete it?".
bool ask_twice(Desk& desk, const QString& question, const QString& title, const QString& again) {
    return ask(desk.ui, question, title) &&
           ask(desk.ui, "This Is your LAST CHANCE! " + (again.isEmpty() ? question : again), "LAST CHANCE!!");
}

bool v_yes_no_2(Desk& desk, const QString& question) {
    return Confirmation(desk, "v_yes_no_2").ask(sized(question_text(question), 360, 56));
}

bool v_yes_no_3(Desk& desk, const QString& question) {
    return Confirmation(desk, "v_yes_no_3").ask(panel(wrapped_question(question), colors::notice));
}

bool v_yes_no_4(Desk& desk, const QString& question) {
    return Confirmation(desk, "v_yes_no_4").ask(panel(wrapped_question(question)));
}

bool v_yes_no_5(Desk& desk, const QString& question) {
    const Item reminder =
        label("  Remember To Close External Program When Done!").color(colors::alert).centered();
    return Confirmation(desk, "v_yes_no_5").ask(Column{panel(wrapped_question(question)), reminder});
}

// Unlike the other questions, this one puts No before Yes.
bool v_yes_no(Desk& desk, const QString& question) {
    Confirmation screen(desk, "v_yes_no", "Confirmation!");
    screen.give_up_after(30s);
    return screen.ask(wrapped_question(question), Buttons{screen.no("&NO"), screen.yes("&YES")});
}

bool v_password_form(App& app) {
    // Cleared before the prompt, so that an earlier success cannot answer for this one when the
    // user cancels.
    app.state.brief_pass = false;
    QString typed;
    Screen screen(app.ui, {.name = "v_password_form"});
    // Runs when the entry box is left. It compares with the user's row as stored at that moment,
    // and closes whether or not the password was right, so each call allows one try.
    const auto check = [&] {
        app.state.brief_pass = check_password(logged_in_user(app), usesys::tab1passw, typed, app.office);
        screen.close();
    };
    screen.mark_as_message();
    screen.on_open([&] { screen.focus("entry"); });
    screen.on_close_request([&] { app.state.brief_pass = false; });
    screen.run(sized(
        Column{
            heading("This Field Requires A Password").centered(), label("Enter Password").centered(),
            Buttons{text(typed, 10).upper().secret().named("entry").called("Enter Password").on_leave(check)},
            gap(4), Buttons{button("Cancel", screen.closer()).cancels().on_escape()}},
        280));
    return app.state.brief_pass;
}

} // namespace ksw
