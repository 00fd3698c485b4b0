// Applying one tickler rule by hand from a task screen: pick it, choose its date, look at it, proceed.
#pragma once

#include "calendar/task_screen/task_list.h"

namespace ksw {

struct App;

class ManualTickler {
public:
    ManualTickler(App& app, TaskList& tasks);

    /// From the double click until Proceed or Cancel Operation; the rest of the screen is disabled meanwhile.
    bool is_under_way() const { return stage_ == Stage::asking || stage_ == Stage::reviewing; }

    forms::Item section();
    forms::Item picker();
    forms::Item review_panel(const QStringList& persons);

private:
    enum class Stage { unused, picking, asking, reviewing, finished };

    void start();
    /// Nothing when the user gave up, or was refused.
    std::optional<QDate> ask_for_base_date();
    void proceed();
    void finish();

    App& app_;
    TaskList& tasks_;
    tables::Cursor rules_;
    Stage stage_ = Stage::unused;
    Record rule_; ///< As it was at the double click, which is what the user reviews.
    QDate base_;
    QString person_;
};

} // namespace ksw
