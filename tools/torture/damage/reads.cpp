// Reading a table row by row, in each tag's order and through its keys.
#include "torture/damage/reads.h"

#include <algorithm>
#include <functional>

namespace ksw::tools {
namespace {

using tables::Cursor;

/// Enough to see a longer list, and to stop a walk that goes round in a circle.
constexpr tables::RecordNumber spare_entries = 16;

// The caller places the cursor first. An empty order or range gives an empty text, and the walk
// stops at the first entry beyond `most`.
std::string walk(Cursor& cursor, tables::RecordNumber most) {
    std::string records;
    for (tables::RecordNumber count = 0; cursor.has_row(); cursor.next()) {
        if (++count > most)
            return records + " and more";
        records += std::to_string(cursor.record_number()) + ' ';
    }
    return records;
}

// Texts stand in quotes, so an empty one is told from a blank value. Months and days are not
// padded: 1999-1-5.
std::string value_text(const tables::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return '"' + *text + '"';
    if (const auto* number = std::get_if<tables::Decimal>(&value))
        return number->to_string();
    if (const auto* day = std::get_if<tables::Day>(&value))
        return std::to_string(static_cast<int>(day->year())) + '-' +
               std::to_string(static_cast<unsigned>(day->month())) + '-' +
               std::to_string(static_cast<unsigned>(day->day()));
    if (const auto* logical = std::get_if<bool>(&value))
        return *logical ? "T" : "F";
    return "blank";
}

void read_all(Cursor& cursor, const ReadPlan& plan, TableReads& reads) {
    // Every read is caught by itself, so that one error is noted under its name and the reads
    // after it still run.
    const auto attempt = [&reads](const std::string& name, const std::function<std::string()>& read) {
        try {
            reads[name] = {false, read()};
        } catch (const tables::Error& error) {
            reads[name] = {true, error.what(), tables::cure_for(error)};
        }
    };
    attempt("rows", [&] { return std::to_string(cursor.stored_rows()); });
    for (tables::RecordNumber record = 1; record <= plan.rows; ++record)
        attempt(row_read(record),
                [&] { return cursor.go(record) ? as_text(cursor, plan.added_field) : std::string("none"); });
    // For a plan of 40 rows a walk may list 56 entries; the 57th ends it with "and more".
    const tables::RecordNumber most = plan.rows + spare_entries;
    for (const std::string& tag : plan.orders) {
        attempt("order " + tag, [&] {
            cursor.set_order(tag);
            cursor.first();
            return walk(cursor, most);
        });
    }
    // The seeks come after the walks of whole orders, because they narrow the shared cursor to a
    // range that nothing here takes off again.
    for (const Seek& seek : plan.seeks) {
        attempt("seek " + seek.tag + ' ' + seek.key, [&] {
            cursor.set_order(seek.tag);
            cursor.set_range({seek.key, seek.key});
            cursor.first();
            return walk(cursor, most);
        });
    }
}

} // namespace

std::string as_text(const tables::Row& row, std::string_view leaving_out) {
    std::string text;
    for (const tables::FieldSpec& field : row.structure().fields()) {
        if (field.name != leaving_out)
            text += value_text(row.value(field.name)) + ' ';
    }
    return text;
}

std::map<std::string, std::string> field_texts(const tables::Row& row, std::string_view leaving_out) {
    std::map<std::string, std::string> texts;
    for (const tables::FieldSpec& field : row.structure().fields()) {
        if (field.name != leaving_out)
            texts[field.name] = value_text(row.value(field.name));
    }
    return texts;
}

std::string difference(const std::string& found, const std::string& wanted) {
    constexpr std::size_t before = 24, length = 64;
    // The comparison stops at the end of the shorter text, so when one begins with the other, the
    // place shown is where the shorter ends.
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(found.begin(), found.end(), wanted.begin(), wanted.end()).first - found.begin());
    // A first difference at 30 shows both texts from 6 on, 64 characters each; one within the
    // first 24 shows them from the start.
    const std::size_t from = at > before ? at - before : 0;
    const auto around = [&](const std::string& text) {
        return (from > 0 ? "..." : "") + text.substr(std::min(from, text.size()), length) +
               (text.size() > from + length ? "..." : "");
    };
    return around(found) + ", not " + around(wanted);
}

std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // A plain char may be signed, and bytes from 0x80 on would then be negative and give a
        // wrong index into the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte >= 0x7F)
            shown += std::string("\\x") + "0123456789ABCDEF"[byte >> 4] + "0123456789ABCDEF"[byte & 15];
        else
            shown += c;
    }
    return shown;
}

TableReads read_table(tables::Database& database, const std::string& table, const ReadPlan& plan) {
    TableReads reads;
    try {
        // The lock is held until all reads are done, so they belong to one state of the table. An
        // error from the lock or from opening leaves "open" as the sole entry, which a table that
        // opens never has.
        const auto reading = database.lock_for_reading();
        Cursor cursor = database.open(table);
        read_all(cursor, plan, reads);
    } catch (const tables::Error& error) {
        reads["open"] = {true, error.what(), tables::cure_for(error)};
    }
    return reads;
}

// Errors are not caught here, unlike in read_table, so a table that cannot be walked gives no
// plan.
ReadPlan full_plan(tables::Database& database, const std::string& table) {
    Cursor cursor = database.open(table);
    ReadPlan plan{.rows = cursor.stored_rows()};
    for (const tables::TagSpec& tag : cursor.tags()) {
        plan.orders.push_back(tag.name);
        cursor.set_order(tag.name);
        for (cursor.first(); cursor.has_row(); cursor.next()) {
            // Looking at the last seek is enough, as a tag's order brings equal keys together: A,
            // A, B gives two seeks. The tag is compared too, since one tag's last key may equal
            // the next tag's first.
            if (plan.seeks.empty() || plan.seeks.back().key != cursor.key() ||
                plan.seeks.back().tag != tag.name)
                plan.seeks.push_back({tag.name, cursor.key()});
        }
    }
    return plan;
}

} // namespace ksw::tools
