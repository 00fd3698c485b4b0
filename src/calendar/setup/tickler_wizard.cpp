// The Ticklers Setup: the office's statute day counts, then its tickler rules.
#include "calendar/calendar.h"
#include "calendar/setup/rule_editor.h"
#include "data/schema/tickler.h"
#include "data/tort_days.h"
#include "platform/forms/kit.h"
#include "shell/app.h"
#include "shell/printing/printing.h"

namespace ksw {
namespace {

using namespace forms;

// Stands over pages 3 to 5; the statute heading covers pages 1 and 2.
constexpr auto tickler_heading = "***********  AUTOMATIC  TICKLER  SETUP  ************";

// Puts a small gap before each text, so the first one also keeps its distance from the panel's
// edge.
Item paragraphs(const QStringList& texts) {
    Items labels;
    for (const QString& text : texts)
        labels.insert(labels.end(), {gap(4), label(text).wrapped().size(14)});
    return panel(Line{gap(), Column(labels).stretch(), gap()}).stretch();
}

Item warning(const char* text) {
    return label(text).bold().centered().color(colors::alert);
}

// Five pages stacked in one column, of which `page_` makes one visible. Page 1 loads the day
// counts on the way to page 2, and page 2 writes them on the way to page 3 or out. Pages 3 and 4
// explain the ticklers, and page 5 belongs to the rule editor.
class TicklerWizard {
public:
    explicit TicklerWizard(App& app)
        : app_(app), editor_(app), screen_(app.ui, {"v_tickler_wizard_form", "Tickler Setup", {780, 490}}) {}

    // The pages are all built here, before the day counts have been read. That works because the
    // boxes and labels refer to the members, which read_day_counts() fills later.
    void run() {
        screen_.run(Column{
            Line{heading([this] {
                     return page_ <= 2 ? "\"=======   S T A T U T E S    F O R M U L A   S E T U P   ======\""
                                       : tickler_heading;
                 }),
                 spacer(), label([this] { return QString("Page %1 of 5").arg(page_); }).color(colors::muted)},
            separator(), page(1, statute_introduction()), page(2, day_counts()),
            page(3, tickler_introduction()), page(4, tickler_explanation()),
            page(5, editor_.page(screen_.closer()))});
    }

private:
    // The number is captured by value, while `page_` is looked up through `this` whenever the
    // condition is evaluated.
    Item page(int number, const Item& content) {
        return Column{content}.stretch().visible_when([this, number] { return page_ == number; });
    }

    // Returns an action for a button and turns nothing itself. Code that wants to turn at once has
    // to call the result, as read_day_counts() does with turn_to(2)().
    Action turn_to(int number) {
        return [this, number] {
            // The page is changed before the focus is moved, so that focus_first() finds the new
            // page in place.
            page_ = number;
            screen_.focus_first();
        };
    }

    // "No" closes the whole wizard, not just the current page.
    Item go_on(Action yes) {
        return Buttons{label("Do You Wish To Continue?").bold(), gap(), button("Yes", std::move(yes)),
                       button("No", screen_.closer())};
    }

    // Makes sure there are counts to read, reads them, refreshes the texts in years and then opens
    // page 2. Defaults are written when neither check finds a set of counts, and this has to come
    // before the reading.
    void read_day_counts() {
        // Counts that the office chose and lost are not quietly replaced by the defaults.
        if (!has_tort_days(app_.folder) && !has_office_tort_days(app_.folder))
            write_default_tort_days(app_.folder);
        // A damaged or lost file is reported, and this page is the one place where it can be replaced.
        app_.ui.run([this] { days_ = read_tort_days(app_.folder); });
        // Runs after a failed reading too. In that case the assignment to `days_` did not take
        // place, and page 2 opens with the values held before.
        show_years();
        turn_to(2)();
    }

