// Checks a table against itself in one pass over its rows and one over each tag.
#include "platform/tables/cursors/session.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"
#include "platform/tables/maintenance.h"
#include "platform/tables/storage/row_reader.h"

namespace ksw::tables {
namespace {

constexpr std::size_t most_faults = 100;

/// Stands for a set of entries whatever their order, so that no list of them need be kept.
struct Tally {
    std::int64_t entries = 0;
    std::uint64_t sum = 0;

    void add(const Entry& entry) {
        const std::uint64_t hash =
            checksum(le_bytes(4, static_cast<std::uint64_t>(entry.record)) + std::string(entry.key));
        ++entries;
        sum += (hash ^ hash >> 29) * 0xBF58476D1CE4E5B9;
    }
    bool operator==(const Tally&) const = default;
};

class Verifier {
public:
    /// Notes the fault if `check` throws one.
    void attempt(const std::string& context, const std::function<void()>& check) {
        try {
            check();
        } catch (const InUse&) {
            throw;
        } catch (const Error& error) {
            add(context + error.what(), cure_for(error));
        }
    }

    void add(std::string text, Cure cure) {
        if (faults.size() < most_faults)
            faults.push_back({std::move(text), cure});
    }

    void check(Table& table) {
        std::vector<std::pair<Tag*, Tally>> tags;
        for (const TagSpec& spec : table.tags())
            attempt("", [&] { tags.emplace_back(&table.tag(spec.name), Tally{}); });
        std::optional<std::vector<bool>> memo_starts;
        if (table.layout().has_memos())
            attempt("", [&] { memo_starts = table.memos().memo_starts(); });
        RowReader reader(table);
        for (RecordNumber record = 1; record <= table.rows(); ++record) {
            const std::string_view row = reader.read(record);
            attempt("Row " + std::to_string(record) + ": ", [&] { check_row(table, row, memo_starts); });
            for (auto& [tag, tally] : tags)
                tally.add({tag->key.key_of(row), record});
        }
        for (const auto& tag : tags)
            attempt("Tag " + in_quotes(tag.first->name) + ": ",
                    [&] { check_tag(table, *tag.first, tag.second); });
        // No commit makes a file that large, and no count takes in its rows: only the backup has the table.
        if (const std::uint64_t size = table.file().size(); size > max_file_size)
            add(utf8(table.file().path()) + " is damaged: it is " + std::to_string(size) +
                    " bytes long, more than a table's file can be, past the " + std::to_string(table.rows()) +
                    " rows that its header counts.",
                Cure::backup);
        else if (const std::string fault = uncounted_fault(table.file(), table.layout(), table.rows());
                 !fault.empty())
            add(utf8(table.file().path()) + " is damaged: " + fault + ".", Cure::take_back_rows);
    }

    std::vector<Fault> faults;

private:
    static void check_row(Table& table, std::string_view row, const std::optional<std::vector<bool>>& memos) {
        if (row.front() != ' ' && !is_deleted(row))
            damaged(table.file(), "it is marked neither live nor deleted");
        for (std::size_t field = 0; field < table.layout().field_count(); ++field) {
            table.value(row, field);
            // A block inside another memo could read as one, if its text happened to look like a header.
            if (const Layout& layout = table.layout(); memos && layout.field(field).type == FieldType::memo) {
                const std::uint32_t block = memo_block(layout.bytes_of(row, field));
                if (block != 0 && (block >= memos->size() || !(*memos)[block]))
                    damaged(table.memos().file(), "the field " + layout.field(field).name +
                                                      " points to block " + std::to_string(block) +
                                                      ", where no memo begins");
            }
        }
    }

    static void check_tag(Table& table, Tag& tag, const Tally& expected) {
        Tally found;
        tag.tree.check([&found](const Entry& entry) { found.add(entry); });
        const auto count = [](auto number, const char* what) {
            return std::to_string(number) + " " + what + (number == 1 ? "" : "s");
        };
        if (found != expected)
            damaged(table.index()->file(), "its keys are not those of the rows (" +
                                               count(found.entries, "key") + " for " +
                                               count(expected.entries, "row") + ")");
    }
};

} // namespace

Cure cure_for(const Error& error) {
    if (dynamic_cast<const WrittenByNewer*>(&error))
        return Cure::newer_program;
    if (dynamic_cast<const SavesRunOut*>(&error))
        return Cure::stamp_afresh;
    // A missing index is built anew as a damaged one is; a missing table or memo file only the backup has.
    std::string file;
    if (const auto* damage = dynamic_cast<const Damaged*>(&error))
        file = damage->file();
    else if (const auto* fault = dynamic_cast<const FileFault*>(&error);
             fault && fault->reason() == std::errc::no_such_file_or_directory)
        file = fault->file();
    // The journal names its own cure only when it holds a save that must not be done here.
    if (const auto* damage = dynamic_cast<const Damaged*>(&error);
        damage && damage->names_cure() && lower_name(file).ends_with(".jnl"))
        return Cure::set_aside;
    if (const auto* damage = dynamic_cast<const Damaged*>(&error);
        damage && damage->mend() == Damaged::Mend::repair)
        return Cure::take_as_it_is;
    return lower_name(file).ends_with(".cdx") ? Cure::rebuild_tags : Cure::backup;
}

std::optional<std::string> set_aside_journal(Database& database) {
    return Session::of(database).folder.set_aside_refused_batch();
}

std::vector<std::string> verify(Database& database, std::string_view table) {
    std::vector<std::string> texts;
    for (Fault& fault : find_faults(database, table))
        texts.push_back(std::move(fault.text));
    return texts;
}

std::vector<Fault> find_faults(Database& database, std::string_view table) {
    Session& session = Session::of(database);
    const TableName name(table);
    const Folder::Hold hold(session.folder, Intent::read);
    Verifier verifier;
    verifier.attempt("", [&] {
        // What counts is the files, not what this user has cached of them.
        std::shared_ptr<Table> opened = session.find_open(name);
        if (opened)
            opened->forget();
        else
            opened = open_table(session.folder, name, {.writing = false, .checking = true});
        session.apply_read_checks(*opened);
        opened->catch_up();
        // A file out of step with the others makes each further fault a consequence of it; each such file
        // is named.
        const std::vector<Damaged> discords = opened->discords();
        for (const Damaged& discord : discords)
            verifier.add(discord.what(), cure_for(discord));
        if (opened->moment().at_last_save())
            verifier.add(opened->out_of_saves().what(), Cure::stamp_afresh);
        if (discords.empty())
            verifier.check(*opened);
    });
    return verifier.faults;
}

} // namespace ksw::tables
