// Whether a table's index and memo file were last written by the saves that its header records. A file put
// back from another moment, taken from another folder, or left by a program that knows nothing of the
// stamps disagrees, and is named with what mends it before a list is read through it or a save written
// beside it.
#include "platform/tables/storage/table.h"

#include "platform/tables/format/file_access.h"

namespace ksw::tables {
namespace {

std::string name_of(const File& file) {
    return utf8(file.path().filename());
}

std::string count_rows(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " row" : " rows");
}

Damaged fault(const File& file, const std::string& text) {
    return Damaged(utf8(file.path()), utf8(file.path()) + " is damaged: " + text, true);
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
    const std::string folder = utf8(folder_.path());
    const std::string table = name_of(*file_);
    const std::string reindex =
        " To mend it, run " + setup_command("reindex", folder_.path()) + ", which rebuilds the indexes.";
    if (index_) {
        const IndexMoment& index = index_->moment();
        const Stamp expected = moment_.index();
        const std::string cdx = name_of(index_->file());
        if (index.stamp.mark != expected.mark)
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
            index_discord_ =
                fault(*file_, "it is older than its index " + cdx +
                                  ", which holds saves that the table does not, as a copy put back from an "
                                  "older moment would be. Put back " +
                                  table + " and " + cdx + " together, from one copy of the backup of " +
                                  folder + "; to go on with the table as it is, run " +
                                  setup_command("repair", folder_.path()) +
                                  ", which takes it as it is and rebuilds its index.");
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
        throw fault(*file_,
                    "it is older than the folder's journal records: the saves made to it since are not "
                    "in it, as a copy put back from an older moment would be. Put back the newest " +
                        table + ", with its index and memo file, from the backup of " + folder +
                        "; if the whole folder was put back on purpose, put back its tables.jnl with it, "
                        "or run " +
                        setup_command("repair", folder_.path()) + ", which takes the tables as they are.");
    if (memos_) {
        const Stamp stamp = memos_->stamp();
        const Stamp expected = moment_.memos();
        const std::string fpt = name_of(memos_->file());
        const std::string until = " It takes no new memo, and " + table + " no change, until the " + fpt +
                                  " that goes with " + table + " is put back from the backup of " + folder +
                                  ".";
        if (stamp.mark != expected.mark) {
            discord_ = fault(memos_->file(), "it was not written for " + table +
                                                 ": it belongs to another table or another folder, so no row "
                                                 "shows its texts." +
                                                 until);
            foreign_memos_ = true;
        } else if (stamp.save < expected.save)
            discord_ =
                fault(memos_->file(), "it is older than " + table +
                                          ", as a copy put back from an older moment would be, and rows "
                                          "may point to memos that it does not hold." +
                                          until);
        else if (stamp.save > expected.save)
            discord_ = fault(*file_, "it is older than its memo file " + fpt +
                                         ", as a copy put back from an older moment would be. It takes no "
                                         "change until " +
                                         table + " and " + fpt +
                                         " are put back together, from one copy of the "
                                         "backup of " +
                                         folder + ".");
    }
}

} // namespace ksw::tables