    // Turns the day counts into the texts beside the boxes: 730 / 365.0 gives "2.00 year(s)" and
    // 181 / 365.0 gives "0.50 year(s)". The divisor is a floating-point number because
    // whole-number division would make 0 of the 181.
    void show_years() {
        // The order must match the row numbers that day_counts() hands to day_count(), since both
        // use the same places in `years_`.
        const std::array counts{days_.tort1, days_.tort2, days_.tort3};
        for (std::size_t row = 0; row < counts.size(); ++row)
            if (counts.at(row) > 0)
                years_.at(row) = QString::number(counts.at(row) / 365.0, 'f', 2) + " year(s)";
    }

    // Wraps the check and the writing around what a button does next. `next` is moved into the
    // returned action, which runs long after this call. With counts of 730, 181 and -1 the
    // smallest is -1, so nothing is written, `next` does not run and the page stays open. Zero
    // passes.
    Action save_day_counts_and(Action next) {
        return [this, next = std::move(next)] {
            // Such a file would count as damaged, and no desk could save a client.
            if (std::min({days_.tort1, days_.tort2, days_.tort3}) < 0)
                return tell(app_.ui, "A number of days cannot be negative.", Icon::stop, "Status");
            // Written before `next`, which may close the wizard or turn to the tickler pages.
            write_tort_days(app_.folder, days_);
            next();
        };
    }

    // Opens a cursor of its own, so the position of the editor's cursor on the same table is not
    // disturbed. The page is not turned, and the user goes on from page 4 afterwards.
    void export_rules() {
        tables::Cursor rules = app_.database.open(tickler::table);
        view_pdf(app_, {"tickler_report", Rows::all(rules)},
                 {.prefix = "temp_tickler_", .permissions = {.copy = false}, .failure_icon = Icon::none});
    }

    // "Yes" goes through read_day_counts() and not plain turn_to(2), because the boxes of page 2
    // need their counts loaded first.
    Item statute_introduction() {
        return Column{paragraphs({"This setup program will allow YOU to determine how the computer will "
                                  "calculate Statutes Of Limitations for your clients.  You must be very "
                                  "careful that you enter exactly what you think you are entering.",
                                  "The computer will perform its calculations upon the information you give "
                                  "it.  Below are numbers that can be used in California tort cases.",
                                  "Your state's formulas will probably differ.  Our statutes are shown as "
                                  "being 30 days prior to the {actual cut off date} because of the nature of "
                                  "people to procrastinate on such matters.",
                                  "If you decide to change them, you may also wish to give yourself a number "
                                  "of days for a grace period."}),
                      gap(), warning("------   REMEMBER TO BE CERTAIN OF YOUR INPUT   ------"), gap(),
                      go_on([this] { read_day_counts(); })}
            .stretch();
    }

    // Gives the three cells of one row: the caption, the sample, and the box with its length in
    // years. `days` refers to a member of `days_`, so typing changes the wizard's copy. The years
    // are worked out again when the box is left. `row` picks the text that show_years() puts in
    // the same place.
    Items day_count(std::size_t row, const QString& caption, const char* sample, const char* sample_in_words,
                    int& days) {
        return {caption, Line{sample, label(sample_in_words).color(colors::muted)},
                Line{amount(days, "9999").called(caption.trimmed()).on_leave([this] { show_years(); }),
                     label([this, row] { return years_.at(row); })}};
    }

