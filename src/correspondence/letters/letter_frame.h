// The frame of the two letter screens: the lists of clients, their people and the letters.
#pragma once

#include "correspondence/letters/client_lists.h"
#include "shell/session.h"

namespace ksw {

struct LetterFrameTexts {
    QString name;
    QString title;
    QString instruction;
    QString doctors;
    QString case_number_hint;
};

/// It takes the main screen's place, and gives it back its client. The main screen's lock and pending
/// changes stay as they are.
class LetterFrame {
public:
    LetterFrame(App& app, LetterFrameTexts texts);

    /// On the highlighted letter.
    tables::Cursor& catalogue() { return catalogue_; }
    /// Whether the user has picked a letter since the screen opened.
    bool letter_chosen() const { return letter_chosen_; }
    /// Lists only these clients. The main screen is then left without any filter.
    void filter_clients(tables::Filter filter);

    /// A button that works on the highlighted letter, as it is stored at that moment.
    forms::Button letter_button(const QString& caption, forms::Action action);
    /// The "Y" or "N" of `protectit`.
    forms::Item print_time_flag();
    /// False, and the user has been told, when no client is current.
    [[nodiscard]] bool has_client();

    struct Parts {
        forms::Item beside_case_number{};
        forms::Item under_letters{};
        forms::Items buttons{};
    };
    void run(const Parts& parts);

private:
    forms::Item people(const forms::Item& beside_case_number);
    forms::Item letters(const forms::Item& under);
    void find_letter_number();
    void close();

    App& app_;
    LetterFrameTexts texts_;
    InModule here_;
    MainScreenHidden hidden_;
    std::optional<tables::CursorGuard> current_record_;
    tables::Cursor catalogue_;
    CaseNumberBox case_number_;
    QString letter_number_;
    bool letter_chosen_ = false;
    bool busy_ = false; ///< The action of a `letter_button` is under way.
    bool justchangedstatus_ = false;
    forms::Screen screen_;
};

} // namespace ksw
