// Changes to the header of a table file such as another program, or a hand with a hex editor, might make.
#pragma once

#include "data/file_names.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/storage/journal.h"

#include <gtest/gtest.h>

namespace ksw {

/// Gives the field another type letter, leaving its width and the rows as they are.
inline void retype_field(const QString& table, const char* field, char letter) {
    QByteArray bytes = read_file(table);
    const qsizetype at = bytes.indexOf(QByteArray(field) + '\0');
    ASSERT_GT(at, 0) << field;
    bytes[at + 11] = letter;
    write_file(table, bytes);
}

/// Says that the rows begin further on than they do.
inline void lengthen_header(const QString& table, int bytes) {
    QByteArray file = read_file(table);
    const int length = (static_cast<quint8>(file[8]) | static_cast<quint8>(file[9]) << 8) + bytes;
    file[8] = static_cast<char>(length & 0xFF);
    file[9] = static_cast<char>(length >> 8);
    write_file(table, file);
}

/// Puts a copy of one file where another was.
inline void put_in_place_of(const QString& file, const QString& replaced) {
    QFile::remove(replaced);
    ASSERT_TRUE(QFile::copy(file, replaced)) << replaced.toStdString();
}

/// A journal as a desk leaves it that dies once it has synced its last save's steps: they stay in the journal
/// after a save, so only the header's length and checksum must say that they are unfinished.
inline QByteArray unfinished(const QByteArray& journal) {
    // The notice, the header, and the record of the latest saves come before the steps.
    constexpr std::size_t header = tables::JournalHeader::size;
    constexpr std::size_t body = header + tables::JournalHeader::size + tables::LatestSaves::size;
    std::string bytes = journal.toStdString();
    const std::uint64_t sum = tables::load_le(bytes, header + 8, 8);
    for (std::size_t length = 1; body + length <= bytes.size(); ++length) {
        if (tables::checksum(std::string_view(bytes).substr(body, length)) == sum) {
            tables::store_le(bytes, header, 8, length);
            return QByteArray::fromStdString(bytes);
        }
    }
    ADD_FAILURE() << "The journal holds no steps of a save.";
    return journal;
}

} // namespace ksw
