// Whether a table's index and memo file were last written by the saves that its header records. A file put
// back from another moment, taken from another folder, or left by a program that knows nothing of the
// stamps disagrees, and is named with what mends it before a list is read through it or a save written
// beside it.
#include "platform/tables/storage/table.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/storage/row_reader.h"

namespace ksw::tables {
namespace {

std::string name_of(const File& file) {
    return utf8(file.path().filename());
}

std::string count_rows(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " row" : " rows");
}

Damaged fault(const File& file, const std::string& text, Damaged::Mend mend = Damaged::Mend::named) {
    return Damaged(utf8(file.path()), utf8(file.path()) + " is damaged: " + text, mend);
}

} // namespace

SavesRunOut saves_run_out(const std::filesystem::path& table, const std::filesystem::path& folder) {
    return {
        utf8(table),
        utf8(table) + " counts " + std::to_string(TableMoment::last_save) +
            " saves, the most that its header holds, and takes no further change. To go on with it, run " +
            setup_command("repair", folder) + ", which stamps it afresh with its index and memo file.",
        true};
}

/// Counted or not: rows past the count, which `take_back_rows` counts, may be known to the index already.
std::uint64_t Table::rows_held() const {
    const std::uint64_t size = file_->size();
    const std::uint64_t start = layout().row_offset(1);
    return size > start ? (size - start) / layout().row_length() : 0;
}

void Table::check_companions() {
    checked_latest_ = latest_known();
    const std::string folder = utf8(folder_.path());
    const std::string table = name_of(*file_);
    const std::string reindex =
        " To mend it, run " + setup_command("reindex", folder_.path()) + ", which rebuilds the indexes.";
    if (index_) {
        const IndexMoment& index = index_->moment();
        const Stamp expected = moment_.index();
        const std::string cdx = name_of(index_->file());
        if (index.stamp.mark != expected.mark && stamp_unknown_beside(index.stamp.mark, cdx))
            index_discord_ = stamp_unknown_beside(index.stamp.mark, cdx);
        else if (index.stamp.mark != expected.mark && companions_agree_without_table())
            // Rebuilding the index would make it the stranger's: the table is the file to put back.
            index_discord_ = fault(*file_, "its stamp is not that of its index " + cdx +
                                               " and its memo file " + name_of(memos_->file()) +
                                               ", which agree with each other, as a table of another folder, "
                                               "or a damaged header, would be. Put back " +
                                               table + " from the backup of " + folder + ".");
        else if (index.stamp.mark != expected.mark)
            index_discord_ =
                fault(index_->file(), "it was not made for " + table +
                                          ": it belongs to another table or another folder, or another "
                                          "program made it, so its lists would not be those of the rows." +
                                          reindex);
        else if (index.stamp.save < expected.save)
            index_discord_ =
                fault(index_->file(), "it is older than " + table +
                                          ", which has been saved since the index was last brought up to "
                                          "date, as a copy put back from an older moment would be; its "
                                          "lists would leave out rows." +
                                          reindex);
        else if (index.stamp.save > expected.save)
            index_discord_ = fault(
                *file_,
                "it is older than its index " + cdx +
                    ", which holds saves that the table does not, as a copy put back from an "
                    "older moment would be. Put back " +
                    table + " and " + cdx + " together, from one copy of the backup of " + folder +
                    "; to go on with the table as it is, run " + setup_command("repair", folder_.path()) +
                    ", which takes it as it is and rebuilds its index.",
                Damaged::Mend::repair);
        else if (const std::uint64_t held = rows_held(); index.stamp.save != 0 && index.rows > held)
            index_discord_ =
                fault(index_->file(), "it claims to know " + count_rows(index.rows) + " of " + table +
                                          ", which holds only " + count_rows(held) +
                                          ": it was not made for the rows as they are, so its lists would "
                                          "not be those of the rows." +
                                          reindex);
        else if (index.stamp.save != 0 && rows_ > index.rows)
            index_discord_ =
                fault(index_->file(), "it knows " + count_rows(index.rows) + " of " + table +
                                          ", which holds " + count_rows(static_cast<std::uint64_t>(rows_)) +
                                          ": another program has added rows without bringing the index up "
                                          "to date, so its lists would leave them out." +
                                          reindex);
    }
    // A table put back from an older copy shows against the journal's record, though its companions agree.
    // The index's words say it more closely, when it tells the same.
    if (const auto latest =
            moment_.stamped() && !index_discord_ ? folder_.latest_save(moment_.mark) : std::nullopt;
        latest && *latest > moment_.save)
        stale_ = fault(*file_,
                       "it is older than the folder's journal records: the saves made to it since are not "
                       "in it, as a copy put back from an older moment would be. Put back the newest " +
                           table + ", with its index and memo file, from the backup of " + folder +
                           "; if the whole folder was put back on purpose, put back its tables.jnl with it, "
                           "or run " +
                           setup_command("repair", folder_.path()) + ", which takes the tables as they are.",
                       Damaged::Mend::repair);
    if (memos_)
        check_memos();
}

