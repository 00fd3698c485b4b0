// Using a damaged folder as a desk would, and comparing every read with the undamaged folder.
#include "torture/damage/round.h"

#include "data/file_names.h"
#include "data/reindex.h"
#include "data/repair.h"
#include "torture/damage/commit_check.h"
#include "torture/damage/cure_check.h"
#include "torture/damage/other_program.h"

#include <deque>
#include <optional>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t seeks_per_other_table = 8;
/// A desk that stays open looks at its files at every read, as it does at its first read after a pause.
constexpr std::chrono::milliseconds look_at_every_read{0};

void copy_folder(const Pristine& pristine, const fs::path& work) {
    for (const MappedFile& file : pristine.map.files()) {
        fs::create_directories((work / file.name).parent_path());
        fs::copy_file(pristine.folder / file.name, work / file.name);
    }
}

FolderFault first_line(const QList<FolderFault>& faults) {
    return faults.isEmpty() ? FolderFault{{}, tables::Cure::backup} : faults.front();
}

class Round {
public:
    Round(const Pristine& pristine, const Damage& damage, fs::path folder, bool read_checks,
          std::mt19937& random)
        : pristine_(pristine), damage_(damage), folder_(std::move(folder)), read_checks_(read_checks),
          random_(random),
          commit_(pristine, damage.file.kind == FileKind::journal ? std::string("auto") : damage.file.table,
                  damage.in_data, damage.added_field()) {}

    RoundResult run() {
        copy_folder(pristine_, folder_);
        if (damage_.needs_colleague()) {
            // The colleague has read the table under the write lock, as a desk does that takes the next key.
            tables::Database colleague(folder_);
            const auto writing = colleague.lock_for_writing();
            tables::Cursor theirs = colleague.open(commit_.table());
            theirs.last();
            make_damage(damage_, folder_);
            use_folder();
            commit_.commit_colleague(theirs);
        } else if (damage_.under_open_desk()) {
            commit_under_desk();
        } else if (damage_.kind == DamageKind::restored_whole) {
            restore_under_desks();
        } else {
            if (damage_.kind == DamageKind::field_renamed)
                take_a_field();
            make_damage(damage_, folder_);
            use_folder();
        }
        {
            // A fresh user reads every row and verifies the folder.
            tables::Database judge(folder_);
            for (const std::string& table : pristine_.map.tables())
                after_[table] = read_table(
                    judge, table, {.rows = commit_.rows_to_read(table), .added_field = added_to(table)});
            verify_after_ = verify_all_tables(judge);
            if (damage_.kind == DamageKind::restored_whole)
                foreign_ = foreign_text(pristine_, damage_, judge, commit_);
        }
        RoundResult result = verdict();
        if (result.verdict == Verdict::named)
            cure(result);
        return result;
    }

private:
    void use_folder() {
        tables::Database desk(folder_);
        desk.set_read_checks(read_checks_);
        look(desk);
        commit_.commit(desk, before_, random_);
    }

    /// Another program adds a field to the table, and repair takes the table and its memo file as they are;
    /// the same program then renames that field.
    void take_a_field() {
        add_field(folder_ / damage_.file.name, std::string(added_field_name));
        tables::Database desk(folder_);
        (void)repair_folder(desk);
    }

    /// Verifies the folder and reads it all, as a desk does.
    void look(tables::Database& desk) {
        verify_before_ = first_line(verify_all_tables(desk));
        for (const std::string& table : pristine_.map.tables())
            before_[table] = read_table(desk, table, plan_for(table));
    }

