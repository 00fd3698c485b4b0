// What the names in an expression mean at one place of a layout.
#pragma once

#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/expressions/expression.h"

namespace ksw::reportwriter {

/// A name that means nothing throws `Error`.
class Scope {
public:
    /// A variable, or a field and its row.
    struct Meaning {
        const std::function<Value()>* variable = nullptr;
        const Row* row = nullptr;
        const tables::FieldSpec* field = nullptr;
    };

    /// While it lives, the alias and the bare names of its fields mean `row`.
    class Level {
    public:
        Level(Scope& scope, QString named, const Row* first_row);
        ~Level() { scope_.levels_.pop_back(); }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

        const QString alias;
        const Row* row;

    private:
        Scope& scope_;
    };

    explicit Scope(const Context& context) : context_(context) {}

    const Context& context() const { return context_; }
    Meaning meaning_of(const Expression& name) const;
    const Function& function(const QString& name) const;
    const Rows& list(const QString& name) const;

private:
    const Row& table(const QString& alias) const;
    const tables::FieldSpec* field(const Row& row, const QString& name) const;

    const Context& context_;
    std::vector<const Level*> levels_;
};

/// The list that a call of `sum` or `count` names; empty when it means the report's own rows.
QString totalled_list(const Expression& call);

} // namespace ksw::reportwriter
