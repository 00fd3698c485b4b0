// The passenger texts of the index page.
#include "clientpages/index_page.h"

#include "data/client_links.h"
#include "data/schema/pass.h"
#include "platform/fields/display.h"
#include "shell/app.h"

namespace ksw {
namespace {

constexpr int passenger_count = 5;

QString passenger_variable(int number) {
    // Numbers start at 1, giving "passenger1" to "passenger5".
    return "passenger" + QString::number(number);
}

QString description(const Row& person) {
    // Each field is trimmed by itself. An empty one still leaves its label and separators in the
    // text.
    const auto part = [&](const Field& field) { return display_text(person, field).trimmed(); };
    return part(pass::passlname) + ", " + part(pass::passfname) + "   DOB: " + part(pass::passdob) +
           "   SOC SEC #: " + part(pass::passsocsec) + "   Dr Lic : " + part(pass::passdrlic) + "\r\n" +
           part(pass::passaddr) + "   " + part(pass::passcity) + ", " + part(pass::passstate) + ' ' +
           part(pass::passzip) + "     Phone : " + part(pass::passphone);
}

} // namespace

// The cursor is taken by value because the loop moves it. It must already stand on the first
// person wanted.
Report with_passengers(const QString& layout, tables::Cursor people) {
    Report report{layout};
    // Runs five times even when there are fewer people, so that each variable is set and the
    // remaining places stay empty.
    for (int number = 1; number <= passenger_count; ++number, people.next())
        report.variables[passenger_variable(number)] =
            is_blank(people, pass::passlname) ? QString() : description(people);
    return report;
}

Report index_page() {
    Report report{"v_page1"};
    // The names are set although empty, so both kinds of index page define the same five
    // variables.
    for (int number = 1; number <= passenger_count; ++number)
        report.variables[passenger_variable(number)] = QString();
    return report;
}

Report index_page_with_passengers(App& app) {
    tables::Cursor people = app.tables.pass.mirror();
    // The range is set on a mirror, which leaves the pages on the passenger they show.
    people.set_range(rows_of_client(app.tables.auto_));
    people.first();
    return with_passengers("v_page1", std::move(people));
}

} // namespace ksw