    /// The desk has read the table and holds a change to it when its files are put back, after a colleague's
    /// save where there is one, or when one of them is cut; another desk then looks at the folder, and the
    /// first desk commits.
    void commit_under_desk() {
        tables::Database desk(folder_);
        desk.set_read_checks(read_checks_);
        desk.set_look_interval(look_at_every_read);
        // Each desk keeps the table open all the while, as its window does.
        const tables::Cursor shown = desk.open(commit_.table());
        (void)read_table(desk, commit_.table(), plan_for(commit_.table()));
        std::optional<tables::Database> colleague;
        std::optional<tables::Cursor> colleague_shown;
        commit_.commit(desk, pristine_.reads, random_, [&] {
            if (damage_.kind == DamageKind::put_back_after_save) {
                colleague.emplace(folder_);
                colleague->set_read_checks(read_checks_);
                colleague->set_look_interval(look_at_every_read);
                colleague_shown.emplace(colleague->open(commit_.table()));
                commit_.commit_colleague_save(*colleague, random_);
            }
            make_damage(damage_, folder_, pristine_.folder);
            tables::Database other(folder_);
            other.set_read_checks(read_checks_);
            look(other);
        });
        put_right(desk);
        compare_desk(desk, "the desk that held a change");
        if (colleague)
            compare_desk(*colleague, "the colleague's desk");
    }

    /// Half the time the office then puts the right files back, as it put the others, and the desk that was
    /// refused saves again without a restart.
    void put_right(tables::Database& desk) {
        if (!damage_.can_be_put_right() || commit_.named().empty() || random_() % 2 != 0)
            return;
        Damage mended = damage_;
        for (const Version*& version : mended.put_back) {
            right_files_.push_back({version->name, version->kind, 0, false, false, false, true,
                                    pristine_.folder / version->name});
            version = &right_files_.back();
        }
        make_damage(mended, folder_);
        commit_.commit_again(desk);
    }

    /// Two desks have read the table when the folder is restored whole; one of them saves, the other reads
    /// the table again and saves too.
    void restore_under_desks() {
        const std::string& table = commit_.table();
        tables::Database first(folder_), second(folder_);
        first.set_read_checks(read_checks_);
        second.set_read_checks(read_checks_);
        first.set_look_interval(look_at_every_read);
        second.set_look_interval(look_at_every_read);
        const tables::Cursor first_shown = first.open(table), second_shown = second.open(table);
        (void)read_table(first, table, plan_for(table));
        (void)read_table(second, table, plan_for(table));
        make_damage(damage_, folder_);
        commit_.commit(second, pristine_.reads, random_);
        compare_desk(first, "a desk open through the restore, after a colleague's save,");
        commit_.commit(first, pristine_.reads, random_);
        compare_desk(first, "a desk open through the restore, after its own save,");
        compare_desk(second, "the colleague's desk, open through the restore,");
    }

    /// A desk that stays open must read the table as the folder now holds it, as a desk opened now reads it:
    /// a row that it shows otherwise, without an error, shows a text that is not the row's own.
    void compare_desk(tables::Database& desk, const std::string& who) {
        if (!desk_wrong_.empty())
            return;
        const std::string& table = commit_.table();
        const ReadPlan plan{.rows = commit_.rows_to_read(table)};
        const TableReads seen = read_table(desk, table, plan);
        tables::Database fresh(folder_);
        fresh.set_read_checks(read_checks_);
        const TableReads held = read_table(fresh, table, plan);
        for (const auto& [name, read] : seen) {
            const auto found = held.find(name);
            if (read.raised || found == held.end() || found->second.raised || read == found->second)
                continue;
            desk_wrong_ = who + " reads " + table + ' ' + name +
                          " otherwise than the folder holds it: " + difference(read.text, found->second.text);
            return;
        }
    }

    /// Runs the cure that the first message named and those that verify names, and reads the folder again.
    void cure(RoundResult& result) const {
        // The office goes by what verify says of the folder now, which orders the cures of all of its faults;
        // when it finds none, by the first message, unless the right files have been put back since.
        std::vector<Named> named;
        for (const FolderFault& fault : verify_after_)
            named.push_back({fault.text.toStdString(), fault.cure});
        if (named.empty() && right_files_.empty())
            named.push_back({named_, named_cure_});
        const Cured cured = follow_cures(pristine_, damage_, folder_, named, commit_);
        result.followed = true;
        result.cures = cured.run;
        result.mended = cured.failure.empty();
        if (!result.mended)
            result = {Verdict::worse,
                      "the cure did not mend: " + cured.failure + "; the first message: " + named_, true,
                      cured.run, false};
        // A field renamed by another program leaves every row and memo where it was: repair takes the table
        // as it is, and a backup would throw away every save since it was made.
        else if (damage_.kind == DamageKind::field_renamed &&
                 std::any_of(cured.run.begin(), cured.run.end(), [](const std::string& cure) {
                     return cure.find("backup") != std::string::npos;
                 }))
            result = {Verdict::worse,
                      "the cure put back a backup for a field that another program renamed, which repair "
                      "takes as it is: the first message: " +
                          named_,
                      true, cured.run, false};
    }

