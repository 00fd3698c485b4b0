// Pages through the system's print spooler, to a queue that writes each job as a PDF, read back with poppler.
//
// scripts/start-spooler starts the spooler and makes the queue. Where there is none, those tests skip.
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/paging/pages.h"
#include "platform/reportwriter/printer.h"
#include "support/windows/user.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

namespace ksw::reportwriter {
namespace {

using testing::output_of;

QString from_environment(const char* name, const QString& otherwise) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? otherwise : value;
}

/// A page as the queue wrote it, as it shows: the paper, turned by the page's rotation, and the part of it
/// that was printed on, in points.
struct Sheet {
    QSize paper;
    QRectF ink;

    bool is_on(QSize upright) const { return paper == upright || paper == upright.transposed(); }
    /// Whether the printing runs along the sheet's long side further than its short side could hold, as a
    /// landscape page does, turned on an upright sheet or not.
    bool reads_landscape() const {
        return std::max(ink.width(), ink.height()) > std::min(paper.width(), paper.height());
    }
};

void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.paper.width() << "x" << sheet.paper.height() << " printed on " << sheet.ink.width() << "x"
         << sheet.ink.height() << " at " << sheet.ink.left() << "," << sheet.ink.top();
}

/// The part of the picture that is not white.
QRect ink_of(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

std::vector<Sheet> sheets_of(const QString& file, const QString& scratch) {
    const QString info = output_of("pdfinfo", {"-f", "1", "-l", "100", file});
    static const QRegularExpression size(R"(^Page +\d+ size: +([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rotation(R"(^Page +\d+ rot: +(\d+))",
                                             QRegularExpression::MultilineOption);
    std::vector<Sheet> sheets;
    auto turns = rotation.globalMatch(info);
    for (auto sizes = size.globalMatch(info); sizes.hasNext() && turns.hasNext();) {
        const auto found = sizes.next();
        QSizeF paper(found.captured(1).toDouble(), found.captured(2).toDouble());
        if (turns.next().captured(1).toInt() % 180 != 0)
            paper.transpose();
        const QString page = QString::number(sheets.size() + 1);
        output_of("pdftoppm", {"-gray", "-r", "36", "-f", page, "-l", page, "-singlefile", file, scratch});
        const QImage picture(scratch + ".pgm");
        const double scale = paper.width() / picture.width();
        const QRect ink = ink_of(picture);
        sheets.push_back({paper.toSize(), QRectF(ink.topLeft() * scale, QSizeF(ink.size()) * scale)});
    }
    return sheets;
}

class Printing : public ShopTest {
protected:
    SystemPrinter printer;
    ManualClock clock{context.now};
    testing::User user{clock};
};

TEST_F(Printing, WithoutAPrinterNothingIsPrintedAndTheUserLearnsWhy) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "This computer has a printer.";
    const Pages pages = paginate(run("x"));
    for (const PrinterDialog dialog : {PrinterDialog::skip, PrinterDialog::show}) {
        const PrintResult result = printer.print(pages, dialog, user.ui(), {});
        EXPECT_EQ(result.status, PrintStatus::failed);
        EXPECT_EQ(result.reason, "No printer is installed on this computer.");
    }
}

class Spooler : public Printing {
protected:
    void SetUp() override {
        if (QPrinterInfo::printerInfo(queue).isNull())
            GTEST_SKIP() << "The print spooler has no queue " << queue.toStdString()
                         << "; scripts/start-spooler starts cupsd and makes it.";
        if (!QDir(output).exists())
            GTEST_SKIP() << "The queue's folder " << output.toStdString() << " is missing.";
        // The spooler's own way to choose the default printer of one program.
        qputenv("LPDEST", queue.toLocal8Bit());
        if (QPrinterInfo::defaultPrinter().printerName() != queue)
            GTEST_SKIP() << "The queue cannot be made the default printer of the tests.";
    }

    /// Pages whose job has a title of its own, which the queue puts into the name of its file.
    Pages pages_of(const QByteArray& layout) {
        Pages pages = paginate(run(layout));
        pages.name = QString("%1_%2_%3")
                         .arg(::testing::UnitTest::GetInstance()->current_test_info()->name())
                         .arg(QApplication::applicationPid())
                         .arg(++jobs_);
        return pages;
    }

    /// Waits for the spooler to finish the job, and reads the PDF that the queue wrote.
    std::vector<Sheet> spooled(const Pages& pages) {
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        QString file;
        QString job;
        for (; !deadline.hasExpired(); QThread::msleep(50)) {
            if (const QDir found(output, pages.name + "-job_*.pdf"); file.isEmpty() && !found.isEmpty()) {
                file = found.filePath(found.entryList().front());
                job = QString("%1-%2 ").arg(queue, file.section("-job_", -1).chopped(4));
            }
            if (!file.isEmpty() && !output_of("lpstat", {"-W", "not-completed", "-o", queue}).contains(job))
                return sheets_of(file, folder.filePath("page"));
        }
        ADD_FAILURE() << "The queue wrote no whole PDF for " << pages.name.toStdString()
                      << " within a minute.";
        return {};
    }

