// Finding clients by their doctor or their brief comment.
#include "reports/search/special_requests.h"

#include "data/client_links.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/maintenance.h"

#include <map>

namespace ksw::reports {
namespace {

namespace work = special_report_1;

// Both tables that write_table creates and the blank record in special_request_lines take this one
// structure, so a copied line always meets the same five fields.
tables::Structure line_structure() {
    return tables::Structure({work::comboname.spec(), work::casenum.spec(), work::dol.spec(),
                              work::clinicname.spec(), work::doctorname.spec()});
}

// A brief comment is looked for in one field, a doctor in two: a row whose clinic matches passes
// even when the doctor's name does not.
tables::Filter holds_text(SpecialRequest request, const QString& text) {
    if (request == SpecialRequest::brief_comment)
        return contains(auto2::user3_3, text);
    // Both filters are held by value, because the returned function is used after this call has
    // ended.
    return [clinic = contains(clidocs::doc_clinic, text), doctor = contains(clidocs::doc_name, text)](
               const Row& row) { return clinic(row) || doctor(row); };
}

void write_table(tables::Database& workstation, std::string_view name, const std::vector<Record>& lines) {
    tables::create_table(workstation, name, line_structure(), {},
                         [&, line = lines.begin()](Record& row) mutable {
                             // The table pulls its rows from this callback, and false ends them;
                             // with no lines the first call already answers false.
                             if (line == lines.end())
                                 return false;
                             row.copy_from(*line++);
                             return true;
                         });
}

} // namespace

std::optional<std::vector<Record>> special_request_lines(const SharedTables& shared, SpecialRequest request,
                                                         const QString& typed, const KeepGoing& keep_going) {
    std::vector<Record> lines;
    // An empty list, not nullopt: the caller takes nullopt as a stopped search and an empty list
    // as a finished one.
    if (typed.trimmed().isEmpty())
        return lines;

    const bool by_doctor = request == SpecialRequest::doctor;
    const tables::Filter matches = holds_text(request, typed.trimmed());
    const Record blank(line_structure());
    tables::Cursor client = shared.auto_.clone();
    // Capitals decide the order; the name as written keeps equal names together within it.
    std::multimap<std::pair<QString, QString>, Record> by_name;
    // Called for each row scanned, it collects lines in by_name as a side effect; the record
    // numbers that select_rows gathers go unused.
    const auto note_client = [&](const Row& row) {
        if (!matches(row))
            return false;
        const QString id = row[auto_::client_id];
        if (id.isEmpty() || !go_to_client(client, id))
            return false;
        const QString name = client[auto_::clilname] + " ," + client[auto_::clifname];
        // "SMITH ,ANN" and "Smith ,Ann" share the first half of the key and differ in the second.
        // Without the second half, spellings could alternate, and std::unique, which compares
        // neighbours only, would leave repeats.
        Record& line = by_name.emplace(std::pair(upper(name), name), blank)->second;
        line.set(work::comboname, name);
        line.set(work::casenum, client[auto_::casenum]);
        line.set(work::dol, client[auto_::accdate]);
        if (by_doctor) {
            line.set(work::clinicname, row[clidocs::doc_clinic]);
            line.set(work::doctorname, row[clidocs::doc_name]);
        }
        return true;
    };
    if (!select_rows(shared.open(by_doctor ? clidocs::table : auto2::table), note_client, keep_going))
        return std::nullopt;
    for (auto& [name, line] : by_name)
        lines.push_back(std::move(line));
    return lines;
}

void write_special_report_tables(tables::Database& workstation, std::vector<Record> lines) {
    // The full list must be written before the erase below shortens it.
    write_table(workstation, "special_report_1_sorted", lines);
    // The name alone decides, so two cases of one person make one line.
    const auto same_name = [](const Record& a, const Record& b) {
        return a[work::comboname] == b[work::comboname];
    };
    lines.erase(std::unique(lines.begin(), lines.end(), same_name), lines.end());
    write_table(workstation, work::table, lines);
}

} // namespace ksw::reports
