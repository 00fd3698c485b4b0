// Find Client: twelve ways to make another client current, and the switch to the archive.
#include "mainscreen/find/find_form.h"

#include "clientpages/case_page.h"
#include "data/schema/auto.h"
#include "data/schema/defends.h"
#include "mainscreen/find/finder.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/unsaved_figures.h"

namespace ksw {
namespace {

using namespace forms;

constexpr int caption_width = 160;

Label number(int method) {
    return subheading(QString::number(method) + '.');
}

// Builds the four pages, and keeps what is typed in members that the boxes are bound to. The
// searches themselves are in `finder`; each button reads the members when it is pressed and passes
// them on. The result of a search is the position of the shared `auto` cursor, while `run` returns
// only whether to switch data.
class FindForm {
public:
    explicit FindForm(App& app) : app_(app), screen_(app.ui, {"v_find_form", "Find Client", {660, 440}}) {}

    /// True when the user asked for the other data.
    bool run() {
        // The name must match the one given to the last-name box in `first_client_page`.
        screen_.on_open([this] { screen_.focus("last_name"); });
        screen_.run(content());
        return switch_data_;
    }

private:
    Item content() {
        const bool in_archive = app_.tables.using_closed_dir();
        // If the user declines to lose unsaved figures, `switch_data_` stays false and the screen
        // stays open, so a search is still possible. Nothing is switched here; `v_find_form` does
        // that once the form is gone.
        const auto ask_for_switch = [this] {
            switch_data_ = may_lose_unsaved_figures(app_);
            if (switch_data_)
                screen_.close();
        };
        return Column{Line{heading("There Are Several  Ways To Find ( choose one)"), spacer(),
                           button(in_archive ? "Switch Back To ACTIVE DATA" : "Switch To ARCHIVE DATA FILES",
                                  ask_for_switch)
                               .large()
                               .icon("archive")
                               .cancels()
                               .no_tab()},
                      Tabs(tab_, {{"Client Info 1", first_client_page()},
                                  {"Client Info 2", second_client_page()},
                                  {"By Witness", witness_page()},
                                  {"By Defendant", defendant_page()}})
                          .marker(chosen_tab_color)
                          .margin(10)
                          .stretch()};
    }

    /// Every search closes the screen, found or not.
    Item find_now(int method, Action search) {
        // `method` gives the button its name, such as "find_4" for the claim number, so the
        // numbers must differ between searches.
        return button("Find Now",
                      [this, search = std::move(search)] {
                          // The search comes first, so its messages and pick lists appear while
                          // this screen is still open.
                          search();
                          screen_.close();
                      })
            .named("find_" + QString::number(method));
    }

    // One row of a page: number, caption, entry and button. The same number is shown to the user
    // and goes into the button's name.
    Items method(int method, const QString& caption, const Item& entry, Action search) {
        return {number(method), sized(caption, caption_width), entry, spacer(),
                find_now(method, std::move(search))};
    }

    // The box is bound to a map element, which `[]` creates empty on first use. A `std::map` does
    // not move its elements when others are added, so boxes made earlier stay bound to the right
    // string.
    Box entry(const Text& field, int characters) {
        return text(entries_[field.qualified_name()], characters).upper();
    }

    // The text is looked up inside the action, not when the page is built, since it is still empty
    // then. `box` must come from `entry` with the same `field`, or the search would read a string
    // that the user never typed into.
    Items by_value(int number, const QString& caption, const Text& field, const Box& box,
                   const QString& what) {
        return method(number, caption, box, [this, field, what] {
            finder::by_value(app_, field, entries_[field.qualified_name()], what);
        });
    }

    // Unlike `by_value`, this makes its own box from `field`, so the box and the search cannot get
    // different keys.
    Items by_defendant(int number, const QString& caption, const Text& field, int characters) {
        return method(number, caption, entry(field, characters),
                      [this, field] { finder::by_defendant(app_, field, entries_[field.qualified_name()]); });
    }