/// For a companion whose mark is not the table's: which of the two is at fault, where the journal's record of
/// the folder's saves can tell. A companion whose mark it records, beside a table whose mark it does not, or
/// a mark with no save, which no stamp writes, tells of damage to the table's own header, as a flipped byte
/// of its stamp: putting back the companion would mend nothing. Where the record knows neither, the two are
/// put back together. Nothing where the record knows the table's mark, and the companion is the stranger.
std::optional<Damaged> Table::stamp_unknown_beside(std::uint32_t companion_mark,
                                                   const std::string& companion) {
    if (!moment_.stamped() || (moment_.save != 0 && folder_.latest_save(moment_.mark)))
        return std::nullopt;
    const std::string table = name_of(*file_);
    const std::string folder = utf8(folder_.path());
    if (moment_.save == 0 || (companion_mark != 0 && folder_.latest_save(companion_mark)))
        return fault(*file_,
                     "its stamp is not one that a save of this folder wrote, though that of " + companion +
                         " is, as a damaged header would be. Put back " + table + " from the backup of " +
                         folder + ".",
                     Damaged::Mend::named);
    return std::nullopt;
}

/// An index and a memo file of one mark, which the table does not carry and the journal's record does not
/// know: the two were written together, and the table is the one out of step.
bool Table::companions_agree_without_table() const {
    if (!index_ || !memos_ || !moment_.stamped() || folder_.latest_save(moment_.mark))
        return false;
    const std::uint32_t mark = index_->moment().stamp.mark;
    return mark != 0 && mark != moment_.mark && memos_->stamp().mark == mark;
}

