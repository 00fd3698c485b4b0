// Looking names up.
#include "platform/reportwriter/compose/scope.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {

// Resolves the names in expressions to rows, fields, variables, functions and lists. Each `Level`
// adds itself to the scope's stack, and lookups go from the newest level to the oldest, so an
// inner list hides an outer one of the same name; what the levels lack is sought in the context.
// The stack holds plain pointers, so a level must stay at its address while it is open. Names that
// lead nowhere end in an `Error` with a message for the layout's writer.
Scope::Level::Level(Scope& scope, QString named, const Row* first_row)
    : alias(std::move(named)), row(first_row), scope_(scope) {
    scope.levels_.push_back(this);
}

const Row& Scope::table(const QString& alias) const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        if ((*level)->alias == alias)
            return *(*level)->row;
    if (const auto found = context_.tables.find(alias); found != context_.tables.end())
        return *found->second;
    // Lets a list's alias be read outside its own run, through its resting row.
    if (const auto found = context_.lists.find(alias);
        found != context_.lists.end() && found->second.resting_row())
        return *found->second.resting_row();
    throw Error(QString("There is no table \"%1\".").arg(alias));
}

const tables::FieldSpec* Scope::field(const Row& row, const QString& name) const {
    const auto renamed = context_.stored_names.find(name);
    const auto index =
        row.structure().find(renamed == context_.stored_names.end() ? name.toStdString() : renamed->second);
    if (!index)
        return nullptr;
    const tables::FieldSpec& spec = row.structure().fields()[*index];
    // Tested on the stored name, so a renamed field is caught too. It throws rather than returning
    // null, which would let the search go on to a field of that name in an outer level.
    if (context_.hidden_fields.contains(spec.name))
        throw Error(QString("\"%1\" is a password, which no layout may read.").arg(name));
    return &spec;
}

Scope::Meaning Scope::meaning_of(const Expression& name) const {
    if (!name.alias.isEmpty()) {
        const Row& row = table(name.alias);
        if (const auto* spec = field(row, name.name))
            return {.row = &row, .field = spec};
        throw Error(QString("The table \"%1\" has no field \"%2\".").arg(name.alias, name.name));
    }
    // For a bare name a variable wins over any field, and the context's tables are not searched;
    // their fields need an alias.
    if (const auto found = context_.variables.find(name.name); found != context_.variables.end())
        return {.variable = &found->second};
    // A level has no row when the report runs over default rows, and is passed over.
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        if (const auto* spec = (*level)->row ? field(*(*level)->row, name.name) : nullptr)
            return {.row = (*level)->row, .field = spec};
    // Reached only when no variable or field has that name, so a field called "page" still works.
    if (name.name == "page" || name.name == "pages")
        throw Error("A page number stands alone in its braces.");
    throw Error(QString("There is no field or variable \"%1\".").arg(name.name));
}

const Function& Scope::function(const QString& name) const {
    // The built-in functions come first, so one of the context's with the same name is not
    // reached.
    for (const auto* functions : {&built_in_functions(), &context_.functions})
        for (const Function& function : *functions)
            if (function.name == name)
                return function;
    throw Error(QString("There is no function \"%1\".").arg(name));
}

const Rows& Scope::list(const QString& name) const {
    const auto found = context_.lists.find(name);
    if (found == context_.lists.end())
        throw Error(QString("There is no list \"%1\".").arg(name));
    return found->second;
}

QString totalled_list(const Expression& call) {
    // An empty result means an ordinary call, not a fault. `sum(price)` gives that, `sum(price,
    // items)` gives "items", and `count(a.b)` throws because a list has no alias before it.
    if (call.arguments.size() != (call.name == "sum" ? 2U : 1U))
        return {};
    const Expression& list = call.arguments.back();
    if (list.form != Expression::Form::name || !list.alias.isEmpty())
        throw Error(QString("%1 needs the name of a list there.").arg(call.name));
    return list.name;
}

} // namespace ksw::reportwriter