    std::string added_to(const std::string& table) const {
        return table == damage_.file.table ? damage_.added_field() : std::string();
    }

    ReadPlan plan_for(const std::string& table) {
        ReadPlan plan = pristine_.plans.at(table);
        plan.added_field = added_to(table);
        if (table == commit_.table() || plan.seeks.size() <= seeks_per_other_table)
            return plan;
        std::vector<Seek> some;
        std::sample(plan.seeks.begin(), plan.seeks.end(), std::back_inserter(some), seeks_per_other_table,
                    random_);
        plan.seeks = std::move(some);
        return plan;
    }

    /// Notes the first read that raised, and the first that gave another answer than the undamaged folder.
    void compare_reads() {
        for (const auto& [table, reads] : before_) {
            const TableReads& undamaged = pristine_.reads.at(table);
            for (const auto& [name, read] : reads) {
                if (read.raised) {
                    if (named_.empty()) {
                        named_ = table + ": " + read.text;
                        named_cure_ = read.cure;
                    }
                    continue;
                }
                if (read == undamaged.at(name))
                    continue;
                std::string& note = own_row(table, name) ? in_data_ : wrong_;
                if (note.empty())
                    note = table + ' ' + name + " reads " + difference(read.text, undamaged.at(name).text);
            }
        }
    }

    /// The damaged row's own data, or what another program wrote to a table in place: its rows and lists
    /// show that program's change, which no format without checksums can tell from a desk's own.
    bool own_row(const std::string& table, const std::string& read) const {
        if (written_outside() && table == damage_.file.table)
            return true;
        return damage_.in_data && damage_.in_data->table == table &&
               read == row_read(damage_.in_data->record);
    }

    bool written_outside() const {
        return damage_.kind == DamageKind::edited_outside || damage_.kind == DamageKind::deleted_outside ||
               (damage_.kind == DamageKind::added_outside &&
                !fs::exists(pristine_.folder / fs::path(damage_.file.table + ".cdx")));
    }

    /// The first read after the commits that raised, or that gave another answer than the undamaged folder,
    /// apart from the rows that they wrote and the damaged row's own data.
    std::pair<std::string, std::string> compare_after() const {
        static const Read no_row{false, "none"};
        std::string raised, wrong;
        for (const auto& [table, reads] : after_) {
            const TableReads& undamaged = pristine_.reads.at(table);
            for (const auto& [name, read] : reads) {
                if (name == "rows" || own_row(table, name) ||
                    (table == commit_.table() && commit_.wrote(name)))
                    continue;
                const auto found = undamaged.find(name);
                const Read& wanted = found == undamaged.end() ? no_row : found->second;
                if (read.raised && raised.empty())
                    raised = table + ": " + read.text;
                else if (!read.raised && read != wanted && wrong.empty())
                    wrong = table + ' ' + name + " reads " + difference(read.text, wanted.text);
            }
        }
        return {raised, wrong};
    }

