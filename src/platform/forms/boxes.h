// The controls that show and edit one value: a field of the form's rows, or a variable of the screen.
//
// A box writes only when the user changes it, so a value that overflows its mask, has more decimals or
// holds odd line breaks stays byte for byte until then. With no current row a box is disabled.
#pragma once

#include "platform/fields/field.h"
#include "platform/forms/item.h"

#include <QColor>
#include <QStringList>

#include <optional>

namespace ksw::forms {

/// What a box is bound to. A variable must outlive the form.
struct Binding {
    Binding(const Field& bound) : field(bound) {}
    Binding(QString& variable, int width = 254);
    Binding(QDate& variable);
    Binding(Decimal& variable);
    Binding(int& variable);
    Binding(bool& variable);

    Field field; ///< For a variable, only its type and width.
    std::function<tables::Value()> read;
    std::function<void(const tables::Value&)> write;
};

/// The entries of a list: fixed, or asked for each time that the box is entered.
struct Choices {
    Choices() = default;
    Choices(std::initializer_list<QString> entries) : Choices(QStringList(entries)) {}
    Choices(QStringList entries);
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<QStringList, const F&>>>
    Choices(F source) : list(std::move(source)) {}

    std::function<QStringList()> list;
};

enum class BoxKind { text, date, amount, yes_no, combo, drop_down, memo, check_box };

struct BoxOptions {
    BoxKind kind;
    Binding binding;
    QString mask, caption;
    Choices choices;
    Row* row = nullptr;
    int characters = 0, lines = 4;
    bool upper = false, secret = false, read_only = false, display_only = false, tab_stop = true,
         stays_when_full = false, fixed_pitch = false;
    Condition read_only_when;
    Check on_enter, on_leave;
    Action on_change, on_pick, on_right_click;
    std::function<void(const QString&)> on_select;
    std::optional<Field> next;
    bool types_tab = false;
    std::function<QColor()> text_color;
};

class Box : public Configured<Box, BoxOptions> {
public:
    explicit Box(BoxOptions options);

    /// `9` a digit, `#` a digit or sign, `X` any character, `!` any character in capitals; everything else
    /// is a literal and is stored. For an amount: digits and the decimal point, as in "99999.99".
    Box& mask(QString mask) { return with(&BoxOptions::mask, std::move(mask)); }
    Box& upper() { return with(&BoxOptions::upper, true); }
    /// As wide as that many characters, instead of what the field's width suggests.
    Box& width(int characters) { return with(&BoxOptions::characters, characters); }
    /// The least height of a memo.
    Box& lines(int count) { return with(&BoxOptions::lines, count); }
    /// For a memo whose lines are laid out in columns; they are not wrapped.
    Box& fixed_pitch() { return with(&BoxOptions::fixed_pitch, true); }
    /// In a memo, Tab types a tab character; Shift+Tab still leaves it.
    Box& types_tab() { return with(&BoxOptions::types_tab, true); }
    Box& text_color(std::function<QColor()> of) { return with(&BoxOptions::text_color, std::move(of)); }
    /// Shows asterisks and cannot be copied from.
    Box& secret() { return with(&BoxOptions::secret, true); }
    /// Takes the focus but no change.
    Box& read_only() { return with(&BoxOptions::read_only, true); }
    Box& read_only_when(Condition condition) {
        return with(&BoxOptions::read_only_when, std::move(condition));
    }
    /// Never takes the focus.
    Box& display_only() { return with(&BoxOptions::display_only, true); }
    Box& no_tab() { return with(&BoxOptions::tab_stop, false); }
    /// Tab leads from here to the box of that field.
    Box& then(const Field& field) { return with(&BoxOptions::next, field); }
    /// Exempt from the policy's `advance_when_full`.
    Box& stays_when_full() { return with(&BoxOptions::stays_when_full, true); }
    /// The field is in this row, whatever the form's rows are.
    Box& in(Row& row) { return with(&BoxOptions::row, &row); }

    /// Before the box takes the focus, by whatever means; a veto keeps the user out.
    Box& on_enter(Check handler) { return with(&BoxOptions::on_enter, std::move(handler)); }
    /// After each change by the user, which the row already holds.
    Box& on_change(Action handler) { return with(&BoxOptions::on_change, std::move(handler)); }
    /// After an entry of a list was picked.
    Box& on_pick(Action handler) { return with(&BoxOptions::on_pick, std::move(handler)); }
    /// Whenever the user leaves the box, changed or not; a veto keeps the focus in it.
    Box& on_leave(Check handler) { return with(&BoxOptions::on_leave, std::move(handler)); }
    /// In place of the policy's.
    Box& on_right_click(Action handler) { return with(&BoxOptions::on_right_click, std::move(handler)); }
    /// Gets the selected text of a memo whenever it changes.
    Box& on_select(std::function<void(const QString&)> handler) {
        return with(&BoxOptions::on_select, std::move(handler));
    }
};

Box text(const Text& field);
Box text(QString& variable, int width);
/// "(999)999-9999". A longer stored value keeps its end.
Box phone(const Text& field);
/// Month, day and four-digit year, or empty.
Box date(const Date& field);
Box date(QDate& variable);
/// A number field, a `Decimal` or `int` variable, or a text field that holds figures. Without a mask it
/// takes whatever fits the field.
Box amount(Binding binding, QString mask = {});
/// One letter, Y or N, in a logical or a text field.
Box yes_no(Binding binding);
/// A list that also takes typed text.
Box combo(Binding binding, Choices choices);
/// A list that takes only its entries.
Box drop_down(Binding binding, Choices choices);
/// Several lines, for a memo or a long text field.
Box memo(Binding binding);
Box check_box(QString caption, Binding binding);
/// The usual box for the field's type.
Box box_for(const Field& field);

} // namespace ksw::forms
