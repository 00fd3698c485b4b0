// From the declaration of a box to the control of its kind.
#include "platform/forms/boxes.h"

#include "platform/fields/code_page.h"
#include "platform/forms/boxes/bound_control.h"

namespace ksw::forms {
namespace {

// Turns the declaration of a box into a widget. The functions at the end fill a `BoxOptions`,
// `Box` hands it on together with `build_box`, and that picks the builder by kind. A binding to a
// variable carries a read and a write closure that speak in engine values; a binding to a field
// leaves both empty. The closures refer to the variable and not to the binding, so a binding can
// be moved into the options.
template <class F>
Binding& bind(Binding& binding, typename F::Type& variable) {
    binding.read = [&variable] { return F::encode(variable); };
    binding.write = [&variable](const tables::Value& value) { variable = F::decode(value); };
    return binding;
}

QWidget* build_box(Form& form, const BoxOptions& options) {
    switch (options.kind) {
    case BoxKind::combo:
    case BoxKind::drop_down:
        return build_list_box(form, options);
    case BoxKind::memo:
        return build_memo_box(form, options);
    case BoxKind::check_box:
        return build_check_box(form, options);
    // Text, date, amount and yes_no boxes share the one-line builder, which finds the kind in the
    // options.
    default:
        return build_line_box(form, options);
    }
}

} // namespace

Binding::Binding(QString& variable, int width) : field(Text{"", "", width}) {
    // A variable may hold what no table could, such as a picked path. It stays whole unless it is edited.
    bind<Text>(*this, variable).read = [&variable] {
        QString shown = variable;
        // Works on a copy, so the variable keeps its characters. Each pass replaces all
        // occurrences of one character, and the loop ends once none is left that encoding would
        // refuse.
        while (const auto character = unstorable_character(shown))
            shown.replace(*character, "?");
        return Text::encode(shown);
    };
}

Binding::Binding(QDate& variable) : field(Date{"", ""}) {
    bind<Date>(*this, variable);
}

Binding::Binding(Decimal& variable) : field(Amount{"", "", 13, 2}) {
    bind<Amount>(*this, variable);
}

Binding::Binding(bool& variable) : field(Flag{"", ""}) {
    bind<Flag>(*this, variable);
}

// `bind` cannot serve here, because `Number` works in `qint64` and a reference to that does not
// bind to an `int`. Nine digits, at most 999999999, fit an `int`.
Binding::Binding(int& variable)
    : field(Number{"", "", 9}), read([&variable] { return Number::encode(variable); }),
      write([&variable](const tables::Value& value) { variable = static_cast<int>(Number::decode(value)); }) {
}

Choices::Choices(QStringList entries) : list([entries = std::move(entries)] { return entries; }) {}

Box::Box(BoxOptions options) : Configured(std::move(options), build_box) {}

Box text(const Text& field) {
    return Box({BoxKind::text, field});
}

Box text(QString& variable, int width) {
    return Box({BoxKind::text, {variable, width}});
}

Box phone(const Text& field) {
    return text(field).mask("(999)999-9999").stays_when_full();
}

Box date(const Date& field) {
    return Box({BoxKind::date, field});
}

Box date(QDate& variable) {
    return Box({BoxKind::date, variable});
}

Box amount(Binding binding, QString mask) {
    return Box({BoxKind::amount, std::move(binding), std::move(mask)});
}

Box yes_no(Binding binding) {
    return Box({BoxKind::yes_no, std::move(binding)});
}

Box combo(Binding binding, Choices choices) {
    return Box({.kind = BoxKind::combo, .binding = std::move(binding), .choices = std::move(choices)});
}

Box drop_down(Binding binding, Choices choices) {
    return Box({.kind = BoxKind::drop_down, .binding = std::move(binding), .choices = std::move(choices)});
}

Box memo(Binding binding) {
    return Box({BoxKind::memo, std::move(binding)});
}

Box check_box(QString caption, Binding binding) {
    return Box({.kind = BoxKind::check_box, .binding = std::move(binding), .caption = std::move(caption)});
}

Box box_for(const Field& field) {
    switch (field.type) {
    case FieldType::number:
        return amount(field);
    case FieldType::date:
        // `date` takes a `Date`, and this is a plain `Field`, so the options are filled in
        // directly.
        return Box({BoxKind::date, field});
    case FieldType::logical:
        return yes_no(field);
    case FieldType::memo:
        return memo(field);
    case FieldType::text:
        break;
    }
    return Box({BoxKind::text, field});
}

} // namespace ksw::forms
