// What a user could read of a table, each read under a name of its own, so that two folders can be
// compared read by read.
#pragma once

#include "platform/tables/database.h"
#include "platform/tables/maintenance.h"

#include <map>

namespace ksw::tools {

/// The rows, order or count that a read gave, as text; or the engine's error.
struct Read {
    bool raised = false;
    std::string text;
    /// What mends the damage that the error reports.
    tables::Cure cure = tables::Cure::backup;

    bool operator==(const Read&) const = default;
};

/// Under "rows", "row 12", "order client_id" or "seek client_id SMITH".
using TableReads = std::map<std::string, Read>;

struct Seek {
    std::string tag;
    std::string key;
};

struct ReadPlan {
    /// Rows 1 to this are read by number, each with its memos.
    tables::RecordNumber rows = 0;
    /// These tags are walked from first to last.
    std::vector<std::string> orders;
    /// Each key is sought in its tag, and the rows whose keys begin with it walked.
    std::vector<Seek> seeks;
    /// A field that another program added, which the undamaged folder does not have: rows read without it.
    std::string added_field;
};

/// Never throws `tables::Error`: a read that raises one is noted as raised.
TableReads read_table(tables::Database& database, const std::string& table, const ReadPlan& plan);

/// Every row, every tag and every distinct key of every tag, for an undamaged table.
ReadPlan full_plan(tables::Database& database, const std::string& table);

/// A row as `read_table` writes it, memos included, without the field `leaving_out`.
std::string as_text(const tables::Row& row, std::string_view leaving_out = {});
/// Each field's value as `as_text` writes it, by field name.
std::map<std::string, std::string> field_texts(const tables::Row& row, std::string_view leaving_out = {});
/// "...3-4 \"Tobiah\" \"\"..., not ...3-4 \"Tobiah\" \"The release...": both around the first place where
/// they differ.
std::string difference(const std::string& found, const std::string& wanted);
/// Bytes outside printable ASCII as \xNN.
std::string printable(std::string_view text);
inline std::string row_read(tables::RecordNumber record) {
    return "row " + std::to_string(record);
}

} // namespace ksw::tools
