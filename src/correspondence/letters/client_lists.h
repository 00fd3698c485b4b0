// The lists in which the client of a letter, and the people that it names, are picked. They move the shared
// tables, which is where a layout reads them.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

/// The list under its title, taking what room there is.
forms::Item titled_list(const QString& title, forms::Grid list);

/// The rows of `child` whose `key` is what `parent` holds in that field; none while that is blank.
forms::Grid related_rows(tables::Cursor& child, const Row& parent, const Text& key,
                         std::vector<forms::GridColumn> columns);

/// Shows the current client's case number, and finds the client whose number begins with what is typed.
class CaseNumberBox {
public:
    explicit CaseNumberBox(App& app) : app_(app) {}

    /// After a search the focus goes to the item of that name.
    forms::Item box(forms::Form& form, const QString& client_list);

private:
    void search();

    App& app_;
    QString text_;
    RecordNumber shown_client_ = 0;
    bool typed_ = false;
    bool searched_ = false;
};

} // namespace ksw