    RoundResult verdict() {
        if (!desk_wrong_.empty())
            return {Verdict::worse, desk_wrong_};
        if (damage_.kind == DamageKind::restored_whole)
            return restored_verdict();
        compare_reads();
        if (const std::string destroyed = commit_.destroyed(before_, after_); !destroyed.empty())
            return {Verdict::worse, destroyed};
        if (const std::string lost = commit_.lost(before_, after_); !lost.empty())
            return {Verdict::silent, lost};
        // Whatever came between, a colleague's save that the files put back undid must be named.
        if (const std::string lost = commit_.colleague_lost(after_); !lost.empty() && verify_after_.isEmpty())
            return {Verdict::worse, "a colleague's save was lost and verify calls the folder sound: " + lost};
        if (!commit_.refused_again().empty())
            return {Verdict::worse,
                    "once the right files were put back, the desk that was refused still cannot "
                    "save: " +
                        commit_.refused_again() + "; its first refusal: " + commit_.named()};
        if (named_.empty() && !verify_before_.text.isEmpty()) {
            named_ = verify_before_.text.toStdString();
            named_cure_ = verify_before_.cure;
        }
        if (named_.empty()) {
            named_ = commit_.named();
            named_cure_ = commit_.named_cure();
        }
        const std::string verify_after =
            verify_after_.isEmpty() ? std::string() : verify_after_.front().text.toStdString();
        // Named before the commits, a damage that verify then calls sound has been made silent by them.
        if (const auto [raised, wrong] = compare_after();
            !named_.empty() && verify_after.empty() && raised.empty() && !wrong.empty())
            return {Verdict::worse, "after the commit verify calls the folder sound, but " + wrong +
                                        "; before it: " + named_};
        if (named_.empty() && !verify_after.empty()) {
            named_ = verify_after;
            named_cure_ = verify_after_.front().cure;
        }
        // An index is read at every seek and walk, so its damage must show there, whatever verify says.
        // A table's rows or a memo's text cannot all be checked at each read, and must be named by verify.
        // A file of another moment or folder reads otherwise than the undamaged folder: so it too must be
        // named, and is never only in the data. So must a row that another program added to a table with
        // tags, which no list would show; one that it changed or deleted in place, or added where no tag
        // can leave it out, reads as that program wrote it.
        if (!wrong_.empty() && (damage_.file.kind == FileKind::index || named_.empty()))
            return {Verdict::silent, wrong_};
        // Under a desk it is the desk's own commit that must name the files put back behind it.
        if (!named_.empty())
            return {Verdict::named,
                    damage_.under_open_desk() && !commit_.named().empty() && commit_.named() != named_
                        ? named_ + "; " + commit_.named()
                        : named_};
        if (!in_data_.empty())
            return {Verdict::in_data, in_data_};
        return {Verdict::harmless, {}};
    }

    /// A folder restored whole is sound as it stood then: nothing needs to name it, but every desk must read
    /// it as it is now, every commit that went through must read back, and every row show its own texts.
    RoundResult restored_verdict() {
        if (const std::string lost = commit_.lost(before_, after_); !lost.empty())
            return {Verdict::silent, lost};
        if (!foreign_.empty())
            return {Verdict::worse, "after the restore, " + foreign_};
        named_ = commit_.named();
        named_cure_ = commit_.named_cure();
        if (named_.empty() && !verify_after_.isEmpty()) {
            named_ = verify_after_.front().text.toStdString();
            named_cure_ = verify_after_.front().cure;
        }
        return {named_.empty() ? Verdict::harmless : Verdict::named, named_};
    }

    const Pristine& pristine_;
    const Damage& damage_;
    const fs::path folder_;
    const bool read_checks_;
    std::mt19937& random_;
    CommitCheck commit_;
    FolderReads before_, after_;
    /// The first fault that verify found before the commits, and all that it found after them.
    FolderFault verify_before_;
    QList<FolderFault> verify_after_;
    std::string named_, wrong_, in_data_;
    /// What an open desk showed otherwise than the folder holds; a row of the restored folder that shows a
    /// text that is not its own.
    std::string desk_wrong_, foreign_;
    std::optional<tables::Cure> named_cure_;
    /// The files as they stand in the undamaged folder, when they are put back under the desk.
    std::deque<Version> right_files_;
};

} // namespace

RoundResult try_damage(const Pristine& pristine, const Damage& damage, const fs::path& work, bool read_checks,
                       std::mt19937& random) {
    return Round(pristine, damage, work, read_checks, random).run();
}

} // namespace ksw::tools
