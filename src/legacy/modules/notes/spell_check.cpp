// The spelling window: one unknown word at a time, on a copy of the text.
#include "legacy/modules/notes/spell_check.h"

#include "platform/desktop/spelling.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

namespace {

// Steps through the words that the dictionary does not know, correcting a private copy of the
// text. run() looks for the first one and opens the window only if there is one. Change and both
// Ignore buttons go through replace(), which searches on with find_from() and closes the window
// when nothing is left. The pending word is the state they share: it is empty only after a search
// has reached the end.
class SpellCheck {
public:
    SpellCheck(Ui& ui, desktop::Dictionary dictionary, QString text)
        : ui_(ui), dictionary_(std::move(dictionary)), text_(std::move(text)) {}

    std::optional<QString> run() {
        if (find_from(0))
            screen_.run(content());
        // A word still pending means that the window was closed early; the corrections made so far
        // are then given up with the copy.
        if (word_)
            return std::nullopt;
        tell(ui_, "The spelling check is complete.", Icon::information, "Spelling");
        return text_;
    }

private:
    Item content() {
        const auto change = [this] { replace(change_to_); };
        // Putting the word back in its own place leaves the text alone but moves the search past
        // it.
        const auto ignore = [this] { replace(word_->text); };
        const auto ignore_all = [this] {
            // Has to come before replace(), which searches on at once and could otherwise stop at
            // the same word again.
            dictionary_.accept(word_->text);
            replace(word_->text);
        };
        // The list counts from 1 and uses 0 for no choice, hence the step down to an index.
        // value() gives an empty string for an index outside the list.
        const Item suggestions = List(suggested_, suggestions_)
                                     .lines(6)
                                     .on_move([this] { change_to_ = suggestions_.value(suggested_ - 1); })
                                     .on_choose(change);
        return Column{
            Fields{{"Not In Dictionary", label([this] { return unknown_; }).bold().elided().stretch()},
                   {label([this] { return passage_; }).color(colors::muted).elided()},
                   {"Change To", text(change_to_, 40)},
                   {"Suggestions", suggestions}},
            Buttons{button("C&hange", change).on_enter(), button("&Ignore", ignore),
                    button("Ignore &All", ignore_all),
                    button("&Cancel", screen_.closer()).cancels().on_escape()}};
    }

    void replace(const QString& replacement) {
        text_.replace(word_->start, word_->text.size(), replacement);
        // The search resumes behind the replacement, which is not itself checked: "teh" at 4
        // changed to "the" goes on from 7. The size must be read before find_from() runs, since
        // the argument may refer to change_to_ or word_->text, and both are overwritten there.
        if (!find_from(word_->start + replacement.size()))
            screen_.close();
    }

    bool find_from(qsizetype place) {
        constexpr qsizetype around = 30;
        word_ = dictionary_.next_unknown(text_, place);
        if (!word_)
            return false;
        unknown_ = word_->text;
        // Near the beginning the position is negative and mid() cuts the passage at the text's
        // start: a 3-letter word at 10 gives mid(-20, 63), the first 43 characters. simplified()
        // turns line breaks into spaces, so that the passage fits one line.
        passage_ = text_.mid(word_->start - around, unknown_.size() + 2 * around).simplified();
        suggestions_ = dictionary_.suggestions(unknown_);
        suggested_ = suggestions_.isEmpty() ? 0 : 1;
        // Without suggestions the box starts with the word itself, so Change then alters nothing
        // unless the user types.
        change_to_ = suggestions_.value(0, unknown_);
        return true;
    }

    Ui& ui_;
    desktop::Dictionary dictionary_;
    QString text_, unknown_, passage_, change_to_;
    std::optional<desktop::Dictionary::Word> word_;
    QStringList suggestions_;
    int suggested_ = 0;
    Screen screen_{ui_, {"spelling", "Spelling"}};
};

} // namespace

std::optional<QString> check_spelling(Ui& ui, const QString& text) {
    if (auto dictionary = desktop::Dictionary::english())
        return SpellCheck(ui, std::move(*dictionary), text).run();
    tell(ui,
         "The spelling cannot be checked: the English dictionary (en_US.aff and en_US.dic) was not found "
         "in\n\n" +
             desktop::dictionary_folders().join('\n'),
         Icon::stop, "Spelling");
    return std::nullopt;
}

} // namespace ksw
