// The frame of the first three money steps: some fields of one shared row, with Save, Cancel and Exit.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"
#include "shell/client_hold.h"

namespace ksw {

/// Its first change takes the client's lock, as a change on the main screen does, but it leaves the main
/// screen's edit mode alone. Exit leaves changes pending in the shared cursor, where the disbursement sheet
/// sees them, and the screen then opens again in its changed state.
class StepScreen {
public:
    struct Storage {
        tables::Cursor& row;
        std::vector<Field> fields; ///< All that Save and Cancel touch; empty for the whole row.
        /// In place of committing those fields.
        std::function<tables::Outcome()> save;
        forms::Action after_cancel;
    };

    StepScreen(App& app, const forms::Window& window, Storage storage);

    /// `changed` says whether the row holds changes from an earlier visit.
    void run(const forms::Item& body, bool changed);
    void run(const forms::Item& body);

    /// A box that, once it has had the focus, receives the company chosen through `rolodex_icon`.
    forms::Box rolodex_target(const Text& field);
    forms::Item rolodex_icon();

private:
    void save();
    void cancel();
    void take_from_rolodex();

    App& app_;
    Storage storage_;
    const Text* what_line_am_i_on_ = nullptr;
    bool changed_ = false;
    ClientHold hold_{app_, &storage_.row};
    forms::Screen screen_;
};

/// Money belongs to a stored client. Says so when there is none, or only one that is still being added.
[[nodiscard]] bool has_stored_client(App& app);

} // namespace ksw
