// The one-line boxes: text, dates, amounts and Y/N.
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/forms/boxes/bound_control.h"
#include "platform/forms/boxes/masks.h"
#include "platform/forms/boxes/screening.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ksw::forms {
namespace {

class LineEdit : public QLineEdit {
public:
    /// Free text may be squeezed, and scrolls; a date or an amount must always show whole.
    void set_characters(int characters, bool may_shrink) {
        wanted_ = width_of_characters(*this, characters) + 8;
        // Free text of 40 characters asks for 40 and can be squeezed to 10; one of 5 stays at 5,
        // as its wish and its least are the same.
        least_ = may_shrink ? width_of_characters(*this, std::min(characters, 10)) + 8 : wanted_;
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // The layout has to be told, since an amount box changes its width again whenever it shows
        // a value.
        updateGeometry();
    }

    QSize sizeHint() const override { return {wanted_, fontMetrics().height() + 7}; }
    QSize minimumSizeHint() const override { return {least_, sizeHint().height()}; }

private:
    int wanted_ = 0, least_ = 0;
};

// The common part of the one-line boxes. Every text the user's keys would make goes through
// screen() first; what gets through arrives as textEdited and goes on to changed_by_user().
class LineBox : public BoundControl {
public:
    LineBox(Form& form, LineEdit& edit, const BoxOptions& options)
        : BoundControl(form, edit, options), edit_(edit) {
        // A value being shown skips the screening, so a stored text that breaks the rules for
        // typing still appears as it is.
        edit.setValidator(new Screening(
            edit, [this](QString& text, int& caret) { return is_showing() || screen(text, caret); }));
        connect(&edit, &QLineEdit::textEdited, this, [this] { changed_by_user(); });
    }

protected:
    /// May mend what the user's key would make of the text; false refuses the key.
    virtual bool screen(QString& text, int& caret) const = 0;
    /// Whether a click selects everything, so that typing replaces it.
    virtual bool is_retyped() const { return false; }

    void show_text(const QString& text, const QString& input_mask = {}) {
        // The mask goes first, as a new one reworks the text in the line. Called without a mask,
        // this also takes off the one left by an earlier value.
        if (edit_.inputMask() != input_mask)
            edit_.setInputMask(input_mask);
        // Setting the same text again would throw the caret back to the start.
        if (edit_.displayText() == text && edit_.text() == text)
            return;
        edit_.setText(text);
        edit_.setCursorPosition(0);
    }

    void show_read_only(bool read_only) override {
        edit_.setReadOnly(read_only);
        shade(edit_, read_only);
    }

    int characters_or(int usual) const { return options().characters > 0 ? options().characters : usual; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Noted at the press, because by the release the box is usually the current one and the
        // difference is lost.
        if (event->type() == QEvent::MouseButtonPress)
            clicked_into_ = !form().is_current(*this);
        // Text that the user has selected by dragging is left alone. Otherwise the click that
        // enters a retyped box selects all of it, while a later click in the same box just places
        // the caret. In a mask with no letter or digit yet, the caret goes to the start.
        if (event->type() == QEvent::MouseButtonRelease && !edit_.hasSelectedText() &&
            form().is_current(*this)) {
            if (clicked_into_ && is_retyped())
                edit_.selectAll();
            else if (!edit_.inputMask().isEmpty() && !edit_.text().contains(QRegularExpression("\\w")))
                edit_.home(false);
        }
        return BoundControl::eventFilter(watched, event);
    }

    LineEdit& edit_;

private:
    bool clicked_into_ = false;
};

// Holds text in one of three ways: under a Qt input mask when the mask has places, as a whole
// number, or as free text up to a limit.
class TextBox : public LineBox {
public:
    TextBox(Form& form, LineEdit& edit, const BoxOptions& options) : LineBox(form, edit, options) {
        const bool placed = has_places(options.mask);
        // Without a set width, free text asks for at most 32 characters, and only it may shrink.
        edit.set_characters(
            characters_or(placed ? static_cast<int>(options.mask.size()) - 1 : std::min(most(), 32)),
            !placed);
        if (options.secret)
            edit.setEchoMode(QLineEdit::Password);
    }

protected:
    void show(const tables::Value& value) override {
        const QString text = Text::decode(value);
        // A whole-number mask is never handed to Qt; screen() enforces it key by key.
        const bool masked = has_places(options().mask) && !is_whole_number();
        show_text(text, masked ? qt_mask(options().mask, text) : QString());
    }

