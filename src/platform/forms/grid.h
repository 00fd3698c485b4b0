// A list of a cursor's rows. It reads only the rows in view, so its speed does not depend on the table's
// size.
#pragma once

#include "platform/fields/field.h"
#include "platform/forms/item.h"
#include "platform/tables/cursor.h"

#include <optional>

namespace ksw::forms {

class Ui;
struct Window;

struct GridColumn {
    QString caption;
    int characters = 10; ///< Its share of the width.
    std::function<QString(const Row&)> text;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool check_box = false; ///< Ticked where the text is "Y".
    std::optional<Field> edited{};
    QString mask{};
    bool secret = false;
    /// Stores an edited cell, in place of `at_once`.
    std::function<bool(Row&, const Field&)> store{};
    bool chooses = false; ///< A single click in it chooses the line.
};

GridColumn column(QString caption, const Field& field, int characters = 0);
GridColumn column(QString caption, int characters, std::function<QString(const Row&)> text);
GridColumn check_column(QString caption, const Flag& field);
/// Its cells are typed into in place, and each is stored as soon as it is left.
GridColumn edited_column(QString caption, const Text& field, QString mask = {});
/// A check box that a click or the space bar changes and stores.
GridColumn edited_column(QString caption, const Flag& field);

struct GridOptions {
    tables::Cursor* cursor;
    std::vector<GridColumn> columns;
    int lines = 5;
    std::function<tables::KeyRange()> range;
    tables::Filter filter;
    Action on_move, on_choose, on_edit;
    std::function<QString(const Row&)> sort_key;
    std::shared_ptr<const std::vector<RecordNumber>> records;
};

/// It shows the cursor's view with its pending changes, and the highlighted line is the cursor's row: move
/// or filter the cursor and the grid follows.
class Grid : public Configured<Grid, GridOptions> {
public:
    Grid(tables::Cursor& cursor, std::vector<GridColumn> columns);

    /// The least number of lines in view; it takes what room there is beyond that.
    Grid& lines(int count) { return with(&GridOptions::lines, count); }
    /// Lists only these keys of the cursor's order, such as one client's rows of a related table.
    Grid& range(std::function<tables::KeyRange()> keys) { return with(&GridOptions::range, std::move(keys)); }
    /// Lists only these rows, without filtering the cursor.
    Grid& where(tables::Filter filter) { return with(&GridOptions::filter, std::move(filter)); }
    /// For a few rows in an order that no tag gives: the whole view is read and sorted. Equal keys keep their
    /// order.
    Grid& sorted_by(std::function<QString(const Row&)> key) {
        return with(&GridOptions::sort_key, std::move(key));
    }
    /// Lists just these rows, in this order: the result of a search, which a filter would repeat at each
    /// step.
    Grid& only(std::vector<RecordNumber> records) {
        return with(&GridOptions::records, std::make_shared<std::vector<RecordNumber>>(std::move(records)));
    }
    /// After the user has moved the cursor to a line.
    Grid& on_move(Action handler) { return with(&GridOptions::on_move, std::move(handler)); }
    /// After each change that the user types into a cell.
    Grid& on_edit(Action handler) { return with(&GridOptions::on_edit, std::move(handler)); }
    /// A double click or Enter on the current line.
    Grid& on_choose(Action handler) { return with(&GridOptions::on_choose, std::move(handler)); }
};

/// A window with only a grid. True when a line was chosen; either way the highlighted row stays current.
bool pick_row(Ui& ui, const Window& window, tables::Cursor& cursor, std::vector<GridColumn> columns);

} // namespace ksw::forms
