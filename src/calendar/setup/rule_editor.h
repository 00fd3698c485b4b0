// The last page of the Ticklers Setup, on which the rules are edited.
#pragma once

#include "platform/fields/field.h"
#include "platform/forms/item.h"
#include "platform/tables/cursor.h"

namespace ksw {

struct App;

/// The code, the comments and the later slots are stored as they are entered. The first slot and the trigger
/// field, which decide whether a rule fires at all, wait for Save.
class RuleEditor {
public:
    explicit RuleEditor(App& app);

    forms::Item page(forms::Action exit);

private:
    void show_rule();
    void add();
    void remove();
    void save();
    forms::Item reminder_rows();

    App& app_;
    tables::Cursor rules_;
    tables::Cursor triggers_;
    int first_offset_ = 0;
    QString first_activity_;
    bool unsaved_ = false;
};

} // namespace ksw
