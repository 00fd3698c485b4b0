// The searchable list of what a layout can read.
#include "platform/forms/kit.h"
#include "platform/reportwriter/designer/dialogs.h"

namespace ksw::reportwriter {
namespace {

// Gathers what an expression may name into one flat list and lets the user narrow it down in a
// dialog, which gives back the text to insert. The entries are built once, before the dialog
// opens, so their sample values are those of that moment. Each search refills two parallel lists,
// one of pointers into the entries and one of the lines on display; the entries must therefore
// stay unchanged while the dialog runs. The chosen line is a one-based index into both.
struct Entry {
    QString name;
    QString about; ///< What it is, or what it holds just now.
    QString expression = name;
};

QString sample(const Value& value) {
    // The first cut bounds the work on a long text, `simplified` puts it on one line, and the last
    // cut limits what is shown.
    return to_text(value).left(200).simplified().left(60);
}

std::vector<Entry> entries_of(const Context& context) {
    std::map<QString, const Row*> tables = context.tables;
    // `emplace` leaves an alias that is already there alone, whereas the assignment below for the
    // report's own rows replaces it.
    for (const auto& [alias, rows] : context.lists)
        tables.emplace(alias, rows.resting_row());
    if (context.rows.resting_row())
        tables[context.rows.alias()] = context.rows.resting_row();

    std::vector<Entry> entries;
    for (const auto& [alias, row] : tables)
        for (const tables::FieldSpec& field : row->structure().fields())
            if (!context.hidden_fields.contains(field.name))
                entries.push_back(
                    {alias + '.' + QString::fromStdString(field.name), sample(read_field(*row, field))});
    for (const auto& [name, read] : context.variables)
        entries.push_back({name, sample(read())});
    entries.push_back({"page", "The number of this page"});
    entries.push_back({"pages", "The number of pages"});
    for (const auto* functions : {&context.functions, &built_in_functions()})
        for (const Function& function : *functions) {
            // One blank per required argument: three give `name( , , )`, none gives `name()`.
            const QString gaps = QStringList(static_cast<qsizetype>(function.required), " ").join(',');
            entries.push_back({function.usage, function.help, function.name + '(' + gaps + ')'});
        }
    return entries;
}

} // namespace

std::optional<QString> pick_expression(forms::Ui& ui, const Context& context) {
    using namespace forms;
    const std::vector<Entry> entries = entries_of(context);
    std::vector<const Entry*> found;
    std::vector<QStringList> lines;
    QString search;
    int current = 0;
    const auto find = [&] {
        found.clear();
        lines.clear();
        const QStringList words = search.split(' ', Qt::SkipEmptyParts);
        for (const Entry& entry : entries) {
            const QString text = entry.name + ' ' + entry.about;
            // Every word must occur somewhere in the name or the description, in any order. An
            // empty search has no words and so finds everything.
            if (std::all_of(words.begin(), words.end(),
                            [&](auto& word) { return text.contains(word, Qt::CaseInsensitive); })) {
                found.push_back(&entry);
                lines.push_back({entry.name, entry.about});
            }
        }
        // Zero means that no line is chosen, which also disables the Insert button.
        current = found.empty() ? 0 : 1;
    };
    find();

    std::optional<QString> picked;
    Screen screen(ui, {.name = "designer_fields", .title = "Insert Field"});
    const auto insert = [&] {
        picked = found.at(static_cast<std::size_t>(current - 1))->expression;
        screen.close();
    };
    screen.run(forms::Column{
        Fields{{"Search for", text(search, 60).on_change(find).named("search")}},
        note("Type part of the field's name, or of what it holds now."),
        List(current, {{"Field, variable or function", 30}, {"Holds now, or gives", 48}},
             [&lines] { return lines; })
            .lines(14)
            .on_choose(insert)
            .called("Fields")
            .stretch(),
        Buttons{button("&Insert", insert).on_enter().enabled_when([&current] { return current > 0; }),
                button("Cancel", screen.closer()).cancels().on_escape()}});
    return picked;
}

} // namespace ksw::reportwriter
