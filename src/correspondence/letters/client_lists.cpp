// Lists of related rows, and the search by case number.
#include "correspondence/letters/client_lists.h"

#include "data/schema/auto.h"

namespace ksw {

using namespace forms;

namespace {

constexpr QColor searched_color{0x1B, 0x7A, 0x32};

} // namespace

Item titled_list(const QString& title, Grid list) {
    return Column{subheading(title), list.stretch()}.stretch();
}

Grid related_rows(tables::Cursor& child, const Row& parent, const Text& key,
                  std::vector<GridColumn> columns) {
    // The range is a function over the parent row, which must outlive the grid; it reads the key
    // anew, so the list can follow the parent. Rows with an empty key are left out, or a parent
    // without a key would collect every unrelated row that also lacks one.
    return Grid(child, std::move(columns))
        .range([&parent, key] { return whole_range(key, parent[key]); })
        .where([key](const Row& row) { return !row[key].isEmpty(); });
}

Item CaseNumberBox::box(Form& form, const QString& client_list) {
    const auto follow_client = [this] {
        const tables::Cursor& client = app_.tables.auto_;
        // The exchange stores the current client's number and yields the one before. The text is
        // replaced only when they differ, so an update does not wipe out what the user is typing.
        if (std::exchange(shown_client_, client.record_number()) != client.record_number() &&
            client.has_row())
            text_ = client[auto_::casenum];
    };
    return updating(follow_client, text(text_, auto_::casenum.width)
                                       .text_color([this] { return searched_ ? searched_color : Qt::black; })
                                       .on_enter([this] { searched_ = false; })
                                       .on_change([this] { typed_ = true; })
                                       .on_leave([this, &form, client_list] {
                                           // Clearing the flag as it is read means that leaving
                                           // the box without typing starts no search. The focus
                                           // goes to the client list either way.
                                           if (std::exchange(typed_, false))
                                               search();
                                           form.focus(client_list);
                                       })
                                       .called("CASE #"));
}

void CaseNumberBox::search() {
    tables::Cursor& clients = app_.tables.auto_;
    // The search by case number runs on a second cursor, so the shared client list keeps its
    // order.
    tables::Cursor by_number = clients.mirror();
    by_number.set_order("casenum");
    by_number.seek(to_code_page(upper(text_.trimmed())));
    // No row has the number 0, so the next update sees a change and puts the current client's case
    // number in the box, even if the search ended on the same client.
    shown_client_ = 0;
    searched_ = true;
    if (!clients.go(by_number.record_number()))
        tell(app_.ui, "Specified Case Number Not Found!", Icon::warning);
}

} // namespace ksw