    // The empty first cell of the heading row keeps the headings over the second and third cells
    // of day_count(). Both Save buttons use save_day_counts_and(), so a negative count stops
    // either of them, while Cancel closes without going through it.
    Item day_counts() {
        return Column{
            paragraphs(
                {"Question # 1 will calculate the Statute Date as being 'X' number of days from the key "
                 "date.. (Usually 1 or 2 yrs - most states)",
                 "Question # 2 will calculate the Statute Date as being 'X' number of days from the key date "
                 "if the defendant is a GOVERNMENT ENTITY.  (e.g.  6 mos. or approx 180 days - Calif. Only)",
                 "Question # 3 will calculate the Statute Date as being 'X' number of days from the DATE OF "
                 "REJECTION.",
                 "This calculation will override the prior Statute when you enter the Rejection Date. (e.g.  "
                 "6 mos. or approx 180 days - Calif. Only)"}),
            gap(),
            warning("       ----    OTHER FACTORS MAY EFFECT YOUR STATUTE - YOU MUST VERIFY RESULTS  ----"),
            gap(),
            note("Note: Below we refer to the term \"Key Date\". The \"Key Date\" changes depending on "
                 "circumstances (eg. Accident date, Gov't Entity or Rejection date)"),
            panel(Matrix{
                {{},
                 sized(label("Sample Calif. Numbers").bold(), 170),
                 label("Your Current Settings").bold()},
                day_count(0, "1. Enter number of days from  Accident Date ", "730", "(2 years)", days_.tort1),
                day_count(1, "2. Enter number of days if Govt. Entity", "181", "(6 months)", days_.tort2),
                day_count(2, "3. Enter number of days from Rejection Date ", "181", "(6 months)",
                          days_.tort3)}),
            gap(),
            Buttons{button("Save && Exit", save_day_counts_and(screen_.closer())),
                    button("Save && Proceed To Automatic Tickler Setup", save_day_counts_and(turn_to(3))),
                    button("Cancel - Make No Changes", screen_.closer()).cancels()}}
            .stretch();
    }

    // Nothing has to be loaded for page 4, so "Yes" is a plain turn of the page.
    Item tickler_introduction() {
        return Column{
            paragraphs({"This section will allow you to set up formulas for automatic reminders.  These "
                        "formulas will be used to calculate future dates of things to do.",
                        "This process will save you a lot of time spent on data input because the reminders "
                        "it creates will post automatically to the APPOINTMENT/NOTES section of Kestrowe.",
                        "If your business requires that you do a predetermined set of activities related to "
                        "a case, you should take advantage of this added power and let the computer do most "
                        "of the work for you."}),
            gap(), go_on(turn_to(4))}
            .stretch();
    }

    // "Yes" shows the existing rules and stays here; "No" and "Proceed To Setup" both lead to the
    // editor on page 5.
    Item tickler_explanation() {
        return Column{
            paragraphs(
                {"Automatic Ticklers is a method whereby you can automatically create tasks (\"things to "
                 "do\") for the attorney and office staff.",
                 "You may create any number of Formula Sets (ticklers).  We have supplied you with a small "
                 "sample of ticklers that can be used in your practice.",
                 "These ticklers (\"dates and activities\")  will be triggered by certain date fields that "
                 "exist in the primary database for your client.  Examples of date fields used are:",
                 " Accident Date,   Date Of Interview,   Client's Date of Birth,   Settlement Date etc.",
                 "Therefore you could create a calendar reminder that is BASED ON \"so many days\" after one "
                 "of the above events.  In fact in the case of {Date of Birth} you could create a reminder "
                 "to send a Birthday card to a client \"so many days\"  PRIOR to their birthday."}),
            gap(),
            Buttons{label("Would you like to review & print (ticklers) you have already set up?").bold(),
                    gap(), button("Yes", [this] { export_rules(); }), button("No", turn_to(5))},
            gap(), Buttons{button("Proceed To Setup", turn_to(5)), button("Exit Setup", screen_.closer())}}
            .stretch();
    }

    App& app_;
    // Runs from 1 to 5, and turn_to() is what changes it.
    int page_ = 1;
    // The working copy behind the boxes of page 2. Edits reach the file through
    // save_day_counts_and() and are dropped with the wizard otherwise.
    TortDays days_;
    // One text for each row of page 2, written by show_years() and read by the labels beside the
    // boxes.
    std::array<QString, 3> years_;
    // Built together with the wizard, so its tables are opened even if page 5 is not reached. It
    // stands before `screen_` because members are destroyed in reverse order: the screen, whose
    // items call the editor, goes first.
    RuleEditor editor_;
    Screen screen_;
};

} // namespace

// The temporary lives until run() returns, so the callbacks that hold `this` stay valid while the
// screen is open.
void v_tickler_wizard_form(App& app) {
    TicklerWizard(app).run();
}

} // namespace ksw
