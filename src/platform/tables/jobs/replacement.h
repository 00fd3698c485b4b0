// New files for a table, built beside the old ones and then swapped in as one commit.
#pragma once

#include "platform/tables/cursors/session.h"

namespace ksw::tables {

class Replacement {
public:
    /// Keeps every other user from the table, which need not exist or be sound; throws `InUse` otherwise.
    Replacement(Database& database, std::string_view table);
    /// Removes the new files unless they were swapped in.
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    const TableName& name() const { return name_; }
    /// The moment that the job gives the table: the next save of the table it replaces, which the job sets
    /// once it knows which files it writes.
    const TableMoment& moment() const { return moment_; }
    void set_moment(const TableMoment& moment) { moment_ = moment; }
    /// The table as it is, for reading. It is closed by the swap.
    Table& open_old(bool with_index, bool checking = false);

    /// An empty file that will take the place of one of `name()`'s.
    File& create(const std::string& file_name);
    /// A file for the job's own use.
    File& scratch();
    void remove(const std::string& file_name);
    void patch(const std::string& file_name, Patch patch);
    void swap();

private:
    struct NewFile {
        std::string target;
        std::unique_ptr<File> file;
    };

    void claim();
    std::unique_ptr<File> open_aside(const std::string& file_name);
    void discard(std::unique_ptr<File> file) noexcept;
    void put_in_place_unseen();

    Folder& folder_;
    TableName name_;
    std::unique_ptr<File> claim_;
    std::unique_ptr<Table> old_;
    std::vector<NewFile> new_files_;
    std::unique_ptr<File> scratch_;
    Batch batch_;
    /// The table's moment before the job, when there was a table.
    std::optional<TableMoment> before_;
    TableMoment moment_;
};

} // namespace ksw::tables
