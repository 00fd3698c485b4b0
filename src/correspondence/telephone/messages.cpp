// Selecting telephone messages.
#include "correspondence/telephone/messages.h"

#include "data/schema/tele.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

namespace ksw {

// Decides which messages a user may see and which ones a printout selects, comparing names in
// their comparable form. The same visibility test serves the browser and the printouts through
// visible_to.
bool is_visible_to(const Row& message, const QString& user_name) {
    const QString owner = comparable(message[tele::keeprivate]);
    return owner.isEmpty() || owner == comparable(user_name);
}

// The filter keeps its own copy of the name, so it does not follow a later change of user.
tables::Filter visible_to(const QString& user_name) {
    return [user_name](const Row& message) { return is_visible_to(message, user_name); };
}

bool seek_message_for(tables::Cursor& messages, const QString& initials, QDate day) {
    return messages.seek(whole_key(tele::callwasfor, upper(initials)) + date_key(day).toStdString());
}

// Both end dates are included, and a from later than to matches nothing. A blank name or caller
// restricts nothing, because every text starts with the empty one.
bool matches(const Row& message, const MessageCriteria& criteria) {
    const QDate day = message[tele::call_date];
    return day >= criteria.from && day <= criteria.to &&
           comparable(message[tele::callwasfor]).startsWith(comparable(criteria.for_whom)) &&
           comparable(message[tele::caller]).startsWith(comparable(criteria.caller));
}

} // namespace ksw
