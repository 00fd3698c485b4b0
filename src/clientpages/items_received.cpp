// Eighteen items with a Save of their own.
#include "clientpages/items_received.h"

#include "data/client_links.h"
#include "data/keys.h"
#include "data/new_rows.h"
#include "data/schema/items_rec.h"
#include "data/standard_values.h"
#include "platform/forms/kit.h"

namespace ksw {
namespace {

using namespace forms;

tables::Outcome find_or_add_checklist(tables::Cursor& items, const Row& client, const QDateTime& now) {
    // Taken before the search, so that two desks opening the same case cannot both find no
    // checklist and each add one.
    const auto lock = items.database().lock_for_writing();
    if (seek_client(items, client))
        return {};
    // The key is made under the same lock that covers the commit of the row using it.
    const QString key = new_key(items.database(), items_rec::items_id, now);
    append_for_client(items, client);
    items.set(items_rec::items_id, key);
    // The names are only a start: they are stored in the row, where the user can overwrite them.
    set_fields(items, items_rec::itemdesc, default_item_names());
    return items.commit();
}

/// The standard names come in pairs, so the odd items stand on the left and the even ones on the right.
Item item_lines() {
    const auto boxes = [](int number) {
        // The number goes into the name of each box, as in "Date 7", since the column headings
        // alone do not tell the eighteen lines apart.
        const QString place = ' ' + QString::number(number);
        return Items{text(items_rec::itemdesc[number]).width(22).called("Item Received" + place),
                     text(items_rec::itemdate[number]).width(12).called("Date" + place),
                     text(items_rec::item_int[number]).mask("!!!").width(5).called("Initials" + place)};
    };
    // `left` is a copy that is extended and returned. Headings and boxes both pass through here,
    // so that their columns correspond.
    const auto pair = [](Items left, const Items& right) {
        left.push_back(gap());
        left.insert(left.end(), right.begin(), right.end());
        return left;
    };
    const Items headings{label("Item Received").bold(), label("Date").bold(), label("Initials").bold()};
    return numbered_rows(pair(headings, headings), items_rec::itemdesc.size() / 2,
                         [&](int line) { return pair(boxes(2 * line - 1), boxes(2 * line)); });
}

} // namespace

void v_items_received(App& app) {
    tables::Cursor items = app.tables.open(items_rec::table, "cli_id");
    // The checklist is committed before the window opens, so Cancel does not take it away again.
    if (!app.tables.auto_.has_row() ||
        !done(app.ui, find_or_add_checklist(items, app.tables.auto_, app.clock.now())))
        return;

    Screen screen(app.ui,
                  {.name = "v_items_received", .title = "Items Received", .frame = Frame::no_close_box},
                  {rows_of(items)});
    // One condition drives all three buttons: Save and Cancel work only with changes, Exit only
    // without. As the frame has no close box, the user has to settle any edits before leaving.
    const Condition changed = [&] { return items.has_changes(); };
    const Action save = [&] { tell_if_refused(app.ui, items.commit()); };
    const Action cancel = [&] {
        // The user's edits are dropped first, then the row is read anew.
        items.revert();
        items.refresh();
    };
    screen.run(Column{heading("Items / Exhibits Received"), item_lines(),
                      Buttons{marked(button("Save", save).enabled_when(changed), changed, colors::alert,
                                     "red_save_background"),
                              button("Cancel", cancel).cancels().enabled_when(changed),
                              button("Exit", screen.closer()).enabled_when(std::not_fn(changed))}});
}

} // namespace ksw
