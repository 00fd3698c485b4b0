// A small shop for layouts to report on: orders, and the items that follow each order.
#pragma once

#include "platform/fields/display.h"
#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/layout/layout_text.h"
#include "platform/tables/maintenance.h"
#include "support/windows/print_qt.h"
#include "support/windows/printed.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ksw::reportwriter {

using ::testing::HasSubstr;
using ::testing::Not;

namespace orders {
// Builds a shop in a temporary folder and gives tests short ways to run a layout over it. The
// field constants describe the two tables; the ShopTest constructor creates and fills them,
// relates items to orders and leaves the cursors on order A and its bolt. The context refers to
// those same cursors, so a test that moves or changes them changes what the next run sees. A test
// calls run() for the document or printed() for its text, and sets context.rows first when the
// report should take particular rows.
inline constexpr Text id{"orders", "id", 5};
inline constexpr Text town{"orders", "town", 12};
inline constexpr Date placed{"orders", "placed"};
inline constexpr Amount total{"orders", "total", 9, 2};
inline constexpr Memo remarks{"orders", "remarks"};
// Listed in the context's hidden_fields: a layout that asks for it fails, and a quick report
// leaves it out.
inline constexpr Text pin{"orders", "pin", 4};
} // namespace orders

namespace items {
inline constexpr Text id{"items", "id", 5};
inline constexpr Text name{"items", "name", 12};
inline constexpr Amount price{"items", "price", 9, 2};
} // namespace items

class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        using tables::Structure;
        create_table(database, "orders",
                     Structure({orders::id.spec(), orders::town.spec(), orders::placed.spec(),
                                orders::total.spec(), orders::remarks.spec(), orders::pin.spec()}),
                     {{"id", "id"}});
        create_table(database, "items",
                     Structure({items::id.spec(), items::name.spec(), items::price.spec()}), {{"id", "id"}});
        order = database.open("orders", "id");
        item = database.open("items", "id");
        add_order("A", "Ames", 1010, {"bolt", "nut"});
        add_order("B", "Ames", 20, {});
        add_order("C", "Boone", 300000, {"washer"});
        // Commits both tables in one call, so the orders and their items are stored before a test
        // opens the folder a second time.
        EXPECT_TRUE(database.commit({order, item}));
        // Related before first(), so that going to A also brings the items to bolt.
        order.relate(item, "id");
        order.first();

        context.tables = {{"orders", &order}, {"items", &item}};
        // The key is worked out when the list is used, so the list follows the order that the
        // cursor is on at that moment. Order B has no items and gives an empty list.
        context.lists.emplace(
            "items", Rows::matching(item, "id", [this] { return whole_key(orders::id, order[orders::id]); }));
    }

    // Appends without committing; the caller does that. Both cursors are left on the rows added
    // last.
    void add_order(const QString& id, const QString& town, int cents, const QStringList& names) {
        order.append();
        order.set(orders::id, id);
        order.set(orders::town, town);
        order.set(orders::placed, QDate(2010, 1, 5));
        // The total comes in cents with two decimals: 1010 is 10.10.
        order.set(orders::total, Decimal::scaled(cents, 2));
        for (const QString& name : names) {
            item.append();
            item.set(items::id, id);
            item.set(items::name, name);
            // Ten cents for each letter of the name: bolt 0.40, nut 0.30, washer 0.60.
            item.set(items::price, Decimal::scaled(name.size() * 10, 2));
        }
    }

    /// So many more orders, "D0001" and so on, which the report then runs over.
    void add_many_orders(int count) {
        // The number is filled with zeros to four digits, so 1 gives "D0001", which just fits the
        // five characters of id; a count above 9999 would not. These ids sort after A, B and C,
        // and the total is as many cents as the number.
        for (int i = 1; i <= count; ++i)
            add_order(QString("D%1").arg(i, 4, 10, QChar('0')), "Derby", i, {});
        EXPECT_TRUE(order.commit());
        // The three first orders are included, so 150 more make 153 rows.
        context.rows = Rows::all(order);
    }

    Document run(const QByteArray& layout, const Progress& progress = {}) {
        // The name "test" is what error messages show as "Layout test".
        return compose(parse_layout("test", layout), context, progress);
    }

    /// A line for each block, with '|' between paragraphs of a row; or the message of the failure.
    QString printed(const QByteArray& layout) {
        QStringList lines;
        try {
            for (const Block& block : run(layout).body) {
                QStringList cells;
                // A cell with several paragraphs gives several entries, so '|' does not always
                // mark the edge of a cell.
                for_each_paragraph(block, [&](const Paragraph& paragraph) { cells << paragraph.text(); });
                lines << cells.join('|');
            }
        } catch (const Error& error) {
            return error.message();
        }
        return lines.join('\n');
    }

    // Declared before the database and the context, which take its path as they are built. Members
    // are destroyed in reverse order, so the cursors and the database go before the folder is
    // removed.
    QTemporaryDir folder;
    tables::Database database{folder.path().toStdString()};
    tables::Cursor order;
    tables::Cursor item;
    // The clock is fixed on a leap day, so dates, ages and times print the same on each run.
    Context context{.variables = {{"clerk", [] { return QString("Pat"); }}},
                    .hidden_fields = {"pin"},
                    .picture_folder = folder.path(),
                    .now = QDateTime({2020, 2, 29}, {14, 5})};
};

/// Uses nearly everything that the format has.
inline constexpr auto rich_layout = R"(@page legal landscape margins=1,0.5,0.75,1.25
@style normal serif 12pt
@style warning bold color=#aa0000
@header first
[center picture=2x1] logo.png
@detail
[title] Order {orders.id}, page {page}

[justify indent=0.5 first=-0.25 spacing=1.5] Plain **bold** <i>italic <warning 14pt>red</></i>\tafter\nbreak
\  \@ \[a\] \<b> \*\* \\ \| a \:: b <>
---
@columns 1 2* *:right ruled
! Item | Remark | Price
@each items where price > 0
[optional]| Name :: {name} |[span=2 fill=#eeeeee] one\p[italic] two
@else
| none
@end
@fields 2
| Town | {orders.town} | | {if(orders.town = "a|}", 1, 2)}
[box keep] Framed
)";

} // namespace ksw::reportwriter
