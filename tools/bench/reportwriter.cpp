// How long a letter and a long list take to become protected PDF files.
#include "bench/screens.h"
#include "data/file_names.h"
#include "shell/printing/printing.h"
#include "support/driver/driver.h"

namespace ksw::tools {
namespace {

// Times how two layouts become PDF files, both through time_pdf. The layout text is written into
// the office's folder, a report is built over rows of the client table, and view_pdf then runs
// repeatedly inside the driven program. The constant at the end registers the bench.
constexpr auto letter = R"(@page letter margins=1
@style normal serif 12pt
@header first
[center] <bold 16pt>{settings.reg_line1}</>\n{settings.reg_line2}
---
@detail
{longform(today())}

{enve1(join(" ", auto.clifname, auto.clilname))}
{enve2(auto.cliadd)}

**Re: Accident of {longform(auto.accdate)}**

[justify] {body}
)";

constexpr auto list = R"(@columns 1 2* 1 1 * ruled
@heads
! Statute | Client | Case # | Accident | City
@detail
| {statute} | {join(", ", clilname, clifname)} | {casenum} | {accdate} | {clicity}
@footer
[footer] Page {page} of {pages}
)";

// The layout, rows and body are made once beforehand, so that the times cover view_pdf and the
// asking around it.
double time_pdf(testing::Office& office, const char* layout, int rows, int runs) {
    write_file(office.folder.filePath("timed.frx"), layout);
    testing::Driver user(office);
    tables::Cursor& clients = user.app().tables.auto_;
    clients.set_filter({});
    clients.first();
    // 74 characters repeated 30 times make a body of 2,220; the list layout never uses it.
    const QString body =
        QString("We represent this client, and ask you to send all letters to this office. ").repeated(30);
    const Report report{"timed", Rows::next(clients, rows), {{"body", body}}};
    return median_time(runs, [&] {
        if (*user.ask([&report](App& app) { return view_pdf(app, report); }) != true)
            throw std::runtime_error(user.message().toStdString());
    });
}

void bench_reports(const Offices& offices) {
    offices.compare("letter_pdf", [](testing::Office& office) { return time_pdf(office, letter, 1, 15); });
    // Here the two columns are 10,000 rows and 1,000.
    offices.compare("list_pdf", [&offices](testing::Office& office) {
        // The offices are told apart by address. Time that grows in proportion to the rows gives a
        // ratio near 10.
        return time_pdf(office, list, &office == &offices.large ? 10'000 : 1'000, 5);
    });
}

const ScreenBench bench{"reportwriter", bench_reports};

} // namespace
} // namespace ksw::tools
