// Controls that choose among things held in memory: a list, option buttons, a month calendar. The choice is
// a variable of the screen, counted from 1, with 0 for none.
#pragma once

#include "platform/forms/item.h"

#include <QDate>
#include <QStringList>

namespace ksw::forms {

struct ListColumn {
    QString caption;
    int characters = 30;
};

struct ListOptions {
    int* current;
    std::vector<ListColumn> columns;
    std::function<std::vector<QStringList>()> rows;
    int lines = 5;
    Action on_move, on_choose, on_space;
};

/// For short lists; a table's rows belong in a `Grid`. `rows` is asked at each refresh, so it should only
/// read what the screen holds.
class List : public Configured<List, ListOptions> {
public:
    List(int& current, std::vector<ListColumn> columns, std::function<std::vector<QStringList>()> rows);
    /// One column without a header, showing `entries` as they are at each moment.
    List(int& current, const QStringList& entries, int characters = 30);
    List(int& current, QStringList&& entries, int characters = 30) = delete;

    List& lines(int count) { return with(&ListOptions::lines, count); }
    List& on_move(Action handler) { return with(&ListOptions::on_move, std::move(handler)); }
    /// A double click or Enter.
    List& on_choose(Action handler) { return with(&ListOptions::on_choose, std::move(handler)); }
    /// The space bar on the current line.
    List& on_space(Action handler) { return with(&ListOptions::on_space, std::move(handler)); }
};

struct RadioOptions {
    int* current;
    QStringList captions;
    Action on_pick;
};

class Radio : public Configured<Radio, RadioOptions> {
public:
    Radio(int& current, QStringList captions);

    /// Also when the chosen button is chosen again.
    Radio& on_pick(Action handler) { return with(&RadioOptions::on_pick, std::move(handler)); }
};

struct CalendarOptions {
    QDate* day;
    Action on_move, on_choose;
};

class Calendar : public Configured<Calendar, CalendarOptions> {
public:
    explicit Calendar(QDate& day);

    /// A click on a day, or a key that moves to one.
    Calendar& on_move(Action handler) { return with(&CalendarOptions::on_move, std::move(handler)); }
    /// A double click or Enter.
    Calendar& on_choose(Action handler) { return with(&CalendarOptions::on_choose, std::move(handler)); }
};

} // namespace ksw::forms
