// The list of letters that the older letter screens share, in the order of their descriptions.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

class LetterList {
public:
    explicit LetterList(App& app);

    /// On the highlighted letter.
    tables::Cursor& letter() { return letter_; }
    forms::Item list(const QString& title);
    /// A button that works on the highlighted letter, as it is stored at that moment.
    forms::Button button(const QString& caption, forms::Action action);
    /// The same, but disabled until the user has picked a letter.
    forms::Button button_after_pick(const QString& caption, forms::Action action);
    /// Asks for the sender. False, and the user has been told, when the letter has no layout.
    [[nodiscard]] bool prepare_output();

private:
    App& app_;
    tables::Cursor letter_;
    bool picked_ = false;
};

} // namespace ksw