    std::optional<tables::Value> typed() const override {
        // Under a mask the value is taken from displayText(), which keeps the blank places, where
        // text() would close them up.
        return Text::encode(edit_.inputMask().isEmpty() ? edit_.text()
                                                        : masked_value(options().mask, edit_.displayText()));
    }

    bool screen(QString& text, int& caret) const override {
        // A mask takes no control character anyway, and a text of another length would upset it.
        if (edit_.inputMask().isEmpty())
            keep_to_one_line(text, caret);
        // This check stands before the split, so it holds for masked text as well. After it, a
        // masked text is left to Qt, and the number and length rules apply only to a line without
        // a mask.
        if (refuses(text))
            return false;
        if (!edit_.inputMask().isEmpty())
            return true;
        if (is_whole_number())
            return takes_whole_number(text, caret);
        if (options().upper || options().mask.startsWith('!'))
            text = upper(text);
        return fit_to_limit(text, caret, most(), Text::decode(value()).size());
    }

    /// A point would make 2100050 of 21000.50, as an input mask would in silence.
    bool handle_key(QKeyEvent& event) override {
        if (event.text() != "." || !is_whole_number())
            return LineBox::handle_key(event);
        form().ui().run([this] { tell(form().ui(), whole_number_notice, Icon::warning); });
        // The key counts as handled and never reaches the line.
        return true;
    }

    // The text of a secret box cannot be read on screen, so a click selects it whole for retyping.
    bool is_retyped() const override { return options().secret; }
    // Measured on the value last read back from the binding, not on the text in the line.
    bool is_full() const override { return Text::decode(value()).size() >= limit(); }

private:
    bool is_whole_number() const { return is_whole_number_mask(options().mask); }

    bool takes_whole_number(QString& text, int& caret) const {
        const Screened screened = screen_whole_number(text, caret, options().mask, Text::decode(value()));
        // The notice is given whether or not the text is taken, so a text can be accepted with a
        // remark.
        if (!screened.notice.isEmpty())
            notice(form().ui(), screened.notice);
        return screened.taken;
    }

    int most() const {
        const QString& mask = options().mask;
        // A mask without places also caps the length by its own: a field of 10 with a mask of 3
        // signs takes 3 characters.
        return mask.isEmpty() || has_places(mask) ? limit()
                                                  : std::min(limit(), static_cast<int>(mask.size()));
    }
};

// The input mask does the screening here, so screen() lets everything through and the date is
// judged as a whole in typed().
class DateBox : public LineBox {
public:
    DateBox(Form& form, LineEdit& edit, const BoxOptions& options) : LineBox(form, edit, options) {
        edit.set_characters(characters_or(9), false);
    }

protected:
    void show(const tables::Value& value) override {
        show_text(date_text(Date::decode(value)), qt_mask(date_mask, {}));
    }

    std::optional<tables::Value> typed() const override {
        // A text that parse_date() cannot read gives nothing: the row keeps its old date
        // meanwhile, and leaving the box brings up the complaint.
        const auto date = parse_date(edit_.displayText());
        return date ? std::optional(Date::encode(*date)) : std::nullopt;
    }

    bool screen(QString&, int&) const override { return true; }
    QString complaint() const override { return "Invalid date. Type month, day and a four-digit year."; }
};

// Takes a number within a fixed count of whole and decimal places. Keys beyond those places are
// refused silently while typing and reported once on leaving.
class AmountBox : public LineBox {
public:
    AmountBox(Form& form, LineEdit& edit, const BoxOptions& options)
        : LineBox(form, edit, options), digits_(digits_of(options.binding.field, options.mask)) {
        edit.setAlignment(Qt::AlignRight);
        edit.set_characters(characters_or(digits_.whole + digits_.decimals), false);
    }

protected:
    void show(const tables::Value& value) override {
        const auto* number = std::get_if<Decimal>(&value);
        // A value that is not a decimal comes from a field that keeps its amount as text, and is
        // shown without the blanks around it.
        const QString text = number ? number_text(*number, digits_.decimals) : Text::decode(value).trimmed();
        // The point is not counted: 5 whole places and 2 decimals give 7, and so does 12345.78
        // with its 8 characters. A stored 1234567.89 is wider than that and stretches the box to
        // 9.
        edit_.set_characters(
            std::max(characters_or(digits_.whole + digits_.decimals), static_cast<int>(text.size()) - 1),
            false);
        // Set here as well as in screen(), so that a stored number too wide for the box is not
        // mistaken for a refused key.
        accepted_ = text;
        show_text(text);
    }

