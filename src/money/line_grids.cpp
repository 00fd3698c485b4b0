// The numbered lines of the specials and the expenses.
#include "money/line_grids.h"

#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/pass.h"

namespace ksw {

using namespace forms;

namespace {

// Lays out the numbered lines of specials and expenses and keeps their totals current. Each amount
// box that summed makes adds up its column when it is left, and total_box shows the result without
// letting it be edited. Both grids pass numbered_rows a function that makes the boxes of one line.
// Boxes and handlers refer to the row and the schema's fields, which must outlive the form.
constexpr int lines_in_block = 9;
constexpr int amount_width = 10;

// The total is put into the row first and the caller's check runs second, so the check sees the
// new sum. Its answer decides whether the box may be left, and a veto does not take the sum back.
// The check is copied because the style may be gone by then.
template <std::size_t N>
Box summed(Row& row, const Family<Amount, N>& amounts, int line, const Amount& total,
           const LineStyle& style) {
    return amount(amounts[line], style.amount_mask)
        .width(amount_width)
        .on_leave([&, after = style.after_total] {
            update_total(row, amounts, total);
            return after();
        });
}

Box total_box(const Amount& total, const LineStyle& style) {
    return amount(total, style.amount_mask).width(amount_width).display_only();
}

} // namespace

SpecialsFields SpecialsFields::of_client() {
    return {auto2::doc_hosp, auto2::lien,       auto2::medrepo,  auto2::medbill,
            auto2::totamt,   auto2::allmedbill, auto2::alltotamt};
}

SpecialsFields SpecialsFields::of_passenger() {
    return {pass::doc_hosp, pass::lien,       pass::medrepo,  pass::medbill,
            pass::totamt,   pass::allmedbill, pass::alltotamt};
}

// Gives 47 fields: the two totals, then five for each of the nine lines.
std::vector<Field> SpecialsFields::all() const {
    std::vector<Field> fields{allmedbill, alltotamt};
    for (int line = 1; line <= doc_hosp.size(); ++line)
        fields.insert(fields.end(), {doc_hosp[line], lien[line], medrepo[line], medbill[line], totamt[line]});
    return fields;
}

Item specials_lines(Row& row, const SpecialsFields& fields, const Items& headings, const LineStyle& style) {
    const auto line = [&](int n) -> Items {
        return {style.description(fields.doc_hosp[n]), style.flag(fields.lien[n]),
                style.flag(fields.medrepo[n]), summed(row, fields.medbill, n, fields.allmedbill, style),
                summed(row, fields.totamt, n, fields.alltotamt, style)};
    };
    // The empty cells keep the totals under their own columns, the fourth and the fifth.
    const Items totals{{},
                       {},
                       label("Totals").bold(),
                       total_box(fields.allmedbill, style).called("Med Bill Total"),
                       total_box(fields.alltotamt, style).called("Reduced To Total")};
    return numbered_rows(headings, lines_in_block, line, {totals});
}

Item expense_lines(Row& row, int first, bool with_total, const LineStyle& style) {
    const auto line = [&](int place) -> Items {
        const int n = first + place - 1;
        const QString number = QString::number(n);
        return {style.description(expenses::exp_desc[n]).width(26).called("Expense Description " + number),
                date(expenses::exp_date[n]).called("Date " + number),
                summed(row, expenses::exp_amt, n, expenses::alltotexp, style).called("Amount " + number)};
    };
    // Stays empty for a block without a total, and the grid then ends with its last line.
    std::vector<Items> closing;
    if (with_total)
        closing.push_back(
            {{}, label("Totals").bold(), total_box(expenses::alltotexp, style).called("Totals")});
    return numbered_rows({"Expense Description", "Date", "Amount"}, lines_in_block, line, closing);
}

} // namespace ksw
