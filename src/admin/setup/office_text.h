// The few characters that the office's own name and address may hold.
#pragma once

#include <QString>

#include <optional>

namespace ksw {

inline std::optional<QChar> first_illegal_character(const QString& entry) {
    constexpr QStringView allowed =
        u"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 01234567890 -.@(),";
    for (const QChar character : entry) {
        if (!allowed.contains(character))
            return character;
    }
    return std::nullopt;
}

} // namespace ksw
