// Pages through the system's print spooler, to a queue that writes each job as a PDF, read back with poppler.
//
// scripts/start-spooler starts the spooler and makes the queue. Where there is none, those tests skip.
#include "platform/reportwriter/fixture.h"
#include "platform/reportwriter/paging/pages.h"
#include "platform/reportwriter/printer.h"
#include "support/windows/spooler.h"
#include "support/windows/user.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

namespace ksw::reportwriter {
namespace {

using testing::Sheet;

class Printers : public ShopTest {
protected:
    SystemPrinter printer;
    ManualClock clock{context.now};
    testing::User user{clock};
};

TEST_F(Printers, WithoutAPrinterNothingIsPrintedAndTheUserLearnsWhy) {
    // A print system that cannot be reached has no printers. The address is read once, on the first call.
    qputenv("CUPS_SERVER", QDir(folder.path()).filePath("no-spooler").toLocal8Bit());
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "An earlier test of this run has reached the print system.";
    const Pages pages = paginate(run("x"));
    for (const PrinterDialog dialog : {PrinterDialog::skip, PrinterDialog::show}) {
        const PrintResult result = printer.print(pages, dialog, user.ui(), {});
        EXPECT_EQ(result.status, PrintStatus::failed);
        EXPECT_EQ(result.reason, "No printer is installed on this computer.");
    }
}

class Spooler : public Printers {
protected:
    void SetUp() override {
        if (const QString reason = queue.unusable(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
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

    std::vector<Sheet> spooled(const Pages& pages) {
        return queue.finished(pages.name, folder.filePath("page"));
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

    testing::PdfQueue queue;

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
