// The Full Day Detail View of a task screen: the schedule of the current task's day, its filter and its
// printout.
#pragma once

#include "calendar/task_screen/task_list.h"
#include "calendar/tasks/day_schedule.h"

namespace ksw {

struct App;

class FullDayView {
public:
    /// `selected_day` is the calendar's.
    FullDayView(App& app, TaskList& tasks, const QDate& selected_day)
        : app_(app), tasks_(tasks), selected_day_(selected_day) {}

    bool is_shown() const { return shown_; }
    /// Leaves the list on the first task of the day.
    void build();

    forms::Item show_button(forms::Condition enabled);
    forms::Item schedule_panel();
    forms::Item filter_panel(const QStringList& persons);

private:
    void choose_person(const QString& person);
    void print();

    App& app_;
    TaskList& tasks_;
    const QDate& selected_day_;
    bool shown_ = false;
    QString listed_person_;
    QString filter_ = everyone;
    QString schedule_;
    QDate day_; ///< Of the schedule; the list may have moved on since.
};

/// For two seconds.
void notice_no_tasks(App& app);

} // namespace ksw
