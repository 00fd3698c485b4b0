// The client's whole notebook in one box.
#include "data/schema/comments.h"

#include "legacy/caseentry/records/linked_rows.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/module_frame.h"
#include "legacy/modules/notes/spell_check.h"
#include "platform/fields/display.h"
#include "platform/forms/caret.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

#include <QScopeGuard>

namespace ksw {

using namespace forms;

namespace {

// Edits the whole notebook of the client who was current when the screen was opened. The row's
// text is read into two strings: the memo box works on one, the other remembers what was read. F8
// and the spelling check change only the text in hand; the row is written when Done calls store().
// That goes through write_back(), which compares the row with the remembered text under the write
// lock and either merges or reports a conflict.
class Notes {
public:
    explicit Notes(OlderScreens& older) : app_(older.app), client_(older.client.row()) {
        go_to_linked_row(row_, client_);
        comments_ = opened_ = row_[comments::comments];
    }

    void run() {
        screen_.hot_key(Qt::Key_F8, [this] { keyindate(); });
        screen_.on_open([this] { screen_.focus("notebook"); });
        screen_.run(
            Column{label("Press Function Key F8 To Key In Date").bold().centered(),
                   memo(comments_).width(84).lines(20).named("notebook").called("Notes").stretch(),
                   Buttons{button("&Done", store_and_close(app_, screen_, [this] { return store(); })),
                           button("Check Spe&lling", [this] { spell(); })}});
    }

private:
    void keyindate() {
        type_at_caret(screen_, "\n\r---    " + stamp_text(app_.clock.now()) +
                                   "    By : " + padded(app_.state.comp_user, width::initials) + "\n\r");
    }

    // A cancelled check, or one without a dictionary, returns nothing, and the text then stays as
    // it was.
    void spell() { comments_ = check_spelling(app_.ui, comments_).value_or(comments_); }

    bool store() {
        notice(app_.ui, "*** FLUSHING BUFFERS TO DISK\n*****  PLEASE BE PATIENT   *****", Milliseconds(500));
        std::optional<tables::Outcome> outcome = write_back();
        // Only a conflict repeats the loop. Any outcome of a commit, good or bad, leaves it and
        // goes to done().
        while (!outcome) {
            if (!fox_yesno2(app_, "Another User Has Rewritten These Notes.",
                            "Replace That Version With Yours?"))
                return false;
            // Saying yes makes the row's present text the known one, so the next pass drops it in
            // favour of the user's, yet still keeps what is appended after this point.
            opened_ = row_[comments::comments];
            outcome = write_back();
        }
        return done(app_.ui, *outcome);
    }

    /// Entries that colleagues and letters have added meanwhile are kept, at the end. Nothing when the
    /// notebook has been changed in any other way.
    std::optional<tables::Outcome> write_back() {
        const auto writing = app_.database.lock_for_writing();
        // Declared after the lock and so destroyed before it: on every way out the row is reverted
        // while the lock is still held.
        const auto undo = qScopeGuard([this] { row_.revert(); });
        claim_linked_row(row_, client_);
        const QString stored = row_[comments::comments];
        if (comments_ == opened_)
            return row_.commit();
        // Blanks lost at the end of the stored text are no conflict. With "Called  " opened and
        // "Called, paid" stored, known becomes "Called" (6 characters), and stored.mid(6), ",
        // paid", goes behind the user's text.
        const QString known = stored.startsWith(opened_) ? opened_ : without_trailing_blanks(opened_);
        if (!stored.startsWith(known))
            return std::nullopt;
        row_.set(comments::comments, comments_ + stored.mid(known.size()));
        return row_.commit();
    }

    // Members are initialised in this order, so app_ must stay above module_, row_ and screen_,
    // which use it.
    App& app_;
    const Row& client_;
    InModule module_ = enter_module(app_, "COMMENTS");
    tables::Cursor row_ = app_.tables.open(comments::table);
    QString opened_, comments_;
    Screen screen_{app_.ui, {.name = "comments", .title = "Notes", .frame = Frame::no_close_box}};
};

} // namespace

void comments_screen(OlderScreens& older) {
    if (has_client_or_tell(older))
        Notes(older).run();
}

} // namespace ksw
