// How long a letter and a long list take to become protected PDF files.
#include "bench/commands.h"
#include "data/file_names.h"
#include "data/sample/generator.h"
#include "shell/printing/printing.h"
#include "support/driver/driver.h"

#include <QElapsedTimer>

#include <cstdio>

namespace ksw::tools {
namespace {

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

/// The median, in milliseconds.
double time_pdf(testing::Driver& user, const Report& report, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (*user.ask([&report](App& app) { return view_pdf(app, report); }) != true)
            throw std::runtime_error(user.message().toStdString());
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

void bench_reports() {
    testing::Office office;
    generate_clients(office.database, 10'000, office.clock.today());
    write_file(office.folder.filePath("letter.frx"), letter);
    write_file(office.folder.filePath("list.frx"), list);
    testing::Driver user(office);
    tables::Cursor& clients = user.app().tables.auto_;
    clients.set_filter({});
    clients.first();

    const QString body =
        QString("We represent this client, and ask you to send all letters to this office. ").repeated(30);
    const double one_letter = time_pdf(user, {.layout = "letter", .variables = {{"body", body}}}, 15);
    const double thousand = time_pdf(user, {"list", Rows::next(clients, 1'000)}, 5);
    const double ten_thousand = time_pdf(user, {"list", Rows::next(clients, 10'000)}, 3);
    std::printf("%-44s %8.1f ms\n", "A one-page letter to protected PDF", one_letter);
    std::printf("%-44s %8.1f ms\n", "A list of 1,000 rows to protected PDF", thousand);
    std::printf("%-44s %8.1f ms  (%.1f times as long)\n", "A list of 10,000 rows to protected PDF",
                ten_thousand, ten_thousand / thousand);
}

} // namespace ksw::tools
