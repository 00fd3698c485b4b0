// Telling and asking the user. Every message box and notice of the program comes from here.
#pragma once

#include "platform/forms/ui.h"
#include "platform/tables/cursor.h"

namespace ksw::forms {

enum class Icon { none, information, question, warning, stop };

struct Message {
    QString text;
    Icon icon = Icon::none;
    QString title; ///< The program's name when empty.
    QStringList buttons{"&OK"};
    int preselected = 0;
    int on_escape = 0;    ///< Also the answer when the box is closed or times out.
    Milliseconds time{0}; ///< After which it closes by itself; 0 for never.
};

/// Returns the index of the chosen button.
int choose(Ui& ui, const Message& message);
/// A message box with OK.
void tell(Ui& ui, const QString& text, Icon icon = Icon::none, const QString& title = {});
/// Yes or No, with No preselected and the answer to Escape.
bool ask(Ui& ui, const QString& text, const QString& title = {}, Icon icon = Icon::question);

/// A transient notice. It does not wait, and goes with the next key or click, or when the time is up.
void notice(Ui& ui, const QString& text, Milliseconds time = {});
/// A notice that waits for a key or click, or until the time is up. False when the key was Escape.
bool notice_and_wait(Ui& ui, const QString& text, Milliseconds time = {});

/// Whether a commit or a lock went through. If not, the user has been told why.
/// `if (!done(ui, cursor.commit())) return;`
[[nodiscard]] bool done(Ui& ui, const tables::Outcome& outcome);
/// As `done`, where nothing further depends on the outcome.
void tell_if_refused(Ui& ui, const tables::Outcome& outcome);
/// For a cursor that must never hold anything pending, such as a deletion which a later Save would store.
[[nodiscard]] bool commit_or_revert(Ui& ui, tables::Cursor& cursor);
/// Why it was refused, naming the box of the refused field by `caption` where there is one. The names of
/// tables and fields are the program's own, and never shown.
QString describe(const tables::Outcome& refusal, const QString& caption = {});
/// The same, with the caption of a box on that field in the windows that the user has before them.
QString describe(const Ui& ui, const tables::Outcome& refusal);

} // namespace ksw::forms