    // The name boxes are bound to `last_`, `first_` and `middle_` rather than to `entries_`,
    // because method 1 searches by all three together. The grid is method 3 and has no button.
    Page first_client_page() {
        const Matrix names{
            {sized("Last Name", caption_width - 1), text(last_, 15).upper().named("last_name")},
            {"First Name", text(first_, 13).upper()},
            {"Middle Name", text(middle_, 12).upper()}};
        GridColumn accident = column("Accident Date", auto_::accdate, 12);
        accident.chooses = true;
        // The grid works on the shared `auto` cursor itself, so the row chosen is already the
        // current client and choosing has only to close the screen. That is why a cloned cursor
        // would not do here.
        return Column{
            Fields{{number(1), names, spacer(),
                    find_now(1, [this] { finder::by_name(app_, last_, first_, middle_); })},
                   {separator()},
                   by_value(2, "Enter Case Number", auto_::casenum, entry(auto_::casenum, 9), "Case Number"),
                   {separator()},
                   {number(3), "Scroll To Desired Client and then Double Click Mouse To Access Record"}},
            Grid(app_.tables.auto_,
                 {column("Last Name", auto_::clilname), column("First Name", auto_::clifname),
                  column("Middle", auto_::climname), column("Case #", auto_::casenum), accident})
                .on_choose(screen_.closer())
                .called("Clients")
                .stretch()};
    }

    // Methods 4 to 7 seek a whole value through `by_value`. Method 8 differs: it is bound to
    // `accident_` and may offer a list, since several clients can share a date.
    Page second_client_page() {
        return Fields{
            by_value(4, "Enter Client Claim Number", auto_::cliclaimno, entry(auto_::cliclaimno, 30),
                     "Claim Number"),
            {gap()},
            by_value(5, "Client Driver's License", auto_::clidrnum, entry(auto_::clidrnum, 20),
                     "Driver License Number"),
            {gap()},
            by_value(6, "Social Security Number", auto_::socsecnum,
                     entry(auto_::socsecnum, 11).mask("999-99-9999"), "Social Security Number"),
            {gap()},
            by_value(7, "Car License Number", auto_::carlicense, entry(auto_::carlicense, 20),
                     "Car License Number"),
            {gap()},
            method(8, "Accident Date", date(accident_),
                   [this] { finder::by_accident_date(app_, accident_); }),
            {gap()},
            {note("People with accidents on the same date can be problematic for a search.  The above will "
                  "help you get to the exact desired person.")}};
    }

    // `witness_` supplies its own boxes and is passed whole to the search. Cancel closes the
    // screen without searching, so the current client does not change.
    Page witness_page() {
        return Column{
            heading("Please Enter Witness  Name To Find"),
            Line{number(9), witness_.boxes(), spacer(),
                 Column{find_now(9, [this] { finder::by_witness(app_, witness_); }),
                        button("Cancel", screen_.closer()).cancels()}},
            gap(),
            note("Note:  A passenger that is ALSO one of your clients may be found like any other client."),
            note("That is not the purpose of this particular search page.  Use Tab 1 & 2 for your clients.")};
    }

    // The field passed here also decides how the search goes: `defends::driver` leads to a list to
    // pick from, the other two to a single seek.
    Page defendant_page() {
        return Fields{by_defendant(10, "Enter Def. Claim Number", defends::claimnum, 30),
                      {gap()},
                      by_defendant(11, "Def. Car License", defends::veclicnum, 20),
                      {gap()},
                      by_defendant(12, "Enter Defendant Name", defends::driver, 20),
                      {gap()},
                      {note("People with the same name can be problematic for a search.  The above will help "
                            "you get to the exact desired person.")}};
    }

    App& app_;
    int tab_ = 1;
    QString last_, first_, middle_;
    std::map<QString, QString> entries_; ///< By the field that each is sought in.
    QDate accident_;
    WitnessEntries witness_;
    // Stays false unless the switch was both asked for and confirmed, so closing the window in
    // another way counts as no switch.
    bool switch_data_ = false;
    // Declared last and therefore destroyed first, while the strings and dates that its boxes are
    // bound to still exist.
    Screen screen_;
};

} // namespace

// After a switch the caller gets true and freshly opened tables. Otherwise it gets false, and
// `auto` has been moved to its first row if the search left it on none.
bool v_find_form(App& app) {
    // The form is a temporary that is destroyed at the end of this condition, so its grid on
    // `auto` is gone before the tables are opened anew below.
    if (FindForm(app).run()) {
        // The target is the opposite of the data now open: with the active data in use,
        // `using_closed_dir` is false and `to_archive` becomes true. It is read before `openfile`,
        // which changes the answer.
        const bool to_archive = !app.tables.using_closed_dir();
        // Needed only on the way into the archive, and before its tables are opened.
        if (to_archive)
            complete_archive_folder(app.database);
        app.tables.openfile(app.state.qm_recno, to_archive);
        app.state.marked_case_group.reset(); // The fresh tables have no filter.
        return true;
    }
    if (!app.tables.auto_.has_row()) {
        tell_status(app,
                    "After final check, a valid record was not found. System will now go to Top of file!  ");
        app.tables.auto_.first();
    }
    return false;
}

} // namespace ksw
