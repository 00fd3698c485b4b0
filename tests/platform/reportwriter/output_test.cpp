// Pages and files, read back with poppler and qpdf.
#include "platform/reportwriter/files.h"
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/output/pdf.h"
#include "platform/reportwriter/output/rtf.h"

namespace ksw::reportwriter {
namespace {

using ::testing::AllOf;
using testing::output_of;

// Turns composed documents into PDF and RTF files and examines the result with outside tools or as
// raw text. For a PDF, pages_of() composes, paginates and writes to the one output file, then
// returns the text of each page; a test may go on to inspect that same file, which holds just the
// latest write. RTF is written straight from the document, without pagination. Page breaks are
// tested by leaving a measured space that brings the next line close to the foot of a page.
class Output : public ShopTest {
protected:
    QStringList pages_of(const QByteArray& layout, const std::optional<Protection>& protection = {}) {
        write_pdf(paginate(run(layout)), file, protection);
        return testing::pdf_pages(file);
    }

    // Initialised after the base class, whose folder already exists by then.
    const QString file = folder.filePath("out");
};

TEST_F(Output, AListRepeatsItsHeadsAndLosesNoRow) {
    add_many_orders(150);
    const QStringList pages =
        pages_of("@header later\nContinued\n@title\n[optional picture=1x1] nowhere.png\n{pages} pages\n"
                 "@heads\n! Order | Town\n"
                 "@detail\n| {id} | {town}\n@footer\nPage {page} of {pages}");
    // The test depends on four pages: the loop below goes by that number.
    ASSERT_EQ(pages.size(), 4);
    QStringList rows;
    for (int i = 0; i < 4; ++i) {
        QStringList lines = pages[i].split('\n');
        // The missing optional picture leaves no line, so the title's page count comes first. That
        // count is known only after the pages are broken. The header marked "later" stays off the
        // first page.
        EXPECT_EQ(lines.takeFirst(), i == 0 ? "4 pages" : "Continued");
        EXPECT_EQ(lines.takeFirst(), "Order Town");
        EXPECT_EQ(lines.takeLast(), QString("Page %1 of 4").arg(i + 1));
        // With the header, heads and footer taken off, what is left are rows.
        rows += lines;
    }
    // The fixture's 3 orders and the 150 added here.
    EXPECT_EQ(rows.size(), 153);
    EXPECT_EQ(rows.last(), "D0150 Derby");
}

TEST_F(Output, ALongMemoFlowsOverPagesInAParagraphAndInACell) {
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << QString("office%1").arg(i);
    order.set(orders::remarks, words.join(' '));

    const QStringList flowing = pages_of("[justify] {orders.remarks}");
    EXPECT_GT(flowing.size(), 3);
    // simplified() turns line ends into single blanks, so just the words and their order are
    // compared.
    EXPECT_EQ(flowing.join(' ').simplified(), words.join(' '));

    QStringList in_cell = pages_of("! Remarks\n| {orders.remarks}");
    for (QString& page : in_cell) {
        // The heads repeat on each page that the cell runs over, and are removed before the text
        // is joined.
        EXPECT_TRUE(page.startsWith("Remarks\n"));
        page.remove("Remarks\n");
    }
    EXPECT_EQ(in_cell.join(' ').simplified(), words.join(' '));
}

TEST_F(Output, PagesBreakWhereTheyShould) {
    // Spaces are in points. After 658 one more line fits but not two: the heading stays behind,
    // unless [keep] takes it along with b. A row of four lines that does not fit after 640 moves
    // whole, while a paragraph of four lines splits two and two. Breaks at the start, at the end
    // or in a row add no empty pages, nor do trailing blank lines, but an empty layout still gives
    // one page.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {""}},
        {"@break\na\n@break\n@break\nb\n@break", {"a", "b"}},
        {"[after=658] a\nheading\nb", {"a\nheading", "b"}},
        {"[after=658] a\n[keep] heading\nb", {"a", "heading\nb"}},
        {"[after=640] a\n| 1\\n2\\n3\\n4 | x", {"a", "1 x\n2\n3\n4"}},
        {"[after=630] a\n1\\n2\\n3\\n4\\n\\n", {"a\n1\n2", "3\n4"}},
        {"[after=630] a\n1\\n\\n\\n\\n\\n", {"a\n1"}},
    };
    for (const auto& [layout, pages] : cases)
        EXPECT_EQ(pages_of(layout), pages) << layout;
    // A header this tall leaves no room for the body, which has to be an error.
    EXPECT_THROW(pages_of("@header\n[after=700] tall\n@detail\nx"), Error);
}

TEST_F(Output, ATotalNeverStandsAtTheTopOfAPageWithoutItsRows) {
    add_many_orders(107);
    // With one of these heights of the title, the totals come to the foot of a page.
    for (int space = 0; space <= 60; space += 4) {
        const QStringList pages = pages_of(QString("@title\n[after=%1] Orders\n@heads\n! Order | Town\n"
                                                   "@group town\n[group] {town}\n@detail\n| {id} | {town}\n"
                                                   "@groupend\n[total]| {count()} in {town}\n"
                                                   "@summary\n[total]| {count()} orders")
                                               .arg(space)
                                               .toUtf8());
        ASSERT_GT(pages.size(), 2);
        // The first page is left out, since it begins with the title.
        for (const QString& page : pages.mid(1)) {
            QStringList lines = page.split('\n');
            lines.removeAll("Order Town");
            // Rows begin with D, as in D0042, while the totals "107 in Derby" and "110 orders"
            // begin with a digit.
            EXPECT_THAT(lines.at(0).toStdString(), ::testing::StartsWith("D")) << space;
        }
    }
}

TEST_F(Output, ARunWithoutBlanksPrintsWholeAndACellOfThousandsOfPagesIsRefused) {
    const QString run = QString("0123456789").repeated(250);
    order.set(orders::remarks, run + " end");
    // 2500 digits without a blank have to be broken within the run; with the line ends removed,
    // none may be missing.
    EXPECT_EQ(pages_of("{orders.remarks}").join("").remove('\n'), run + " end");

    // Now 125,000 digits, for a column so narrow that the cell would fill thousands of pages.
    order.set(orders::remarks, run.repeated(50));
    try {
        pages_of("@columns 0.05 *\n| {orders.remarks} | b");
        ADD_FAILURE() << "It printed.";
    } catch (const Error& error) {
        // No line is named, as the fault appears when pages are made, after the layout has been
        // read and composed.
        EXPECT_EQ(error.message(), "Layout test: a paragraph or a cell is too long to be printed.");
    }
}

TEST_F(Output, AnAmountShrinksRatherThanBreaks) {
    // A broken amount would have a line end in the middle; here it stays on one line with the x.
    EXPECT_EQ(pages_of("@columns 0.8 *\n| $1,234,567.89 | x"), QStringList{"$1,234,567.89 x"});
}

TEST_F(Output, ThePdfHasItsPaperItsFontsAndItsProtection) {
    EXPECT_EQ(pages_of("@page envelope landscape\nSeñor {box(true)} “Lee”", Protection{"owner77"}),
              QStringList{"Señor ☒ “Lee”"});
    // The envelope turned on its side: 684 by 297 points is 9.5 by 4.125 inches. The tool opens
    // the file without a password.
    EXPECT_THAT(output_of("pdfinfo", {file}).toStdString(), HasSubstr("684 x 297 pts"));
    // The "yes" is the column that tells whether the font is embedded; simplified() closes up the
    // table's padding so that the pattern fits.
    EXPECT_THAT(output_of("pdffonts", {file}).simplified().toStdString(),
                ::testing::ContainsRegex("LiberationSans CID TrueType Identity-H yes"));
    // By default printing and copying text are allowed and changes are not. Opened without the
    // password, the file must not grant the owner's rights.
    EXPECT_THAT(output_of("qpdf", {"--show-encryption", file}).toStdString(),
                AllOf(HasSubstr("R = 6"), HasSubstr("AESv3"), HasSubstr("print high resolution: allowed"),
                      HasSubstr("extract for any purpose: allowed"), HasSubstr("modify other: not allowed"),
                      HasSubstr("modify annotations: not allowed"), Not(HasSubstr("is owner password"))));
    EXPECT_THAT(output_of("qpdf", {"--show-encryption", "--password=owner77", file}).toStdString(),
                HasSubstr("is owner password"));

    // Permissions::none() takes away printing, even at low resolution, and the copying of text.
    write_pdf(paginate(run("x")), file, Protection{"", Permissions::none()});
    EXPECT_THAT(output_of("qpdf", {"--show-encryption", file}).toStdString(),
                AllOf(HasSubstr("print low resolution: not allowed"),
                      HasSubstr("extract for any purpose: not allowed"),
                      Not(HasSubstr("is owner password"))));
}

TEST_F(Output, AFailedOrCancelledFileLeavesTheOldOne) {
    write_file(file, "old");
    const Document document = run("x");
    // Returning false asks the writer to stop, which it reports by throwing Cancelled.
    const Progress cancel = [](std::int64_t, std::int64_t) { return false; };
    EXPECT_THROW(write_pdf(paginate(document), file, {}, cancel), Cancelled);
    EXPECT_THROW(write_rtf(document, file, cancel), Cancelled);
    // Read after both cancelled writes, so it shows that neither of them touched the old content.
    EXPECT_EQ(read_file(file, 100), "old");
    EXPECT_THROW(write_pdf(paginate(document), folder.filePath("missing/out")), Error);
    // A link that leads nowhere, through which the file would land wherever it points.
    QFile::link(folder.filePath("elsewhere"), folder.filePath("link"));
    EXPECT_THROW(write_pdf(paginate(document), folder.filePath("link")), Error);
    EXPECT_THROW(write_rtf(document, folder.filePath("link")), Error);
    // Checked after both writers were given the link: neither may have created its target.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("elsewhere")));
}

TEST_F(Output, TheWordProcessorFileHasTablesPicturesAndEscapedText) {
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // Saved under the name that the rich layout's header asks for, in the context's picture
    // folder.
    logo.save(folder.filePath("logo.png"));
    order.set(orders::town, "}{\\field é");
    write_rtf(run(rich_layout), file);

    const QByteArray rtf = read_file(file, 1'000'000);
    // Sizes are in twips, 1440 to the inch: legal paper on its side, 14 by 8.5 inches, is 20160 by
    // 12240, and the 2 by 1 inch picture is 2880 by 1440. The page number is a field that the word
    // processor fills in.
    EXPECT_THAT(rtf.toStdString(),
                AllOf(::testing::StartsWith("{\\rtf1"), HasSubstr("\\paperw20160\\paperh12240"),
                      HasSubstr("Times New Roman;"), HasSubstr("\\picwgoal2880\\pichgoal1440"),
                      HasSubstr("\\trhdr"), HasSubstr("\\fldinst PAGE"),
                      HasSubstr("\\b1\\i0\\ulnone\\cf1 bold}"), HasSubstr("\\}\\{\\\\field \\u233\\'3f")));
    // Escaped backslashes go first; otherwise the second half of one, standing before a real
    // brace, would be taken for the escape of that brace. The braces left are those that open and
    // close groups, and they have to balance.
    const QByteArray bare = QByteArray(rtf).replace("\\\\", "").replace("\\{", "").replace("\\}", "");
    EXPECT_EQ(bare.count('{'), bare.count('}'));
}

} // namespace
} // namespace ksw::reportwriter
