// What the boxes store for what is typed, and what they leave alone.
#include "form_fixture.h"
#include "platform/forms/boxes/control_characters.h"
#include "platform/forms/boxes/memo_text.h"

#include <QApplication>
#include <QClipboard>

namespace ksw::forms {
namespace {

using ::testing::ElementsAre;
using Boxes = FormTest;

// One box of each kind over the person row. The order matters, since the tests tab through it. The
// mask for Owes is narrower than its field, which has four decimal places, so a stored amount can
// hold more than the box lets a user type.
Item all_boxes() {
    return Fields{{"Name", text(person::name)},
                  {"State", combo(person::state, {"CA", "NV"})},
                  {"Phone", phone(person::tel)},
                  {"Born", date(person::born)},
                  {"Owes", amount(person::owes, "9999.99")},
                  {"Insured", yes_no(person::insured)},
                  {"Story", memo(person::story)}};
}

// The cases share one row, so each entry replaces what an earlier case left in the same field.
// Stored values are read through display_text, which shows an amount with the four places of its
// field: 123456.789 is cut by the mask to 1234.78 and reads 1234.7800. An emptied amount stays
// blank instead of turning into zero, and of the keys in "yxn" the last valid one counts.
TEST_F(Boxes, StoreWhatIsTyped) {
    const struct {
        Field field;
        QString typed, stored;
    } cases[] = {{person::name, "Peña Ávila", "Peña Ávila"},
                 {person::name, "Featherstonehaugh", "Featherstone"},
                 {person::tel, "5551234567", "(555)123-4567"},
                 {person::tel, "555", "(555"},
                 {person::tel, "", ""},
                 {person::born, "03012010", "03/01/2010"},
                 {person::born, "3/1/1965", "03/01/1965"},
                 {person::born, "", ""},
                 {person::owes, "12.5", "12.5000"},
                 {person::owes, "123456.789", "1234.7800"},
                 {person::owes, "-.5", "-0.5000"},
                 {person::owes, "", ""},
                 {person::insured, "yxn", "N"},
                 {person::insured, "", ""},
                 {person::state, "ORE", "OR"},
                 {person::story, "one\ntwo", "one\r\ntwo"}};
    open(all_boxes());
    for (const auto& each : cases) {
        user.enter(each.field, each.typed);
        EXPECT_EQ(display_text(row, each.field), each.stored) << each.typed.toStdString();
    }
    // The state typed above, OR, is not in the list, so the combo has to take both free text and a
    // pick.
    user.pick("State", "NV");
    EXPECT_EQ(row[person::state], "NV");
}

// Each value here is one that a box would spoil by writing back its own version: a phone number
// with words in it, an amount beyond the mask (333333333 scaled by 4 is 33333.3333), and a memo
// with mixed line breaks and a non-breaking space.
TEST_F(Boxes, NeverRewriteWhatTheUserOnlyPassedThrough) {
    row.set(person::tel, "ask Ann 555-1212");
    row.set(person::owes, Decimal::scaled(333333333, 4));
    row.set(person::state, "CA");
    row.set(person::story, "one\n\rtwo\rthree\u00A0\n");
    const Record before = row;
    open(all_boxes(), {.before_change = [this] { log << "change"; }});

    user.click("Name");
    // Six tabs go from Name to Story and the seventh leaves it. A tab typed into the memo would
    // show up in the comparison of the rows.
    user.keys("\t\t\t\t\t\t\t");

    EXPECT_EQ(user.text("Phone"), "ask Ann 555-1212");
    EXPECT_EQ(user.text("Owes"), "33333.3333");
    EXPECT_TRUE(row == before);
    EXPECT_THAT(log, ElementsAre());
}

// The mask covers the thirteen characters of (213)555-0000, so a new number replaces that much of
// the stored text and the three after it survive.
TEST_F(Boxes, AShortMaskKeepsAStoredExtension) {
    row.set(person::tel, "(555)123-4567@89");
    open(all_boxes());
    user.enter("Phone", "2135550000");
    EXPECT_EQ(row[person::tel], "(213)555-0000@89");
}

TEST_F(Boxes, RefuseCharactersThatCannotBeStored) {
    open(all_boxes());
    for (const Field& field : {Field(person::name), Field(person::story)}) {
        user.type(field, "Wałę€");
        // The row is read while the box still has the focus, so text is stored as it is typed. The
        // € after the refused letters shows that a refusal does not stop the typing that follows.
        EXPECT_EQ(display_text(row, field), "Wa€");
        EXPECT_EQ(user.text(field), "Wa€");
        EXPECT_THAT(user.notices(), ::testing::Contains("The character \"ł\" cannot be stored."));
    }
}

TEST_F(Boxes, ABadDateKeepsTheFocusUntilEscapeGivesTheOldOneBack) {
    row.set(person::born, QDate(1990, 5, 6));
    open(all_boxes());
    // February 30 does not exist, and 030110 has too few digits for a four-digit year. Either way
    // the row keeps its old date, which is what Escape brings back.
    for (const char* typed : {"02302010", "030110"}) {
        user.enter("Born", typed);
        EXPECT_TRUE(user.has_focus("Born")) << typed;
        EXPECT_EQ(user.notices().size(), 1);
        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.text("Born"), "05/06/1990");
        EXPECT_EQ(row[person::born], QDate(1990, 5, 6));
    }
}

TEST_F(Boxes, AVetoedChangeIsUndoneAtOnce) {
    row.set(person::name, "Ann");
    row.set(person::story, "Told.");
    const Record before = row;
    // The handler opens a message before it returns false, so the veto arrives only after the user
    // has answered.
    open(all_boxes(), {.before_change = [this] {
             tell(user.ui(), "Locked");
             return false;
         }});
    for (const char* box : {"Name", "Story"}) {
        user.type(box, "Bob");
        user.answer("Locked");
    }
    user.pick("State", "NV");
    user.answer("Locked");

    EXPECT_TRUE(row == before);
    // State was blank before the pick, so it adds nothing to the joined text once the pick is
    // undone.
    EXPECT_EQ(user.text("Name") + user.text("Story") + user.text("State"), "AnnTold.");
}

TEST_F(Boxes, TypingDoesNotBuryAValueThatArrivedWithTheLock) {
    row.set(person::name, "Ann");
    // The handler changes the very field being typed into, as happens when taking a lock brings in
    // a newer record. The new value wins over the key, the box shows it, and one notice tells the
    // user.
    open(all_boxes(), {.before_change = [this] { row.set(person::name, "Annabel"); }});
    user.type("Name", "x");
    EXPECT_EQ(row[person::name], "Annabel");
    EXPECT_EQ(user.text("Name"), "Annabel");
    EXPECT_EQ(user.notices().size(), 1);
}

TEST_F(Boxes, AFullTextBoxMovesOnUnderThatPolicy) {
    open(Fields{{"State", text(person::state).upper()}, {"Name", text(person::name)}},
         {.advance_when_full = true});
    // The field is two wide, so "ca" fills it and the focus moves on; the rest of the same typing
    // lands in Name.
    user.type("State", "caAnn");
    EXPECT_EQ(row[person::state] + '/' + row[person::name], "CA/Ann");
}

TEST_F(Boxes, AreDisabledWithoutARow) {
    row = Record();
    open(all_boxes());
    EXPECT_FALSE(user.enabled("Name"));
    // The screen is bound to the fixture's row itself, so assigning a row with a structure is
    // enough to enable the boxes again.
    user.act([this] { row = Record(person::structure()); });
    EXPECT_TRUE(user.enabled("Name"));
}

TEST_F(Boxes, ASecretIsNeitherShownNorCopied) {
    open(Fields{{"Word", text(person::name).secret()}});
    // Known text goes on the clipboard first, so that a copy which did nothing can be told from
    // one that replaced it.
    QApplication::clipboard()->setText("before");
    user.type("Word", "talc");
    user.press(Qt::SHIFT | Qt::Key_Home);
    user.press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(row[person::name], "talc");
    EXPECT_FALSE(user.sees("talc"));
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// The box works with plain \n, while the stored text may mix \n\r, \r and \r\n. Only the edited
// stretch may change: a break outside it keeps its stored form, a removed break goes as a whole,
// and a new one is written as \r\n. In "aa" to "a" the same letter matches from the front and from
// the back, and must not be counted twice.
TEST(MemoText, AnEditKeepsTheLineBreaksAroundIt) {
    const struct {
        QString stored, edited, result;
    } cases[] = {{"a\n\rb\rc\r\nd", "a\nbX\nc\nd", "a\n\rbX\rc\r\nd"},
                 {"a\n\rb\rc", "ab\nc", "ab\rc"},
                 {"a\n\rb", "a\n\nb", "a\n\r\r\nb"},
                 {"aa", "a", "a"},
                 {"", "x\ny", "x\r\ny"}};
    for (const auto& each : cases)
        EXPECT_EQ(with_edit_applied(each.stored, each.edited), each.result);
}

TEST_F(Boxes, SayWhenDigitsOfAnAmountWereNotTaken) {
    const struct {
        QString box, typed, kept, said;
    } cases[] = {
        {"Owes", "1,234.50", "1234.50", ""},
        {"Owes", "123456.78", "1234.78",
         "This box takes only 4 digits before the decimal point. It holds 1234.78."},
        {"Owes", "12.345", "12.34", "This box takes only 2 digits after the decimal point. It holds 12.34."},
        {"Owes", "123456.789", "1234.78",
         "This box takes only 4 digits before the decimal point and 2 digits after it. It holds 1234.78."},
        {"Count", "12.5", "125", "This box takes only a whole number. It holds 125."}};
    // Both boxes show the same field through different masks, so each case reads the text of its
    // own box. Extra decimals are cut, not rounded: 12.345 is kept as 12.34. Without a decimal
    // point in the mask, 12.5 runs together as 125, which is why the notice repeats what the box
    // holds.
    open(Fields{{"Owes", amount(person::owes, "9999.99")}, {"Count", amount(person::owes, "9999")}});
    for (const auto& each : cases) {
        user.enter(each.box, each.typed);
        EXPECT_EQ(user.text(each.box), each.kept) << each.typed.toStdString();
        EXPECT_EQ(user.notices(), each.said.isEmpty() ? QStringList() : QStringList{each.said});
    }
}

TEST_F(Boxes, AOneLineBoxTakesNoControlCharacterAndAMultiLineOneKeepsItsLines) {
    // The zero is added as a QChar because a literal would end there, and "F" stands apart because
    // \x1bF would be read as one longer escape. On one line the tab and each line break become a
    // space, with \r\n counting as one, and the other two controls are dropped, giving "A B C
    // DEF".
    const QString controls = QString("A\tB\nC\r\nD") + QChar(0) + "E\x1b" + "F";
    const struct {
        Field box;
        QString pasted, stored, said;
    } cases[] = {{person::name, controls, "A B C DEF", one_line_notice},
                 {person::state, controls, "A", one_line_notice},
                 {person::story, controls, QString("A\tB\r\nC\r\nD") + QChar(0) + "E\x1b" + "F", ""},
                 {person::tel, controls, "", zero_character_notice},
                 {person::tel, "A\tB\nC", "A\tB\r\nC", ""}};
    // Lines puts a multi-line box on tel, a character field. It keeps tabs and line breaks, but
    // the paste containing a zero character leaves it empty, whereas the real memo stores that
    // character.
    open(Fields{{"Name", text(person::name)},
                {"State", combo(person::state, {"CA", "NV"})},
                {"Story", memo(person::story)},
                {"Lines", memo(person::tel)}});
    for (const auto& each : cases) {
        QApplication::clipboard()->setText(each.pasted);
        // Typing nothing serves to reach the box, so that the paste lands in it.
        user.type(each.box, "");
        user.press(Qt::CTRL | Qt::Key_V);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(display_text(row, each.box), each.stored) << each.box.qualified_name().toStdString();
        EXPECT_EQ(user.notices(), each.said.isEmpty() ? QStringList() : QStringList{each.said});
    }
}

} // namespace
} // namespace ksw::forms
