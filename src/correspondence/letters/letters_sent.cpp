// The reports of the letters that were sent.
#include "correspondence/letters/letter_screens.h"
#include "data/schema/auto.h"
#include "data/schema/let_prog.h"
#include "platform/forms/kit.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;

namespace {

/// The report over a cursor of its own, so that the main screen's client never moves.
class LettersSent {
public:
    // The mirror stands on the main screen's current client, which of_current_client relies on.
    // The log is opened in the order by which over() matches it.
    explicit LettersSent(App& app)
        : clients_(app.tables.auto_.mirror()), log_(app.tables.open(let_prog::table, "client_id")) {}

    Report of_current_client() { return over(Rows::current(clients_)); }
    /// An empty date takes every client.
    Report of_accidents_since(QDate first) {
        // The chosen day itself is included. An empty date sorts before every real one, so it also
        // lets in clients without an accident date, whom a real date leaves out.
        return over(
            Rows::all(clients_, [first](const Row& client) { return client[auto_::accdate] >= first; }));
    }

private:
    // The report refers to both cursors, and its key function to this object, so the object has to
    // live until the report has run.
    Report over(const Rows& clients) {
        // A function and not a value, since the key must be read again as the report moves from
        // client to client.
        const auto client_key = [this] { return whole_key(let_prog::client_id, clients_[auto_::client_id]); };
        return {.layout = "v_let_prog_report1",
                .rows = clients.as("auto"),
                .lists = {{"let_prog", Rows::matching(log_, "client_id", client_key)}}};
    }

    tables::Cursor clients_;
    tables::Cursor log_;
};

// The date and the screen live in one object because the date box edits the field directly. The
// date is declared first, so the screen that uses it is destroyed before it.
struct ReportScreen {
    // The box starts 180 days back: on 30 June of a year without a leap day, at 1 January.
    explicit ReportScreen(App& app)
        : first_accident(app.clock.today().addDays(-180)),
          screen(app.ui, {.name = "v_letters_repo",
                          .title = "Formletter Progress Report",
                          .size = {560, 190},
                          .frame = Frame::no_close_box}) {}

    QDate first_accident;
    Screen screen;
};

} // namespace

void view_letter_progress(App& app) {
    // The temporary lives until view_pdf returns, which covers the whole run of the report.
    view_pdf(app, LettersSent(app).of_current_client());
}

void v_letters_repo(App& app) {
    // Shared, because the screen stays open after this function has returned.
    const auto open = std::make_shared<ReportScreen>(app);
    // The button takes a plain reference to the state. A shared pointer held by the screen's own
    // button would keep the screen alive for good.
    const auto view = [&app, &state = *open] {
        // The date is read at the click. The screen closes only when the PDF was shown, so after a
        // failure the user can try again from the same date.
        if (view_pdf(app, LettersSent(app).of_accidents_since(state.first_accident)))
            state.screen.close();
    };
    open->screen.open(
        Column{
            label(
                "You may wish to check the  overrall status of formletters being printed and sent from your "
                "office.  Often this information is a good guage of the progress of a case. ")
                .wrapped(),
            label("Since this list may ultimately get very long, you may filter your cases by their Accident "
                  "Dates.  Older, closed cases are obviously less important.  ")
                .wrapped(),
            panel(Line{"Give me a report for cases whose accident date occurred on or after :",
                       date(open->first_accident).named("first_accident")}),
            note("Note:  If you are interested in only specific individual cases, you can gain similar "
                 "information by going to { Print Form Letters } menu option."),
            Buttons{button("&View Report", view),
                    button("&Cancel", open->screen.closer()).cancels().on_escape()}},
        open);
}

void v_letter_progress_form(App& app) {
    Screen screen(app.ui,
                  {.name = "v_letter_progress_form", .title = "Letter Progress Report", .size = {320, 80}});
    // Set before run(), which does not return until the screen is closed. The client is read when
    // the second is up, not when the screen is made.
    screen.after(std::chrono::seconds(1),
                 [&app] { preview_report(app, LettersSent(app).of_current_client(), {.title = "Parent"}); });
    screen.run(Column{spacer(), Buttons{button("Command1", screen.closer()).named("Command1")}, spacer()});
}

} // namespace ksw
