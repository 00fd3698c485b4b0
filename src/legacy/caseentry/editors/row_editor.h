// The frame of the two editors that show a client's doctors or defendants one row at a time.
#pragma once

#include "clientpages/page_parts.h"
#include "legacy/caseentry/older_screens.h"

namespace ksw {

/// How one editor differs from the other.
struct EditorVariant {
    QString name, title;
    std::string_view table;
    QString previous_caption;
    bool edit_before_add = false;
    /// The notice at either end of the client's rows.
    QString no_further_row;
    forms::Check confirm_delete;
};

/// Its boxes are bound to a copy of the shown row. Its edit state is its own, so the page below keeps both
/// its edit mode and its typing.
class RowEditor {
public:
    RowEditor(OlderScreens& older, EditorVariant variant);

    /// Copies a contact from the "ROLODEX TRANSFER WINDOW" into the row being edited.
    forms::Button rolodex_button(const QString& name, const QString& tip, const Contact& target);
    /// Starts on the row `first`, or without that on the client's first one.
    void run(const forms::Item& fields, RecordNumber first = 0);

private:
    forms::Item buttons();
    void show(RecordNumber record);
    void move(int by);
    void start_editing(bool adding);
    tables::Outcome store(tables::Cursor& stored) const;
    void save();
    void remove();

    OlderScreens& older_;
    EditorVariant variant_;
    tables::Cursor rows_;
    RowCopy copy_;
    RecordNumber shown_ = 0; ///< Stays while a row is being added, for Cancel.
    bool editing_ = false;
    forms::Screen screen_;
};

} // namespace ksw
