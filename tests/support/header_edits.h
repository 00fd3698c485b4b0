// Changes to the header of a table file such as another program, or a hand with a hex editor, might make.
#pragma once

#include "data/file_names.h"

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

} // namespace ksw
