// Expressions: their values, and the messages for bad ones.
#include "platform/reportwriter/fixture.h"

namespace ksw::reportwriter {
namespace {

using Expressions = ShopTest;

// Evaluates expressions inside real layouts and compares the printed text, the error message or
// the order of calls. Each expression is put in braces and goes through the fixture's printed() or
// run(), so parsing, evaluation and composing are tested together. The values rest on the
// fixture's order A and its fixed clock of 29 February 2020, 14:05; a test that needs more adds a
// table or a function to the context first.
TEST_F(Expressions, GiveTheirValues) {
    context.rows = Rows::current(order);
    // Halves round away from zero: -1234.505 gives -$1,234.51 and 2.345 gives 2.35, while -0.004
    // prints without a minus sign. Text compares without regard to case or trailing blanks, but
    // 'AME' does not match Ames. Someone born on 1 March 2000 is still 19 on the fixture's day.
    // The branch of an if that is not taken, and the right side of an or already decided, are not
    // evaluated, so their 1 / 0 does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"ORDERS.Town + '/' + town + '/' + Clerk", "Ames/Ames/Pat"},
        {"total", "10.10"},
        {"'$' + total + total", "$10.1010.10"},
        {"0.1 + 0.2 = 0.3", "Yes"},
        {"2 + 3 * -4 - (1 - 2)", "-9"},
        {"money(1000 / 3 * 3) + money(-1234.505) + money(-0.004)", "$1,000.00-$1,234.51$0.00"},
        {"amount(number('$1,234.5')) + ' ' + round(2.345, 2)", "1,234.50 2.35"},
        {"placed + 30", "02/04/2010"},
        {"today() - date(2020, 1, 31)", "29"},
        {"weekday(placed) + monthname(placed) + year(placed) + ' ' + time()", "TuesdayJanuary2010 2:05 PM"},
        {"age(date(2000, 3, 1)) + '/' + age(date(2000, 2, 29))", "19/20"},
        {"date(0, 0, 0) + 1", ""},
        {"town = 'AMES  ' and not town = 'AME' and placed < today() and 2 <> 3 and 2 <= 2", "Yes"},
        {"if(remarks, 1 / 0, 'lazy') + if(false, 'x') + (true or 1 / 0)", "lazyYes"},
        {"either(remarks, ' ', town)", "Ames"},
        {"join(', ', 'a ', remarks, 'b') + lines('', 'c', 'd')", "a, bc\nd"},
        {"box('N') + box('X') + box('') + box(true) + yesno('no')", "☐☒☐☒No"},
        {"proper(\"MARY O'NEIL-LEE'S\")", "Mary O'Neil-Lee's"},
        {"left(town, 1) + mid(town, 2, 2) + right(town, 9) + pad('x', 2) + len(town)", "AmeAmesx 4"},
        {"phone('(   )   -') + phone('(   )555-0100')", "555-0100"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(printed('{' + QByteArray(expression) + '}'), value) << expression;
}

TEST_F(Expressions, AnUnansweredQuestionPrintsAsNothing) {
    static constexpr Flag insured{"car", "insured"};
    Record car{tables::Structure({insured.spec()})};
    // The context holds the address, so the answer set further down reaches the second run, and
    // car must outlive both.
    context.tables.emplace("car", &car);
    const QByteArray answers = "({car.insured}:{yesno(car.insured)}:{if(car.insured, 'y', 'n')})";
    // Neither yes nor no: the field and yesno() print nothing, yet if() takes its second branch.
    EXPECT_EQ(printed(answers), "(::n)");
    car.set(insured, false);
    EXPECT_EQ(printed(answers), "(No:No:n)");
}

TEST_F(Expressions, ABadOneNamesTheLayoutTheLineAndTheFault) {
    context.rows = Rows::current(order);
    // A second name for the same cursor, to show that a hidden field stays hidden under another
    // table name.
    context.tables.emplace("copy", &order);
    // The nested replace would turn 1000 blanks into a million and then into a thousand million
    // characters, so the length has to be limited during evaluation. The product of four numbers
    // of 20 digits is too large for a number.
    const std::pair<QByteArray, const char*> cases[] = {
        {"orders.twon", "has no field \"twon\""},
        {"nobody.town", "no table \"nobody\""},
        {"nothing", "no field or variable"},
        {"if(true, 1, system('ls'))", "no function \"system\""},
        {"left(town)", "It is written left(text, number)"},
        {"money(town)", "needs a number, not text"},
        {"money(if(true, town, 1))", "needs a number, not text"},
        {"placed * 2", "cannot stand between a date and a number"},
        {"total / 0", "divides by zero"},
        {"1 +", "missing"},
        {"town town", "not understood"},
        {"page + 1", "stands alone"},
        {"orders.pin", "password"},
        {"PIN", "password"},
        {"sum(len(copy.pin))", "password"},
        {QByteArray(500, '(') + '1', "nested too deeply"},
        {"1" + QByteArray("+1").repeated(5000), "too long"},
        {"replace(replace(pad('', 1000), ' ', pad('', 1000)), ' ', pad('', 1000))", "too long"},
        {"99999999999999999999" + QByteArray("*99999999999999999999").repeated(3), "line 2"},
    };
    for (const auto& [expression, fault] : cases) {
        const std::string message = printed("First\n{" + expression + '}').toStdString();
        EXPECT_THAT(message, ::testing::AllOf(HasSubstr("Layout test, line 2: {"), HasSubstr(fault)));
    }
}

TEST_F(Expressions, RunOnceEachInReadingOrder) {
    QString calls;
    // Records each evaluation, so one done twice or out of turn would show in the string.
    context.functions.emplace_back("note(text)", Kind::text, "",
                                   [&calls](const Call& call) { return calls += call.text(0); });
    run("@footer\n{note('f')}\n@detail\n| {note('a')} | {note('b')}\n@break\n{note('c')} "
        "{pages}\n@header\n{note('h')}");
    // The order is header, detail, break, footer, although the layout gives the footer first and
    // the header last. Asking for {pages} must not cause a second evaluation.
    EXPECT_EQ(calls, "habcf");
}

TEST_F(Expressions, AValueIsNeverMarkup) {
    order.set(orders::remarks, "{clerk} <b>**x** | \\n\r\n@end\n\rthird\rfourth\x01.");
    // Braces, tags, bars and a line that looks like @end print as they are. The pairs \r\n and
    // \n\r and a single \r each become one line break, and the control character becomes a blank.
    EXPECT_EQ(printed("| {orders.remarks}"), "{clerk} <b>**x** | \\n\n@end\nthird\nfourth .");
}

} // namespace
} // namespace ksw::reportwriter
