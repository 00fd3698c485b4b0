// Message boxes are ordinary screens, so they look, end and are tested like the rest.
#include "platform/forms/messages.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout.h"
#include "platform/forms/screen.h"
#include "platform/forms/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace ksw::forms {
namespace {

Item sign(Icon icon) {
    const char* const names[] = {nullptr, "information", "question", "warning", "stop"};
    const char* name = names[static_cast<int>(icon)];
    if (!name)
        return {};
    return Column{picture(QString(":/pictures/sign_%1.svg").arg(name), {32, 32})};
}

Item message_text(const QString& text) {
    const int natural = QFontMetrics(QApplication::font()).size(0, text).width() + 2;
    return sized(label(text).wrapped().named("message"), std::clamp(natural, 180, 480)).stretch();
}

class WaitingNotice : public Screen {
public:
    explicit WaitingNotice(Ui& ui) : Screen(ui, {.name = "waiting_notice", .frame = Frame::none}) {
        mark_as_message();
        paint_background(*this, colors::notice);
    }

    bool escaped = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        escaped = event->key() == Qt::Key_Escape;
        close();
    }
    void mousePressEvent(QMouseEvent*) override { close(); }
};

} // namespace

int choose(Ui& ui, const Message& message) {
    Screen screen(ui, {.name = "message_box",
                       .title = message.title.isEmpty() ? QApplication::applicationName() : message.title,
                       .plain_access_keys = true});
    screen.mark_as_message();
    int answer = message.on_escape;
    Items buttons;
    for (int index = 0; index < message.buttons.size(); ++index) {
        buttons.push_back(button(message.buttons[index], [&, index] {
                              answer = index;
                              screen.close();
                          }).named(index == message.preselected ? "preselected" : ""));
    }
    screen.on_open([&] { screen.focus("preselected"); });
    if (message.time.count() > 0)
        screen.after(message.time, screen.closer());
    screen.run(Column{Columns{sign(message.icon), message_text(message.text)}, gap(4), Buttons(buttons)});
    return answer;
}

void tell(Ui& ui, const QString& text, Icon icon, const QString& title) {
    choose(ui, {.text = text, .icon = icon, .title = title});
}

bool ask(Ui& ui, const QString& text, const QString& title, Icon icon) {
    return choose(ui, {.text = text,
                       .icon = icon,
                       .title = title,
                       .buttons = {"&Yes", "&No"},
                       .preselected = 1,
                       .on_escape = 1}) == 0;
}

void notice(Ui& ui, const QString& text, Milliseconds time) {
    ui.show_notice(text, time);
}

bool notice_and_wait(Ui& ui, const QString& text, Milliseconds time) {
    WaitingNotice screen(ui);
    if (time.count() > 0)
        screen.after(time, screen.closer());
    screen.run(message_text(text));
    return !screen.escaped;
}

void tell_if_refused(Ui& ui, const tables::Outcome& outcome) {
    if (!outcome)
        tell(ui, describe(ui, outcome), Icon::stop, "Not Saved");
}

bool done(Ui& ui, const tables::Outcome& outcome) {
    tell_if_refused(ui, outcome);
    return static_cast<bool>(outcome);
}

bool commit_or_revert(Ui& ui, tables::Cursor& cursor) {
    const auto drop_what_failed = qScopeGuard([&cursor] { cursor.revert(); });
    return done(ui, cursor.commit());
}

} // namespace ksw::forms