    std::optional<tables::Value> typed() const override {
        const bool as_text = field()->type == FieldType::text;
        // An emptied box stores an empty value, not zero; a text field gets empty text.
        if (edit_.text().isEmpty())
            return as_text ? Text::encode({}) : tables::Value();
        const auto number = Decimal::parse(edit_.text().toStdString());
        // A beginning that is no number yet is not written, and brings up the complaint if the box
        // is left like that.
        if (!number)
            return std::nullopt;
        return as_text ? Text::encode(number_text(*number, digits_.decimals)) : *number;
    }

    bool screen(QString& text, int& caret) const override {
        // A cell copied from a spreadsheet ends in a tab or a line break, and a number keeps no blank.
        if (keep_to_one_line(text, caret))
            trim_line(text, caret);
        if (begins_number(text, digits_)) {
            accepted_ = text;
            return true;
        }
        // Which of the places the refused key would have overrun, if it made a number at all. Qt also asks
        // about the text as it stands, which may be a stored value wider than the box: no key of the user's.
        const int any = static_cast<int>(text.size());
        if (text != accepted_ && begins_number(text, {any, any})) {
            // The marks add up over all keys until the box is left or given up.
            dropped_whole_ |= !begins_number(text, {digits_.whole, any});
            dropped_decimals_ |= !begins_number(text, {any, digits_.decimals});
        }
        return false;
    }

    /// Somebody who types 123456.78 or 12.345 without looking up would otherwise never learn that 12345.78
    /// or 12.34 was kept.
    bool leave() override {
        // Both marks are cleared before anything is said, so the notice comes once even if the box
        // then refuses to be left.
        const bool whole = std::exchange(dropped_whole_, false);
        const bool decimals = std::exchange(dropped_decimals_, false);
        if (whole || decimals) {
            // As the box will show it once it is left.
            const auto number = Decimal::parse(edit_.text().toStdString());
            notice(form().ui(),
                   refused_digits_notice(digits_, whole, decimals,
                                         number ? number_text(*number, digits_.decimals) : edit_.text()));
        }
        return LineBox::leave();
    }

    void abandon() override {
        // Typing that has been given up calls for no notice about its digits.
        dropped_whole_ = dropped_decimals_ = false;
        LineBox::abandon();
    }
    bool is_retyped() const override { return true; }
    QString complaint() const override { return "Invalid amount."; }

private:
    Digits digits_;
    // These change inside screen(), which is const because it answers Qt's question about a text.
    mutable bool dropped_whole_ = false, dropped_decimals_ = false;
    mutable QString accepted_; ///< The text as it was before the key that is being screened.
};

// Holds one letter, or nothing. The field behind it may be a logical one or a text that stores the
// letter itself.
class YesNoBox : public LineBox {
public:
    YesNoBox(Form& form, LineEdit& edit, const BoxOptions& options) : LineBox(form, edit, options) {
        edit.set_characters(characters_or(2), false);
        edit.setAlignment(Qt::AlignCenter);
    }

protected:
    void show(const tables::Value& value) override {
        const auto* flag = std::get_if<bool>(&value);
        // A value that is no flag is shown as the text it holds, even if that is neither Y nor N.
        show_text(flag ? (*flag ? "Y" : "N") : Text::decode(value));
    }

    std::optional<tables::Value> typed() const override {
        if (field()->type == FieldType::text)
            return Text::encode(edit_.text());
        // An empty box stores an empty value, which is kept apart from N.
        return edit_.text().isEmpty() ? tables::Value() : tables::Value(edit_.text() == "Y");
    }

    bool screen(QString& text, int& caret) const override {
        if (text.isEmpty())
            return true;
        // The letter just typed replaces the old one, wherever the caret stood.
        const QString letter = text.mid(std::max(caret - 1, 0), 1).toUpper();
        if (letter != "Y" && letter != "N")
            return false;
        text = letter;
        caret = 1;
        return true;
    }

    bool is_retyped() const override { return true; }
    bool is_full() const override {
        // Only a text field counts as full, at its declared width; a logical field never moves the
        // focus on by itself.
        return field()->type == FieldType::text && edit_.text().size() >= field()->width;
    }
};

} // namespace

QWidget* build_line_box(Form& form, const BoxOptions& options) {
    auto* edit = new LineEdit;
    // Every kind without a class of its own ends up as a text box.
    if (options.kind == BoxKind::date)
        new DateBox(form, *edit, options);
    else if (options.kind == BoxKind::amount)
        new AmountBox(form, *edit, options);
    else if (options.kind == BoxKind::yes_no)
        new YesNoBox(form, *edit, options);
    else
        new TextBox(form, *edit, options);
    return edit;
}

} // namespace ksw::forms
