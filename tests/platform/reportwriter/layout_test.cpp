// The layout file: reading, writing and keeping it.
#include "platform/reportwriter/files.h"
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/layout/store.h"

#include <QDirIterator>

namespace ksw::reportwriter {
namespace {

using Layouts = ShopTest;

// Checks the layout format in both directions, the messages for damaged text, and the store that
// keeps layouts on disk. Texts are parsed, written out with layout_text() and parsed again, or run
// through printed() to get the message. The store is tested in the fixture's temporary folder,
// where saves and loads follow one another and each step relies on the files left by the one
// before.
TEST_F(Layouts, ReadBackAsTheyWereWritten) {
    QList<QByteArray> texts{rich_layout};
    // Takes in the layouts built into the program's resources as well, so a new one is tested
    // without being listed here.
    for (QDirIterator shipped(":/", {"*.frx"}, QDir::Files, QDirIterator::Subdirectories); shipped.hasNext();)
        texts << read_file(shipped.next(), 1'000'000);
    for (const QByteArray& text : texts) {
        const Layout layout = parse_layout("test", text);
        const Layout again = parse_layout("test", layout_text(layout));
        // Compares the parsed lines and page, not the text, since the writer may lay out the same
        // content differently.
        EXPECT_TRUE(again.lines == layout.lines && again.page == layout.page)
            << layout_text(layout).toStdString();
    }
    EXPECT_THAT(printed(rich_layout).toStdString(),
                HasSubstr("\n\nPlain bold italic red\tafter\nbreak\n  @ [a] <b> ** \\ | a :: b \n\n"
                          "Item|Remark|Price\nName|bolt|one|two\nName|nut|one|two\nTown|Ames||2\nFramed"));
}

TEST_F(Layouts, DamageIsNamedWithItsLine) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"ok\\\nstill\n{town", "line 3: A { is not closed"},
        {"a < b", "line 1: A < is not closed"},
        {"[blod] x", "\"blod\" is neither"},
        {"[900pt] x", "from 1 to 200"},
        {"[indent=nan] x", "should be a number"},
        {"@tittle", "@tittle is not known"},
        {"@page letter margins=5", "no room"},
        {"@columns * *\n| a | b | c", "line 2: The row has more cells"},
        {"x\n@if true\ny\n@summary", "line 2: This @if has no @end"},
        {"x\n@end", "line 2: This @end follows no"},
        {"@groupend", "has no @group"},
        {"@each nothing\n@end", "no list \"nothing\""},
        {QByteArray("@if true\n").repeated(5000), "nested too deeply"},
        {QByteArray("\x30\x0a\xff\x00", 4), "damaged"},
        {QByteArray(2'000'000, 'x'), "too large"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(printed(text).toStdString(),
                    ::testing::AllOf(HasSubstr("Layout test, "), HasSubstr(fault)));
}

TEST_F(Layouts, TheStoreKeepsAPairAndNeverLeavesItsFolder) {
    const LayoutStore store(folder.path());
    Layout layout = parse_layout("Let_7", "Dear Sir");
    layout.pictures = {{"old", "\x01\n\xff"}};
    store.save(layout);
    layout.pictures = {{"new", "\n\x02"}};
    // The second save replaces both files of the pair and must leave no third one behind.
    store.save(layout);
    EXPECT_EQ(QDir(folder.path()).entryList({"Let*"}), QStringList({"Let_7.frt", "Let_7.frx"}));
    // The name is found whatever its case and with its extension, and the pictures are those of
    // the second save, byte for byte.
    EXPECT_EQ(store.load("LET_7.FRX").pictures, layout.pictures);

    // A string that is never closed cannot be read back, so save refuses it, and the earlier file
    // has to survive.
    layout.lines = {{Paragraph{.spans = {Span::braced("'open", {})}}}};
    EXPECT_THROW(store.save(layout), Error);
    EXPECT_EQ(std::get<Paragraph>(store.load("Let_7").lines.at(0).content).text(), "Dear Sir");

    QDir(folder.path()).mkdir("inner");
    const LayoutStore inner(folder.filePath("inner"));
    // That layout does exist one folder up, so a plain check for the file would find it.
    EXPECT_FALSE(inner.contains("../Let_7"));
    EXPECT_THROW(inner.save({.name = "../Let_8"}), Error);
}

} // namespace
} // namespace ksw::reportwriter