void Table::check_memos() {
    const std::string folder = utf8(folder_.path());
    const std::string table = name_of(*file_);
    const std::string repair = setup_command("repair", folder_.path());
    const Stamp stamp = memos_->stamp();
    const MemoOrigin& origin = memos_->origin();
    const Stamp expected = moment_.memos();
    const std::string fpt = name_of(memos_->file());
    const std::string until = " It takes no new memo, and " + table + " no change, until the " + fpt +
                              " that goes with " + table + " is put back from the backup of " + folder + ".";
    const auto rows_that = [](std::size_t count) {
        return std::to_string(count) + (count == 1 ? " text" : " texts");
    };
    // The memo file carries the table's own mark, while the table's record of it is gone: that is the
    // table's header, and putting back the memo file would mend nothing.
    if (expected.mark == 0 && moment_.stamped() && stamp.mark == moment_.mark && stamp.save != 0 &&
        folder_.latest_save(moment_.mark)) {
        discord_ = fault(*file_, "its header no longer records the save that last wrote its memo file " +
                                     fpt + ", though " + fpt + " carries the mark of " + table +
                                     ", as a damaged header would be. It takes no change until " + table +
                                     " is put back from the backup of " + folder + ".");
        return;
    }
    if (stamp.mark != expected.mark) {
        foreign_memos_ = true;
        // A program that knows nothing of the stamps writes the memo file anew when it adds or drops a field
        // or packs, and keeps the table's header bytes: the stamp of the table then stays, the memo file's
        // goes. Its texts are the rows' own if one begins wherever a row points.
        if (stamp == Stamp{} && moment_.stamped()) {
            if (const MemoReach reach = reach_of(*this, *memos_); !reach.stray && reach.lost.empty()) {
                discord_ =
                    fault(memos_->file(),
                          "another program has written it anew with " + table +
                              ", as one that adds or drops a field, or packs the table, does; a text of "
                              "it begins wherever a row of " +
                              table + " points. No row shows its texts, and " + table +
                              " takes no change, until " + repair + " takes the two as they are.",
                          Damaged::Mend::repair);
                return;
            }
        }
        if (index_discord_ && index_discord_->file() == utf8(file_->path()) &&
            companions_agree_without_table()) {
            discord_ = *index_discord_;
            return;
        }
        if (const auto damaged = stamp_unknown_beside(stamp.mark, fpt)) {
            // In the index's words, where it has named the table already, so that it is named once.
            discord_ =
                index_discord_ && index_discord_->file() == damaged->file() ? *index_discord_ : *damaged;
            return;
        }
        if (!folder_.latest_save(moment_.mark))
            // Nothing tells which of the two is the stranger, so only the two together from one copy mend.
            discord_ = fault(memos_->file(), "it was not written for " + table +
                                                 ": it belongs to another table or another folder, or the "
                                                 "stamp of " +
                                                 table +
                                                 " is damaged, so no row shows its texts. It takes "
                                                 "no new memo, and " +
                                                 table + " no change, until " + table + " and " + fpt +
                                                 " are put back together, from one copy of the backup of " +
                                                 folder + ".");
        else
            discord_ = fault(memos_->file(), "it was not written for " + table +
                                                 ": it belongs to another table or another folder, so no row "
                                                 "shows its texts." +
                                                 until);
    } else if (origin.fields != 0 && origin.fields != fields_print(layout())) {
        foreign_memos_ = true;
        // A program that renames a field changes only the table's header, and leaves its memo file as it
        // was: then the texts are still where the rows point.
        if (stamp == expected) {
            if (const MemoReach reach = reach_of(*this, *memos_); !reach.stray && reach.lost.empty()) {
                discord_ =
                    fault(*file_,
                          "another program has changed its fields (as one that renames a field does) since " +
                              fpt + " was written with them; a text of " + fpt +
                              " begins wherever a row points. No row shows its texts, and " + table +
                              " takes no change, until " + repair + " takes the two as they are.",
                          Damaged::Mend::repair);
                return;
            }
        }
        discord_ =
            fault(memos_->file(),
                  "it was written for " + table + " before another program changed the fields of " + table +
                      " and wrote a new memo file with them, so its texts are not where the "
                      "rows point, and no row shows them. It takes no new memo, and " +
                      table + " no change, until the " + fpt +
                      " that the other program wrote is put "
                      "back, or " +
                      table + " and " + fpt + " together from one copy of the backup of " + folder + ".");
    } else if (stamp.save < expected.save) {
        const MemoReach reach = reach_of(*this, *memos_);
        if (reach.stray)
            discord_ =
                fault(memos_->file(), "it is older than " + table +
                                          ", as a copy put back from an older moment would be, and rows "
                                          "point to memos that it does not hold." +
                                          until);
        else
            discord_ = fault(
                memos_->file(),
                "it is older than " + table + ", as a copy put back from an older moment would be" +
                    (reach.lost.empty() ? ", though it holds every text that the rows point to."
                                        : ": it does not hold " + rows_that(reach.lost.size()) +
                                              " that rows of " + table + " point to.") +
                    until + " If no newer " + fpt + " is left, run " + repair + ", which takes it as it is" +
                    (reach.lost.empty() ? "." : " and empties the texts that it does not hold, naming each."),
                Damaged::Mend::repair);
    } else if (stamp.save > expected.save) {
        // Texts are only ever added to a memo file until it is written anew, so one begun no later than the
        // table's record of it holds every text that the rows point to.
        const std::string both =
            " Put back " + table + " and " + fpt + " together, from one copy of the backup of " + folder;
        if (origin.known() && origin.begun <= expected.save)
            discord_ = fault(*file_,
                             "it is older than its memo file " + fpt +
                                 ", as a copy put back from an older moment would be; texts have only been "
                                 "added to the memo file since, so it holds every text that the rows point "
                                 "to. It takes no change until then." +
                                 both + "; to go on with the two as they are, run " + repair +
                                 ", which takes them as they are.",
                             Damaged::Mend::repair);
        else
            discord_ = fault(*file_, "it is older than its memo file " + fpt +
                                         ", as a copy put back from an older moment would be, and the memo "
                                         "file may have been written anew since, as a pack does, so only the "
                                         "backup mends it. It takes no change until then." +
                                         both + ".");
    }
}

std::vector<Damaged> Table::discords() const {
    std::vector<Damaged> found;
    for (const std::optional<Damaged>* discord : {&rewritten_, &index_discord_, &stale_, &discord_}) {
        if (*discord && (found.empty() || found.front().what() != std::string_view((*discord)->what())))
            found.push_back(**discord);
    }
    return found;
}

MemoReach reach_of(Table& table, const MemoFile& memos) {
    MemoReach reach;
    std::vector<bool> starts;
    try {
        starts = memos.memo_starts();
    } catch (const Damaged&) {
        reach.stray = true;
        return reach;
    }
    const Layout& layout = table.layout();
    RowReader reader(table);
    for (RecordNumber record = 1; record <= table.rows(); ++record) {
        const std::string_view row = reader.read(record);
        for (std::size_t field = 0; field < layout.field_count(); ++field) {
            if (layout.field(field).type != FieldType::memo)
                continue;
            const std::uint32_t block = memo_block(layout.bytes_of(row, field));
            if (block >= starts.size())
                reach.lost.emplace_back(record, field);
            else if (block != 0 && !starts[block])
                reach.stray = true;
        }
    }
    return reach;
}

} // namespace ksw::tables
