// The frame of the screens that show a table one row at a time: Prev, Next, Browse, Add, Edit, Delete, Exit.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

/// How one such screen differs from the others.
struct BrowserVariant {
    forms::Window window;
    std::string_view table;
    tables::View view{};
    /// Rows that it rejects are in the pick list, but the screen never shows them.
    tables::Filter may_show{};
    /// After the user has picked such a row.
    forms::Action on_refused_pick{};
    /// Next on the last row leaves the fields empty instead of staying there.
    bool next_leaves_last_row = false;
    /// Sets `editing` for as long as a row is being added or edited.
    bool greys_menu_while_editing = false;
    QString edit_caption = "Ed&it";

    forms::Window list_window{.name = "loc_dlog", .title = "Locate Record"};
    std::vector<forms::GridColumn> list_columns{};

    /// Fills in a row that is being added.
    std::function<void(Row&)> stamp{};
    /// Gets the row with its changes pending, just before Save stores them, and may refuse.
    std::function<bool(tables::Cursor&)> before_save{};
    /// Runs when Delete is pressed, before anything else.
    forms::Check may_delete{};
    forms::Check confirm_delete{};
    /// Gets the text of an error, in place of the usual message box.
    std::function<void(const QString&)> report_error{};
};

/// One line over OK and Cancel, which is the default. True for OK.
bool fox_alert(Desk& desk, const QString& question);
/// Deletes the current row at once, and goes on to the next one or else the last.
void delete_and_move_on(forms::Ui& ui, tables::Cursor& cursor);

/// The boxes of its screen are bound to a copy of the current row, and can be entered only while that is
/// being added or edited. It works through a cursor of its own, which starts on the first row.
class RecordBrowser {
public:
    RecordBrowser(App& app, BrowserVariant variant);

    forms::Screen& screen() { return screen_; }
    /// May be moved before the screen is shown, and by the action of a `browse_button`.
    tables::Cursor& cursor() { return cursor_; }
    /// The copy that the boxes show.
    Row& row() { return row_; }
    bool editing() const { return mode_ != Mode::viewing; }

    /// The frame's bar; `more` stands before Exit, and `after_exit` after it.
    forms::Item buttons(const forms::Items& more = {}, const forms::Items& after_exit = {});
    /// A button that is enabled like Prev and Next. The cursor's row is shown after its action.
    forms::Button browse_button(const QString& caption, const QString& hint, forms::Action action);
    /// Opens the pick list as soon as the screen is up.
    void start_in_pick_list();

    /// As `Screen::run` and `Screen::open`.
    void run(const forms::Item& content);
    void open(const forms::Item& content, std::shared_ptr<void> owner);

private:
    enum class Mode { viewing, adding, changing };

    void prepare();
    void on_activation(bool active);
    forms::Action step(forms::Action action);
    void show_row();
    void back_to_shown_row();
    void set_mode(Mode mode);
    bool has_row_or_tell();

    void previous();
    void next();
    void loc_dlog();
    void add();
    void edit();
    void save();
    void cancel();
    void remove();

    App& app_;
    BrowserVariant variant_;
    bool read_only_;
    tables::Cursor cursor_;
    Record row_;
    Mode mode_ = Mode::viewing;
    bool menu_was_greyed_ = false;
    /// What the buttons go by. It does not follow Next past the end, so that Prev can lead back.
    bool has_row_ = false;
    forms::Screen screen_;
};

} // namespace ksw
