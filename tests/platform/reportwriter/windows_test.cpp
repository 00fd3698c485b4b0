// The preview and the designer, worked as a user does.
#include "platform/forms/screen.h"
#include "platform/reportwriter/designer/designer.h"
#include "platform/reportwriter/designer/editor.h"
#include "platform/reportwriter/files.h"
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/preview/preview.h"
#include "support/windows/user.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QMenu>

namespace ksw::reportwriter {
namespace {

// Drives the preview and the designer through a simulated user, then checks the window's state and
// the files that are left in the test's folder. A test opens a window inside user.act, which
// leaves it open, and goes on with clicks, keys and answers that find their target by caption or
// name. What the designer wrote is read back either as text, through saved(), or as a parsed
// layout, through the store. The store and the direct file access share one folder, so a test can
// change a layout behind an open designer.
class Windows : public ShopTest {
protected:
    void design() {
        user.act([this] { show_designer(user.ui(), store, "Let_3.frx", context, {"Modify", {862, 460}}); });
    }
    // The file has to be written first, since the designer takes its starting text from it.
    void design(const QByteArray& layout) {
        write_file(folder.filePath("Let_3.frx"), layout);
        design();
    }
    /// Chooses from the list that a tool drops down.
    void tool(const QString& name, const QString& caption) {
        // A disabled choice is passed over like a missing one and ends in the failure below. FAIL
        // leaves only this function, so the test that called it runs on.
        for (QAction* action : user.widget(name).actions().at(0)->menu()->actions())
            if (action->iconText() == caption && action->isEnabled())
                return user.perform([action] { action->trigger(); });
        FAIL() << caption.toStdString();
    }
    /// Without the lines that set up the page.
    std::string saved() {
        user.click("Save");
        // All up to the end of the first line with "@style" is dropped: in "@page x\n@style
        // y\nDear\n" the mark is at 8, the line ends at 16, and "Dear\n" remains. Without the mark
        // the search starts at 0, so the first line goes; without a line end, -1 + 1 keeps the
        // whole text.
        const QByteArray text = read_file(folder.filePath("Let_3.frx"), 100'000);
        return text.mid(text.indexOf('\n', std::max<qsizetype>(text.indexOf("@style"), 0)) + 1).toStdString();
    }

    const LayoutStore store{folder.path()};
    Pages pages;
    ManualClock clock{context.now};
    // Built from the clock, so it must stay declared after it.
    testing::User user{clock};
};

TEST_F(Windows, ThePreviewTurnsPagesAndZooms) {
    // Two breaks make three pages, one letter on each.
    pages = paginate(run("a\n@break\nb\n@break\nc"));
    user.act([this] { show_preview(user.ui(), pages, "Preview", {862, 440}); });
    EXPECT_FALSE(user.enabled("Previous"));
    user.click("Next");
    EXPECT_EQ(user.text("position"), "Page 2 of 3");
    // Neither change of size may lose the place: the position still names page 2 afterwards.
    user.click("Whole Page");
    user.click("Zoom In");
    EXPECT_EQ(user.text("zoom") + ' ' + user.text("position"), "50% Page 2 of 3");
    user.click("Last");
    EXPECT_FALSE(user.enabled("Next"));
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.window(), nullptr);
}

TEST_F(Windows, TheSheetKeepsEverythingOfALayout) {
    QList<QByteArray> texts{rich_layout, "| a\n@columns 1 1\n| b | c", "[]\n| a\n[]"};
    // Layouts in the program's resources join the handwritten ones, at whatever depth they lie, so
    // a newly added one is tested without a change here.
    for (QDirIterator shipped(":/", {"*.frx"}, QDir::Files, QDirIterator::Subdirectories); shipped.hasNext();)
        texts << read_file(shipped.next(), 1'000'000);
    for (const QByteArray& text : texts) {
        const Layout layout = parse_layout("test", text);
        // Both sides are written out by layout_text, so a mere difference in spelling between the
        // source text and the written form does not count.
        EXPECT_EQ(layout_text(Sheet(layout, folder.path()).read().layout).toStdString(),
                  layout_text(layout).toStdString());
    }
}

TEST_F(Windows, ALetterIsWrittenFromNothing) {
    // Ctrl+A is set to type a character in the interface at large; in the designer it must still
    // select the whole text, which the change of font further down relies on.
    user.ui().type_with(Qt::CTRL | Qt::Key_A, '@');
    design();
    user.keys("Dear ");
    user.click("Bold");
    user.click("Field...");
    user.type("Search for", "pin");
    EXPECT_FALSE(user.sees("orders.pin"));
    // "ames" is no part of the name orders.town, yet the search leads to that field.
    user.type("Search for", "ames");
    user.click("Insert");
    // Ends the bold begun before the field, so the closing mark comes right after it and the next
    // paragraph is plain.
    user.press(Qt::CTRL | Qt::Key_B);
    user.press(Qt::Key_Return);
    user.click("Center");
    user.keys("a < b ");
    // A bare field name on the clipboard is pasted as a field, in lower case and braces, while the
    // typed "<" is saved with a backslash, so that it is not read as markup.
    QGuiApplication::clipboard()->setText("ITEMS.NAME");
    user.menu({"Edit", "Paste"});
    EXPECT_EQ(saved(), "Dear <bold>{orders.town}</>\n[center] a \\< b {items.name}\n");

    user.press(Qt::CTRL | Qt::Key_A);
    user.pick("Font", "Arial");
    // Cutting and pasting the whole text must bring back fields, bold, font and alignment, not
    // just the characters.
    user.menu({"Edit", "Cut"});
    user.menu({"Edit", "Paste"});
    EXPECT_THAT(saved(),
                ::testing::AllOf(HasSubstr("bold>{orders.town}"), HasSubstr("sans"), HasSubstr("center")));
    user.menu({"File", "Close"});
    EXPECT_EQ(user.window(), nullptr);
    EXPECT_TRUE(QFile::exists(folder.filePath("Let_3.frt")));
}

TEST_F(Windows, TablesSectionsAndMarginsCanBeUndoneAndRedone) {
    design("Start");
    user.press(Qt::CTRL | Qt::Key_End);
    tool("Section", "Only if");
    user.type("Only if", "orders.town");
    user.click("OK");
    tool("Table", "New Table");
    user.click("OK");
    user.keys("x");
    tool("Table", "Add Column to the Right");
    tool("Table", "Join With Next Cell");
    tool("Table", "Repeat Row on Each Page");
    user.click("Page...");
    user.enter("Left margin", "2");
    user.click("OK");
    const std::string edited = saved();
    EXPECT_THAT(edited, ::testing::AllOf(HasSubstr("Start\n@if orders.town\n"),
                                         HasSubstr("@columns 1* 1* 1*\n[unstyled]![box span=2] x |"),
                                         ::testing::HasSubstr("\n@end\n")));
    // The margin is read through the store because saved() cuts off the lines that set up the
    // page.
    EXPECT_EQ(store.load("Let_3").page.margins.left(), 2 * inch);

    // One step for each edit: section, table, typed text, added column, joined cells, repeated row
    // and page margin make seven.
    for (int i = 0; i < 7; ++i)
        user.menu({"Edit", "Undo"});
    EXPECT_EQ(saved(), "Start\n");
    EXPECT_EQ(store.load("Let_3").page, PageSetup());
    for (int i = 0; i < 7; ++i)
        user.press(Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(saved(), edited);
}

TEST_F(Windows, APictureFromAnywhereTravelsInTheCompanion) {
    const QTemporaryDir elsewhere;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(elsewhere.filePath("seal.png"));
    design();
    tool("Picture", "From a File");
    user.pick_path(elsewhere.filePath("seal.png"));
    user.click("OK");
    user.click("Save");
    // The picture is looked for in the composed letter, not in the designer. std::get throws if
    // the first item of the body is not a paragraph.
    EXPECT_EQ(std::get<Paragraph>(compose(store.load("Let_3"), context).body.at(0)).image.pixelColor(1, 1),
              Qt::red);
}

TEST_F(Windows, ABadExpressionIsMarkedAndClosingAsks) {
    design("Dear");
    // The caret starts before "Dear", so the expression goes in front of it. Its field name is a
    // misspelt "town".
    user.keys("{orders.twon} ");
    EXPECT_TRUE(user.sees("has no field \"twon\""));
    // The cast to a reference throws if the sheet is not an Editor, so a wrong widget fails the
    // test here.
    EXPECT_EQ(dynamic_cast<Editor&>(user.widget("sheet")).extraSelections().at(0).format.underlineStyle(),
              QTextCharFormat::WaveUnderline);
    user.click("Preview");
    user.answer("marked in red");

    // Saving from the closing question meets a second question because of the marked expression.
    // "No" there gives up the closing as well, so the designer is still open for the next attempt.
    user.close_window();
    user.answer("save the changes", "Yes");
    user.answer("Save it as it is?", "No");
    user.close_window();
    user.answer("save the changes", "Cancel");
    EXPECT_EQ(user.window_name(), "layout_designer");
    user.close_window();
    user.answer("save the changes", "No");
    EXPECT_EQ(user.window(), nullptr);
    // No line end has been added, as a save would have done: the file was never rewritten.
    EXPECT_EQ(read_file(folder.filePath("Let_3.frx"), 100), "Dear");
}

TEST_F(Windows, AnotherUsersVersionIsNotReplacedUnasked) {
    design();
    user.keys("Mine");
    // Changes the file behind the open designer, whose text began from an earlier state.
    write_file(folder.filePath("Let_3.frx"), "Theirs");
    user.click("Save");
    user.answer("Another user has saved this layout", "No");
    EXPECT_EQ(read_file(folder.filePath("Let_3.frx"), 100), "Theirs");
    user.click("Save");
    user.answer("Another user has saved this layout", "Yes");
    user.keys(" too");
    // Once the user has agreed to replace the other version, the next save goes through without a
    // question.
    EXPECT_EQ(saved(), "Mine too\n");
}

TEST_F(Windows, ChangesThatNobodyWasAskedAboutAreKeptForNextTime) {
    // The screen below closes itself, and the designer with it.
    const auto type_until_closed = [this](const QString& text) {
        user.act([this] {
            forms::Screen below(user.ui(), {.name = "letters"});
            // The timer closes the lower screen after ten minutes, and the wait of eleven passes
            // it once. The designer thus goes without the question that closing it by hand would
            // bring.
            below.every(std::chrono::minutes(10), below.closer());
            below.on_open([this] { design(); });
            below.run("Letters");
        });
        user.keys(text);
        user.wait(std::chrono::minutes(11));
        EXPECT_EQ(user.window(), nullptr);
    };
    type_until_closed("Unsaved");
    // The kept text is not stored as the layout itself; it waits to be offered at the next
    // opening.
    EXPECT_FALSE(store.has_own("Let_3"));

    design();
    user.answer("changes that were not saved", "Yes");
    EXPECT_TRUE(user.enabled("Save"));
    user.press(Qt::CTRL | Qt::Key_End);
    user.keys(" at last");
    EXPECT_EQ(saved(), "Unsaved at last\n");
    user.close_window();
    design();
    EXPECT_EQ(user.window_name(), "layout_designer") << "the kept changes are asked about once";
    user.close_window();

    type_until_closed("Mine ");
    write_file(folder.filePath("Let_3.frx"), "Theirs");
    QFile theirs(folder.filePath("Let_3.frx"));
    // A time one minute ahead sets this version apart from the last save even if both were written
    // within the same moment. Qt sets a file's time only while it is open, and appending leaves
    // the content as it is.
    ASSERT_TRUE(theirs.open(QIODevice::Append) && theirs.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                                                     QFileDevice::FileModificationTime));
    theirs.close();
    design();
    user.answer("changes that were not saved", "Yes");
    // The text taken up again was typed against the earlier version, so saving it must still ask
    // before replacing the newer one.
    user.click("Save");
    user.answer("Another user has saved this layout", "No");
    EXPECT_EQ(read_file(folder.filePath("Let_3.frx"), 100), "Theirs");
}

TEST_F(Windows, AFailedSaveKeepsTheDesignerAndItsText) {
    design();
    user.keys("Unsaved");
    // A folder under the layout's name makes the write fail. It can be created because design()
    // was called without a text, so no such file exists yet.
    QDir(folder.path()).mkdir("Let_3.frx");
    user.click("Close");
    user.answer("save the changes", "Yes");
    user.answer("cannot be written, since it is not a regular file");
    // With the obstacle gone, the same designer saves the text that it kept through the failure.
    QDir(folder.path()).rmdir("Let_3.frx");
    EXPECT_EQ(saved(), "Unsaved\n");
}

} // namespace
} // namespace ksw::reportwriter
