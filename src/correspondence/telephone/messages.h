// Which telephone messages a user may see, and the selections that are printed.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

namespace ksw {

/// By person, then oldest first.
inline constexpr auto messages_by_person = "callwasfor";

/// A message is public, or private to the one user whose whole name it carries.
bool is_visible_to(const Row& message, const QString& user_name);
tables::Filter visible_to(const QString& user_name);

/// Goes to the first message of the cursor's view that is of that day and for exactly these initials.
/// The order must be `messages_by_person`.
bool seek_message_for(tables::Cursor& messages, const QString& initials, QDate day);

struct MessageCriteria {
    QDate from;
    QDate to;
    QString for_whom{}; ///< These two are beginnings, in any case.
    QString caller{};
};
bool matches(const Row& message, const MessageCriteria& criteria);

} // namespace ksw
