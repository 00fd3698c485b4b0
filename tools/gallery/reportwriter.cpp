// The preview and the designer, with a specimen that shows what a layout can hold.
#include "gallery/scenes.h"
#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/designer/designer.h"
#include "platform/reportwriter/files.h"
#include "platform/reportwriter/output/pdf.h"
#include "platform/reportwriter/output/rtf.h"
#include "platform/reportwriter/preview/preview.h"

#include <QTemporaryDir>

namespace ksw::gallery {
namespace {

using namespace reportwriter;

// Exercises the report writer on its own, with one layout text that uses headers, columns, fields,
// a row for each bill, totals, a page break and a footer. The names in the text have to match what
// specimen_context supplies: the list bills and the variables client and body. show_report_writer
// saves the text as a layout file, loads it back and composes it. The pages made from that serve
// both the PDF and the preview, while the RTF is written from the document before it is divided
// into pages. The designer then opens the same layout.
constexpr auto specimen = R"(@page letter margins=1
@style normal serif 11pt
@header first
@columns 0.7 *
|[picture=0.5x0.5] :/pictures/calendar.svg |[right] <bold 15pt>Alder & Finch</>\n12 Mill Street, Fairview
---
@header later
[small after=10] {client}, page {page}
@detail
[before=6 after=6] {monthname(today())} {day(today())}, {year(today())}
[indent=0.5 after=6] **Re: Bills of {client}**
[justify first=0.5] {body} <i>Please reply</> within <u>thirty days</>.
[section] Claim
@fields 2 1
| Claimant | {client} | Date | {today()}
@columns 1 * 1.2:right ruled
[section] Bills
! Date | Provider | Amount
@each bills
| {billed} | {provider} | {money(charge)}
@end
[total]|[span=2] {count(bills)} bills | {money(sum(charge, bills))}

@columns * * grid
| County :: Fairview | Injury :: {box(true)} Yes   {box(false)} No
@break
Enclosures
@footer
[footer] Page {page} of {pages}
)";

// Supplies the data that the specimen asks for: three bills, the client's name and the body of the
// letter. Everything dated counts from now, so a fixed clock gives the same document each time.
Context specimen_context(const QDateTime& now) {
    constexpr Date billed{"bills", "billed"};
    constexpr Text provider{"bills", "provider", 40};
    constexpr Amount charge{"bills", "charge", 9, 2};
    const tables::Structure structure({billed.spec(), provider.spec(), charge.spec()});
    std::vector<Record> bills;
    for (const char* name : {"Fairview Ambulance", "St. Anne's Hospital", "Lakeside Physical Therapy"}) {
        Record& bill = bills.emplace_back(structure);
        // The bill is already in the list, so the size counts from 1: the three are dated 51, 42
        // and 33 days before now. With now at 5 March 2024, the first falls on 14 January. The
        // charge grows in the same way: 842.50, 1,685.00 and 2,527.50, together 5,055.00.
        bill.set(billed, now.date().addDays(std::ssize(bills) * 9 - 60));
        bill.set(provider, name);
        bill.set(charge, Decimal::scaled(std::ssize(bills) * 84'250, 2));
    }
    const QString body =
        "We enclose the bills for our client's treatment, together with the reports of each provider. "
        "They are complete to this day, and we shall send any that follow as they reach our office.";
    // The variables are functions that are called later, when this function has returned, so body
    // is captured by value; a reference would dangle.
    return {
        .lists = {{"bills", Rows::of("bills", structure, bills)}},
        .variables = {{"client", [] { return QString("María Ortega"); }}, {"body", [body] { return body; }}},
        .now = now};
}

void show_report_writer(Gallery& gallery) {
    // Removed with all its contents when the scene ends, so whatever is to last has to be copied
    // out by gallery.keep.
    const QTemporaryDir folder;
    const LayoutStore store(folder.path());
    // A fixed moment, so that the dates in the pictures and files do not change from run to run.
    ManualClock clock(QDateTime({2024, 3, 5}, {10, 0}));
    const Context context = specimen_context(clock.now());
    // The file name without its extension is the name under which the store loads the layout and
    // the designer opens it.
    write_file(folder.filePath("specimen.frx"), specimen);
    const Document document = compose(store.load("specimen"), context);
    const Pages pages = paginate(document);
    write_pdf(pages, folder.filePath("specimen.pdf"));
    write_rtf(document, folder.filePath("specimen.DOC"));
    for (const char* name : {"specimen.pdf", "specimen.DOC"})
        gallery.keep(folder.filePath(name), name);

    testing::User user(clock);
    user.act([&] { show_preview(user.ui(), pages, "Preview", {862, 440}); });
    gallery.shoot(user);
    user.click("Close");

    user.act([&] { show_designer(user.ui(), store, "specimen", context, {"Modify", {862, 460}}); });
    gallery.shoot(user);
    for (const char* tool : {"Field...", "Paragraph...", "Page..."}) {
        user.click(tool);
        gallery.shoot(user);
        // Each dialog is cancelled, so the layout is still unchanged when the next tool is
        // clicked.
        user.click("Cancel");
    }
    user.press(Qt::CTRL | Qt::Key_End);
    // The field is called charge, so this name matches nothing in bills, and the picture shows the
    // designer with a fault in its layout. Ctrl+End has put the caret at the end, so the text
    // lands after the footer line.
    user.keys(" {bills.chrage}");
    gallery.shoot(user, "fault");
}

const Scene scene{"reportwriter", show_report_writer};

} // namespace
} // namespace ksw::gallery
