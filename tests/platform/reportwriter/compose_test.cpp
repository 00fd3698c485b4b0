// Running bands over rows.
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/layout/generated.h"

namespace ksw::reportwriter {
namespace {

using Composing = ShopTest;

// Composes layouts over the fixture's small shop and compares the resulting text or blocks with
// what scopes, bands, pictures and limits should give. A test places the cursors or sets
// context.rows, calls printed(), run() or compose(), and then reads the document or the error.
// Composing moves the fixture's own cursors, so some tests also check that they are back in place.
// In this first one, Rows::next counts rows before it filters them: two rows from A with totals
// over 1 give A alone, because B at 0.20 uses up the second place.
TEST_F(Composing, EachScopeTakesItsRowsAndGivesTheCursorsBack) {
    const auto dear = [](const Row& row) { return row[orders::total] > 1; };
    // From bolt to nut, a place that going back to order A would not restore by itself: the
    // relation puts the items on bolt, as the "Abolt" cases show.
    item.next();
    const std::pair<Rows, const char*> cases[] = {
        {Rows::current(order), "Anut"},
        {Rows::all(order), "Abolt\nB\nCwasher"},
        {Rows::all(order, dear), "Abolt\nCwasher"},
        {Rows::next(order, 2), "Abolt\nB"},
        {Rows::next(order, 2, dear), "Abolt"},
        {Rows::all(order, [](const Row&) { return false; }), "There is nothing to report."},
        {Rows::of("orders", order.structure(), {Record::copy_of(order), Record(order.structure())}),
         "Anut\nnut"},
    };
    for (const auto& [rows, expected] : cases) {
        context.rows = rows;
        EXPECT_EQ(printed("{orders.id}{items.name}"), expected);
        // Checked after each case, because a cursor left elsewhere would shift the cases that
        // start from the current order.
        EXPECT_EQ(order[orders::id] + item[items::name], "Anut");
    }
}

TEST_F(Composing, GroupsListsAndTotals) {
    context.rows = Rows::all(order);
    // Totals are known before their rows print: the title has 3 orders and the head of Ames has 2.
    // A's items cost 0.40 + 0.30 = 0.70. Inside @each, row() counts just the items kept, so nut is
    // 1, while sum(orders.total) still runs over the report's orders: 10.10 + 0.20 + 3000.00.
    // After a group, the fields are those of its last row, hence "Ames B".
    EXPECT_EQ(printed(R"(@title
{count()} orders
@group town
{town} ({count()})
@detail
{row()}. {id} {amount(sum(price, items))}
@each items where name <> "bolt"
- {row()} {name} of {sum(orders.total)}: {name}
@else
- none
@end
@groupend
{town} {id} {money(sum(total))}
@summary
{money(sum(total))})"),
              "3 orders\nAmes (2)\n1. A 0.70\n- 1 nut of 3010.3: nut\n2. B 0.00\n- none\nAmes B $10.30\n"
              "Boone (1)\n3. C 0.60\n- 1 washer of 3010.3: washer\nBoone C $3,000.00\n$3,010.30");
}

TEST_F(Composing, OptionalLinesGoWhenTheirFieldsAreEmpty) {
    // A's remarks are empty and its town is not. An optional paragraph, a row, or one paragraph
    // within a cell goes by itself, and an optional picture goes when its file is not found.
    EXPECT_EQ(printed("[optional] Re: {orders.remarks}\n[optional]| Remarks | {orders.remarks}\n"
                      "[optional]| Town | {orders.town}\n| a\\p[optional] {orders.remarks}\\pb\n"
                      "[optional picture=1x1] nowhere.png\n| c\\p[optional picture=1x1] {orders.town}.png"),
              "Town|Ames\na|b\nc");
}

TEST_F(Composing, OthersCommitWhileItRunsAndItCanBeCancelled) {
    add_many_orders(600);
    tables::Database other(folder.path().toStdString());
    tables::Cursor theirs = other.open("orders", "id");
    bool deleted = false;
    const Document document = run("{id}\n@summary\n{count()} orders", [&](std::int64_t done, std::int64_t) {
        // Deletes once, after the run has begun, so the run must cope with a row that vanishes
        // ahead of it.
        if (done > 0 && !std::exchange(deleted, true)) {
            theirs.last();
            theirs.remove();
            EXPECT_TRUE(theirs.commit());
        }
        return true;
    });
    // 603 orders less the deleted one make 602 lines, and the summary adds one.
    ASSERT_EQ(document.body.size(), 603U);
    EXPECT_EQ(std::get<Paragraph>(document.body.back()).text(), "602 orders");

    order.first();
    // Goes on while nothing is done and cancels at the first progress after that; the cursor must
    // still return to A.
    EXPECT_THROW(run("{id}", [](std::int64_t done, std::int64_t) { return done == 0; }), Cancelled);
    EXPECT_EQ(order[orders::id], "A");
}

TEST_F(Composing, ARunawayLayoutIsStopped) {
    // Order A has two items, so eight nested loops would print 2 to the 8th, or 256, names.
    const Layout layout = parse_layout("test", QByteArray("@each items\n").repeated(8) + "{name}\n" +
                                                   QByteArray("@end\n").repeated(8));
    // One limit is lowered at a time and the others keep their defaults, so each has to stop the
    // run alone.
    for (const Limits& limits : {Limits{.steps = 100}, Limits{.paragraphs = 100}, Limits{.characters = 100}})
        EXPECT_THROW(compose(layout, context, {}, limits), LayoutError);
}

TEST_F(Composing, PicturesComeOnlyFromUnderTheFolder) {
    const QTemporaryDir outside;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QDir(folder.path()).mkdir("Photos");
    ASSERT_TRUE(image.save(folder.filePath("Photos/Car.PNG")) && image.save(outside.filePath("secret.png")));
    // The link lies in the picture folder but its target does not, so the place it leads to has to
    // decide.
    QFile::link(outside.filePath("secret.png"), folder.filePath("link.png"));

    const std::pair<QString, bool> cases[] = {
        {"photos\\car.png", true},
        {folder.filePath("Photos/Car.PNG"), true},
        {":/pictures/calendar.svg", true},
        {outside.filePath("secret.png"), false},
        {QDir(folder.path()).relativeFilePath(outside.filePath("secret.png")), false},
        {"link.png", false},
        {"orders.dbf", false}};
    for (const auto& [name, found] : cases) {
        order.set(orders::remarks, name);
        // A picture that cannot be used leaves a paragraph with a message instead of failing the
        // run.
        const auto paragraph = std::get<Paragraph>(run("[picture=1x1] {orders.remarks}").body.at(0));
        EXPECT_EQ(!paragraph.image.isNull(), found) << name.toStdString();
        EXPECT_EQ(paragraph.text().contains("not available"), !found) << name.toStdString();
    }
}

TEST_F(Composing, TheQuickReportHasEveryFieldButTheHidden) {
    context.rows = Rows::current(order);
    // The generated layout is written out as text and parsed again before it runs. An empty field
    // keeps its row, and pin is left out through hidden_fields.
    EXPECT_EQ(printed(layout_text(quick_report("q", "orders", order.structure(), context.hidden_fields))),
              "ID|A\nTOWN|Ames\nPLACED|01/05/2010\nTOTAL|10.10\nREMARKS|\n");
}

} // namespace
} // namespace ksw::reportwriter