    std::vector<Sheet> printed(const Pages& pages) {
        EXPECT_TRUE(printer.print(pages, PrinterDialog::skip, user.ui(), {}));
        return spooled(pages);
    }

    /// Through the dialog: `choose` works it, and then Print is clicked.
    std::vector<Sheet> printed_through_dialog(
        const Pages& pages, const std::function<void()>& choose = [] {}) {
        std::optional<PrintResult> result;
        user.act([&] { result = printer.print(pages, PrinterDialog::show, user.ui(), {}); });
        EXPECT_FALSE(result.has_value()) << "The dialog did not stay open.";
        choose();
        user.click("Print");
        EXPECT_TRUE(result.has_value() && *result);
        return spooled(pages);
    }

    const QString queue = from_environment("KESTROWE_TEST_QUEUE", "kestrowe-pdf");
    const QString output = from_environment("KESTROWE_TEST_QUEUE_FOLDER", "/var/spool/kestrowe-pdf");

private:
    int jobs_ = 0;
};

constexpr QSize letter{612, 792};

TEST_F(Spooler, EachKindGoesOnItsOwnPaperWithAndWithoutTheDialog) {
    const struct {
        const char* kind;
        const char* layout;
        std::size_t pages;
        QSize paper;
        bool landscape;
    } cases[] = {
        {"form letter", "@page letter margins=1\nDear {orders.town},\n@break\nsecond\n@break\nthird", 3,
         letter, false},
        {"envelope",
         "@page envelope landscape margins=0.1,0.3,0.2,0.4\nMr. A. Ames\n[right] 123 Main St.",
         1,
         {297, 684},
         true},
        {"landscape report",
         "@page letter landscape\n@title\n[title] Wide Report\n@detail\n| {orders.id} |[right] {orders.town}",
         1, letter, true},
    };
    for (const auto& each : cases)
        for (const bool dialog : {false, true}) {
            const Pages pages = pages_of(each.layout);
            const std::vector<Sheet> sheets = dialog ? printed_through_dialog(pages) : printed(pages);
            EXPECT_EQ(sheets.size(), each.pages) << each.kind;
            for (const Sheet& sheet : sheets) {
                EXPECT_TRUE(sheet.is_on(each.paper)) << each.kind << (dialog ? " through the dialog: " : ": ")
                                                     << ::testing::PrintToString(sheet);
                EXPECT_EQ(sheet.reads_landscape(), each.landscape)
                    << each.kind << (dialog ? " through the dialog: " : ": ")
                    << ::testing::PrintToString(sheet);
            }
        }
}

TEST_F(Spooler, TheCopiesAndThePagesChosenInTheDialogArePrinted) {
    // Each page's line stands as many inches below the margin as its number.
    const Pages pages = pages_of("@page letter margins=1\n[before=72] one\n@break\n[before=144] two\n@break\n"
                                 "[before=216] three");
    const std::vector<Sheet> sheets = printed_through_dialog(pages, [this] {
        user.click("Options >>");
        user.enter("copies", "2");
        user.click("Pages from");
        user.enter("from", "2");
        user.enter("to", "3");
    });
    std::multiset<int> numbers;
    for (const Sheet& sheet : sheets)
        numbers.insert(qRound((sheet.ink.top() - inch) / inch));
    EXPECT_EQ(numbers, (std::multiset<int>{2, 2, 3, 3}));
}

TEST_F(Spooler, ThePaperChosenInTheDialogWinsOverTheLayouts) {
    // Qt shows the dialog's Properties window in an event loop of its own, so it is worked from in there.
    QString offered;
    QTimer properties;
    properties.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* papers = window->findChild<QComboBox*>("pageSizeCombo");
            if (!window->isVisible() || !papers || papers->window() != window)
                continue;
            offered = papers->currentText();
            papers->setCurrentIndex(papers->findText("A4"));
            window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            properties.stop();
        }
    });
    properties.start(10);
    const std::vector<Sheet> sheets =
        printed_through_dialog(pages_of("@page letter\nx"), [this] { user.click("Properties"); });
    EXPECT_EQ(offered, "ANSI A"); // The queue's name for letter paper.
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_TRUE(sheets[0].is_on({595, 842})) << ::testing::PrintToString(sheets[0]);
}

TEST_F(Spooler, ACancelledDialogPrintsNothing) {
    std::optional<PrintResult> result;
    user.act([&] { result = printer.print(pages_of("x"), PrinterDialog::show, user.ui(), {}); });
    user.click("Cancel");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, PrintStatus::cancelled);
}

} // namespace
} // namespace ksw::reportwriter
