// Works out expressions while a report runs, and walks the rows that they read.
#pragma once

#include "platform/reportwriter/compose/pace.h"
#include "platform/reportwriter/compose/scope.h"

#include <QHash>

namespace ksw::reportwriter {

/// For expressions that `find_faults` has passed. What fails even so throws `Error`.
class Evaluator {
public:
    /// Rows being run over; the first one made is the report's own. They end in the reverse of their order.
    class Walk {
    public:
        Walk(Evaluator& evaluator, const QString& alias, const Rows& rows);
        ~Walk() { evaluator_.walks_.pop_back(); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        std::size_t size() const { return selection_->size(); }
        /// False when that row has been deleted meanwhile.
        bool go(std::size_t index);

        int printed = 0; ///< What `row()` gives.

    private:
        friend class Evaluator;
        Evaluator& evaluator_;
        std::unique_ptr<Selection> selection_;
        Scope::Level level_;
        std::optional<std::size_t> index_;
    };

    Evaluator(const Context& context, Pace& pace) : scope_(context), pace_(pace) {}

    Value value(const QString& expression);
    /// As it prints: a number field keeps its decimals, and prints nothing when it was never filled in.
    QString text(const QString& expression);
    const Rows& list(const QString& name) const { return scope_.list(name); }
    /// The report's rows that `sum` and `count` take in: from `first` up to, but without, `last`.
    void set_totalled_rows(std::size_t first, std::size_t last) { totalled_ = {first, last}; }

private:
    using Range = std::pair<std::size_t, std::size_t>;

    template <class Work>
    auto on_parsed(const QString& expression, const Work& work);
    Value evaluate(const Expression& expression);
    QString evaluate_text(const Expression& expression);
    Value operation(const Expression& expression);
    Value call(const Expression& expression);
    Decimal total(const Expression& call);
    Decimal add_up(const Expression& call, Walk& walk, Range range);

    Scope scope_;
    Pace& pace_;
    std::vector<Walk*> walks_;
    Range totalled_;
    std::unordered_map<QString, Expression> parsed_;
    std::map<std::pair<const Expression*, Range>, Decimal> totals_;
};

} // namespace ksw::reportwriter
