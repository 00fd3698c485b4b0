// The numbered lines of the specials and the expenses, as the current and the older screens show them.
#pragma once

#include "data/settlement.h"
#include "platform/forms/kit.h"

namespace ksw {

/// The client's specials are in `auto2`, a passenger's in `pass`, under the same names.
struct SpecialsFields {
    const Family<Text, 9>& doc_hosp;
    const Family<Text, 9>& lien;
    const Family<Text, 9>& medrepo;
    const Family<Amount, 9>& medbill;
    const Family<Amount, 9>& totamt;
    const Amount& allmedbill;
    const Amount& alltotamt;

    static SpecialsFields of_client();
    static SpecialsFields of_passenger();
    std::vector<Field> all() const;
};

struct LineStyle {
    QString amount_mask = "99999.99";
    /// The box for the first column.
    std::function<forms::Box(const Text&)> description = [](const Text& field) { return forms::text(field); };
    std::function<forms::Box(const Text&)> flag = [](const Text& field) { return forms::yes_no(field); };
    /// Runs when leaving an amount has put the new total into the row; may veto the leaving.
    forms::Check after_total;
};

/// Leaving an amount, changed or not, adds its column up again; nothing else does.
forms::Item specials_lines(Row& row, const SpecialsFields& fields, const forms::Items& headings,
                           const LineStyle& style);
/// Nine lines from `first`. Their total is that of all eighteen.
forms::Item expense_lines(Row& row, int first, bool with_total, const LineStyle& style);

} // namespace ksw
