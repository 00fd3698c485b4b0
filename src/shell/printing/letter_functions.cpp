// What letters can say about dates, passengers and tasks.
#include "shell/printing/letter_functions.h"

#include "data/passenger_lines.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "data/schema/pass.h"
#include "platform/fields/display.h"

#include <QLocale>
#include <QRegularExpression>

namespace ksw {
namespace {

using reportwriter::Call;
using reportwriter::Function;
using reportwriter::Kind;

/// A stored line longer than this counts as several.
constexpr int memo_line_width = 50;

// Works on its own copy, since the replacement changes the memo. A "\r\n" becomes two breaks, and
// the empty line between them adds nothing, so blank lines disappear. A line of 120 characters
// gives pieces of 50, 50 and 20.
QStringList memo_lines(QString memo) {
    QStringList lines;
    for (const QString& line : memo.replace('\r', '\n').split('\n'))
        for (qsizetype start = 0; start < line.size(); start += memo_line_width)
            lines << line.mid(start, memo_line_width);
    return lines;
}

Function envelope_function(std::size_t line, RunState& state) {
    return {QString("enve%1(text)").arg(line + 1), Kind::text,
            QString("The text, which also becomes line %1 of the envelope's address").arg(line + 1),
            [line, &state](const Call& call) {
                // The first line starts a new address and clears all the others, so that a shorter
                // address keeps nothing of the one before. A layout must therefore call `enve1`
                // before the other lines.
                if (line == 0)
                    state.enveline = {};
                return state.enveline.at(line) = call.text(0);
            }};
}

} // namespace

QString longform(QDate date) {
    // The C locale gives English month names whatever the computer's language is.
    return QLocale::c().toString(date, "MMMM d, yyyy");
}

QString spanish_date(QDate date) {
    constexpr std::array months{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // An invalid date has month 0, and the index below would then wrap round and make `at` throw.
    if (!date.isValid())
        return {};
    return QString("%1 de %2 del %3")
        .arg(date.day(), 2)
        .arg(months.at(static_cast<std::size_t>(date.month() - 1)), date.toString("yyyy"));
}

QString getpasslist(const QString& passengers) {
    constexpr int given_names_width = 20;
    QString names;
    for (const QString& line : memo_lines(passengers)) {
        if (!is_passenger_name_line(line))
            continue;
        // "LEE, ANN" gives " ANN LEE  / ", with the space after the comma kept. The given names
        // are cut at 20 characters, that space included. Without a comma the index is -1: the
        // line's first 20 characters are taken and no last name follows.
        const qsizetype comma = line.indexOf(',');
        names +=
            line.mid(comma + 1, given_names_width) + ' ' + line.left(std::max<qsizetype>(comma, 0)) + "  / ";
    }
    return names.isEmpty() ? QString() : "Passenger(s): " + names;
}

QString pass_list(const QString& passengers) {
    QStringList lines = passengers.split("\r\n");
    for (QString& line : lines)
        line = with_birth_dates_set_apart(line);
    // The stored line breaks are dropped, which brings a passenger's name and birth date onto one
    // line. Only the asterisks become breaks, so the order of joining and replacing matters.
    return lines.join(QString()).replace('*', "\r\n");
}

QString non_client_pass_list(const Row& client, const tables::Cursor& pass) {
    QString list = "Last Name      First             Phone         DOB      Soc Sec #     Dr. License\n\r";
    // Without a client number there is nothing to select rows by, so the table is its heading
    // alone.
    if (client[auto_::client_id].isEmpty())
        return list;
    // Through a position of its own: the witness whom the user chose for the letter stays chosen.
    tables::Cursor rows = pass.mirror();
    rows.set_view({.order = "client_id", .range = whole_range(pass::client_id, client[auto_::client_id])});
    for (const Row& row : rows) {
        // Pads each value to the width of its field, which keeps the columns aligned when a value
        // is short or empty.
        const auto full = [&row](const Text& field) { return padded(row[field], field.width); };
        list += full(pass::passlname) + full(pass::passfname) + full(pass::passphone) + "  " +
                date_or_slashes(row[pass::passdob]) + "  " + full(pass::passsocsec) + "   " +
                full(pass::passdrlic) + '\n';
    }
    return list;
}

QString task_client(const QString& cal_combo) {
    // A comma in a key is part of a name ("LEE, JR"); the accident date at its end tells it apart then.
    const bool ends_in_date = cal_combo.size() == notes::cal_combo.width && cal_combo.back().isDigit();
    // A name key is all capitals in columns of fixed width. It either fills the field and ends in
    // a digit, or has no comma and shows the double space of its padding. Any other text is
    // returned as it is.
    const bool is_name_key = cal_combo == cal_combo.toUpper() && cal_combo.size() > width::last_name &&
                             (ends_in_date || (!cal_combo.contains(',') && cal_combo.contains("  ")));
    if (!is_name_key)
        return cal_combo;
    const auto part = [&](int start, int size) { return cal_combo.mid(start, size).trimmed(); };
    QString name = part(0, width::last_name) + ", " + part(width::last_name, width::first_name) + ' ' +
                   part(width::last_name + width::first_name, width::middle_name);
    // Lowers each letter that follows a letter, so "O'NEIL, ANN" becomes "O'Neil, Ann". The final
    // trim removes the space left by an empty middle name.
    for (qsizetype at = 1; at < name.size(); ++at) {
        if (name[at - 1].isLetter())
            name[at] = name[at].toLower();
    }
    return name.trimmed();
}

// The functions hold references and read the client, the rows and the state when a layout calls
// them, not when this list is made.
std::vector<Function> letter_functions(const Row& client, const tables::Cursor& pass, RunState& state) {
    std::vector<Function> functions{
        {"longform(date)", Kind::text, "January 5, 2010",
         [](const Call& call) { return longform(call.date(0)); }},
        {"spanish_date(date)", Kind::text, "5 de enero del 2010",
         [](const Call& call) { return spanish_date(call.date(0)); }},
        {"getpasslist()", Kind::text, "The passengers who are clients, on one line",
         [&client](const Call&) { return getpasslist(client[auto_::pass_list]); }},
        {"pass_list()", Kind::text, "The passengers who are clients, a line each",
         [&client](const Call&) { return pass_list(client[auto_::pass_list]); }},
        {"non_client_pass_list()", Kind::text, "A table of the witnesses and other passengers",
         [&client, &pass](const Call&) { return non_client_pass_list(client, pass); }},
        {"task_client(text)", Kind::text, "The name in a task's cal_combo, whichever screen wrote it",
         [](const Call& call) { return task_client(call.text(0)); }},
        {"whatiswher()", Kind::flag, "No while notes or a letter's body are being edited",
         [&state](const Call&) { return state.whereami != "COMMENTS" && state.whereami != "LET_BODY"; }}};
    // The number of `enve` functions follows the size of `enveline`.
    for (std::size_t line = 0; line < state.enveline.size(); ++line)
        functions.push_back(envelope_function(line, state));
    return functions;
}

} // namespace ksw
