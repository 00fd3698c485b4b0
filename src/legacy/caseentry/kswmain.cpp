// The opening screen and the first screen of the older case-entry screens.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "legacy/caseentry/caseentry.h"
#include "legacy/caseentry/page_chain.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Shows the client under the shared `auto_` cursor through the working copies in `older_.client`.
// Browsing moves the cursor and reloads the copies; Add and Edit turn on `app.state.editing`,
// which opens the boxes, enables the save buttons and disables the command line. A save or a
// cancel turns it off again.
class FirstScreen {
public:
    explicit FirstScreen(OlderScreens& older)
        : older_(older), screen_(older.app.ui,
                                 {.name = "kswmain",
                                  .title = "Client Information",
                                  .size = {780, 470},
                                  .frame = Frame::no_close_box},
                                 working_scope(older)) {}

    void run() {
        // Comes before `run`, which does not return until the screen is closed.
        bind_page_keys(older_, screen_);
        // Save and go on opens the chain at step 0 in edit mode. The save has ended edit mode by
        // then, so the page window starts it anew with a freshly loaded client.
        screen_.run(Column{client_banner(older_), Columns{key_fields(), personal_fields()}, passengers(),
                           spacer(), Buttons(next_scrn2(older_, [this] { top_page(older_, 0, true); })),
                           separator(), commands()});
    }

private:
    /// They are entered once, for a new client.
    static Item key_fields() {
        return group("Case", Column{Fields{{"Last Name", text(auto_::clilname).display_only()},
                                           {"First Name", text(auto_::clifname).display_only()},
                                           {"Middle", text(auto_::climname).display_only()},
                                           {"Accident Date", date(auto_::accdate).display_only()},
                                           {"Case Number", text(auto_::casenum).display_only()},
                                           {"Statute", date(auto_::statute).display_only()}}});
    }

    static Item personal_fields() {
        return group("Client", fields_of({address_fields({auto_::cliadd, auto_::clicity, auto_::clistate,
                                                          auto_::clizip, auto_::phone}),
                                          {{"Phone #", phone(auto_::phone)},
                                           {"Date of Birth", date(auto_::dob), "Age", amount(auto_::age)},
                                           {"License #", text(auto_::clidrnum)},
                                           {"Interview Date", date(auto_::dateofinte)}}}));
    }

    Item passengers() {
        // The label is worked out at each refresh, so it follows the loaded client. The first name
        // decides for all six: if `pass_name[1]` is empty, a name in `pass_name[2]` is not shown
        // either.
        const auto name = [&client = older_.client](int number) {
            return label([&client, number] {
                       return client[auto2::pass_name[1]].isEmpty() ? QString()
                                                                    : client[auto2::pass_name[number]];
                   })
                .bold();
        };
        return group("Passengers",
                     Columns{Column{name(1), name(2), name(3)}, Column{name(4), name(5), name(6)}});
    }

    Item commands() {
        // Edit and Next Page need a client as well as the condition on the whole line. Find and
        // Add do without one, so they still work when no client is loaded.
        const Condition has_client = [this] { return older_.client.exists(); };
        return Line{Line{button("&Previous", [this] { move(false); }),
                         button("&Next", [this] { move(true); }),
                         button("&Find", [this] { findclin(older_); })}
                        .named("main1"),
                    spacer(),
                    Line{button("&Add", [this] { add(); }),
                         button("&Edit", [this] { edit(); }).enabled_when(has_client),
                         button("Nex&t Page", [this] { top_page(older_, 0); })
                             .named("pageforward")
                             .enabled_when(has_client),
                         button("E&xit", screen_.closer()).on_escape()}
                        .named("main2")}
            .enabled_when([this] { return !older_.app.state.editing; });
    }

    // Stepping past either end leaves the cursor on no client, so it is put back on the last or
    // first row. The copies are loaded before the notice, and the screen behind the message
    // already has a real client. From the last row, Next therefore reloads that same row and then
    // reports the end.
    void move(bool forward) {
        tables::Cursor& clients = older_.app.tables.auto_;
        const bool moved = forward ? clients.next() : clients.previous();
        if (!moved)
            forward ? clients.last() : clients.first();
        older_.client.load();
        if (!moved)
            fox_alert1(older_.app,
                       forward ? "End Of File Encountered..." : "Beginning Of File Encountered...");
    }

    void add() {
        // The working copies become a blank client dated today, and `nuclient` then asks for the
        // rest while `editing` is still off. If it returns false, loading the cursor's client
        // again discards the blank one.
        older_.client.start_new(older_.app.clock.today());
        if (!nuclient(older_))
            return older_.client.load();
        // Nothing is written here; the new client reaches the tables through one of the save
        // buttons.
        older_.app.state.editing = true;
        focus_fields();
    }

    void edit() {
        // This may leave `editing` off when there is no client; the refresh that follows then
        // shows the boxes still closed.
        start_editing(older_);
        focus_fields();
    }

    void focus_fields() {
        // The refresh lets the boxes see the changed edit mode first. Focus set before it would
        // meet boxes that are still closed.
        screen_.refresh();
        screen_.focus_first();
    }

    OlderScreens& older_;
    Screen screen_;
};

} // namespace

void kswmain(OlderScreens& older) {
    // The screen is a temporary object and lives until `run` returns, so its callbacks may safely
    // refer to it.
    FirstScreen(older).run();
}

void openscrn(OlderScreens& older) {
    Screen screen(older.app.ui, {.name = "openscrn", .title = "Kestrowe", .size = {380, 190}});
    // Set by Continue alone. Exit and Escape close the screen with it still false, and the
    // launcher then ends without reaching the first screen.
    bool goes_on = false;
    const auto go_on = [&] {
        goes_on = true;
        screen.close();
    };
    screen.run(
        Column{picture(":/pictures/kestrowe.svg", {72, 72}), heading("Kestrowe Case Entry").centered(),
               label("A client's case, one page after another.").centered(), gap(),
               Buttons{button("&Continue", go_on).on_enter(), button("E&xit", screen.closer()).on_escape()}});
    // The first screen is opened after `run` has returned, so the opening screen is closed and not
    // waiting underneath.
    if (goes_on)
        kswmain(older);
}

} // namespace ksw
