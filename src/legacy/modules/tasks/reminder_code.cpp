// Reading, writing and applying reminder codes.
#include "legacy/modules/tasks/reminder_code.h"

#include "data/file_names.h"
#include "data/named_values.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/notes.h"

namespace ksw {
namespace {

// Keeps a reminder code as a `.rem` file of named values in one folder, and turns such a code into
// dated tasks. `read` and `write` share their key names, a field name with the place 1 to 4 after
// it, so the two must change together. `start_date_kinds` links the rest: `read` refuses a start
// that is not in it, and `tasks` picks the date by the position of `mtickstart` in it. The two
// functions about names work on the text alone and open no file.
QString file_of(const QString& code) {
    return code.trimmed() + ".rem";
}

} // namespace

// The order must match `dates` in `ReminderCode::tasks`, which is looked up by the same index. The
// first entry is also the start of a new code.
QStringList start_date_kinds() {
    return {"Today's Date", "Interview Date", "Accident Date", "Statute Date", "Filed Suit"};
}

std::optional<ReminderCode> ReminderCode::read(const QDir& folder, const QString& code) {
    const std::optional<QString> path = find_in_folder(folder, file_of(code));
    if (!path)
        return std::nullopt;
    const NamedValues values = NamedValues::read({*path, folder.absolutePath()});
    // The name of the file is the code: a copied file must not send the next Save to the one it came from.
    ReminderCode found{code.trimmed(), values.text("mtickstart").trimmed()};
    if (!start_date_kinds().contains(found.mtickstart))
        throw_file_error(*path, "its starting date is not one of the list");
    int number = 0;
    for (Activity& activity : found.activities) {
        const QString place = QString::number(++number);
        activity = {values.number("mticknum" + place, -99, 999),
                    values.text("mticknote" + place).left(notes::line.width)};
    }
    return found;
}

void ReminderCode::write(const QDir& folder) const {
    NamedValues values;
    values.set_text("mtickcode", mtickcode.trimmed()).set_text("mtickstart", mtickstart);
    int number = 0;
    for (const Activity& activity : activities) {
        const QString place = QString::number(++number);
        values.set_number("mticknum" + place, activity.mticknum)
            .set_text("mticknote" + place, activity.mticknote);
    }
    values.write(path_in_folder(folder, file_of(mtickcode)));
}

std::vector<NewTask> ReminderCode::tasks(const CaseRows& rows, QDate today) const {
    const QList<QDate> dates{today, rows.client[auto_::dateofinte], rows.client[auto_::accdate],
                             rows.client[auto_::statute], rows.continuation[auto2::suit_date]};
    // "Accident Date" has index 2 and so picks `accdate`. A kind outside the list has index -1,
    // for which `value` gives an invalid date.
    const QDate start = dates.value(start_date_kinds().indexOf(mtickstart));
    std::vector<NewTask> due;
    for (const Activity& activity : activities) {
        // A blank note makes no task, so a code may use fewer than four activities. With 7 days, a
        // start on 28 January gives 4 February.
        if (start.isValid() && !activity.mticknote.trimmed().isEmpty())
            due.push_back(
                {.due = start.addDays(activity.mticknum), .line = activity.mticknote, .carrytask = true});
    }
    return due;
}

bool is_reminder_code(const QString& code) {
    const QString name = code.trimmed();
    return !name.isEmpty() && !name.contains(' ') && safe_file_name(name) == name;
}

QString reminder_code_of(const QString& path) {
    // Twelve characters hold eight of a name and `.rem`: `data\demand30.rem` gives "demand30".
    const QString name = QString(path).replace('\\', '/').section('/', -1).left(12);
    return name.contains('.') ? name.section('.', 0, -2) : name;
}

} // namespace ksw
