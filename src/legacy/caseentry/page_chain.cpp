// The page window covers the first screen, so that screen's Edit and paging buttons are repeated at its foot.
#include "legacy/caseentry/page_chain.h"

#include "data/client.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// The numbers of the pages are older than their order.
constexpr std::array<ChainStep, 17> steps{{
    {"page2", "Client's Insurance / Med Pay", page2},
    {"page3", "Med Pay (Cont) / Client Agent Info.", page3},
    {"page4", "Employment Information", page4},
    {"page5", "Injury Information", page5},
    {"page_11", "Doctor Information", page_11},
    {"page6", "Accident Facts (1)", page6},
    {"page8", "Accident Location / Police", page8},
    {"page7", "Client's Car Owner Info.", page7},
    {"page9", "Body Shop / Damage Estimate", page9},
    {"page_10", "Witness Information", page_10},
    {"page_12", "User Definable-Screen 1 of 2", page_12},
    {"page_13", "User Definable-Screen 2 of 2", page_13},
    {"page_14", "Defendant Information", page_14},
    {"page_15", "Defendant Insurance", page_15},
    {"page_16", "Defendant's Car Owner", page_16},
    {"page_17", "Defendant's Employer", page_17},
    {"page_18", "Status Screen", page_18},
}};

// One window for the whole chain. `whosontop_` is the index into `steps`, and moving on replaces
// the title and content instead of opening another window. The edit state is the shared
// `app.state.editing`; `buttons_open_` just lets a page offer its save buttons before editing has
// begun.
class TopPage {
public:
    // `at` throws for a step outside the chain, so a wrong step fails here before any page is
    // built.
    TopPage(OlderScreens& older, std::size_t step)
        : older_(older), whosontop_(step), screen_(older.app.ui,
                                                   {.name = "top_page",
                                                    .title = steps.at(step).title,
                                                    .size = {780, 470},
                                                    .frame = Frame::no_close_box},
                                                   working_scope(older)) {}

    void run(bool in_edit_mode) {
        bind_page_keys(older_, screen_);
        // Has to wait until the window opens. `content()` sets `buttons_open_` from the page, and
        // `edit` clears it; run the other way round, the page's setting would win. The focus also
        // needs the boxes to exist.
        if (in_edit_mode)
            screen_.on_open([this] { edit(); });
        screen_.run(content());
    }

private:
    // Index 16 is the last of the 17 steps.
    bool on_last_page() const { return whosontop_ + 1 == steps.size(); }

    Item content() {
        const OlderPage page = steps.at(whosontop_).open(older_);
        // Called by the save button once the write has succeeded, so a refused save stays on the
        // page.
        const Action saveandgo = [this] {
            pgforward();
            edit();
        };
        // Set for each page built, so one page's setting does not carry over to the next.
        buttons_open_ = page.buttons_start_enabled;
        const Condition enabled = [this] { return older_.app.state.editing || buttons_open_; };
        // On the last page an empty action is passed, and the group comes without the button that
        // saves and moves on.
        Items buttons = next_scrn2(older_, on_last_page() ? Action() : saveandgo, enabled);
        buttons.insert(buttons.end(), page.beside_buttons.begin(), page.beside_buttons.end());
        return Column{client_banner(older_), page.fields, spacer(), Buttons(buttons), separator(), paging()};
    }

    // The count shown is one more than the index: step 0 reads "Page 1 of 17". The whole line is
    // disabled in edit mode, so a page is left by saving or cancelling first.
    Item paging() {
        return Line{
            label(QString("Page %1 of %2").arg(whosontop_ + 1).arg(steps.size())).color(colors::muted),
            spacer(), button("&Edit", [this] { edit(); }),
            button("&Next Page", [this] { pgforward(); }).named("pageforward").enabled_when([this] {
                return !on_last_page();
            }),
            button("&First Screen", screen_.closer()).named("pageback").on_escape()}
            .enabled_when([this] { return !older_.app.state.editing; });
    }

    void pgforward() {
        // Must not be called on the last page, where `at` would throw. Both callers keep to this:
        // the Next Page button is disabled there, and the save button that moves on is left out.
        ++whosontop_;
        screen_.setWindowTitle(steps.at(whosontop_).title);
        screen_.set_content(content());
        screen_.refresh();
        // The old button went with the old content, so its successor gets the focus and Next Page
        // can be pressed repeatedly.
        screen_.focus("pageforward");
    }

    void edit() {
        // Once edit mode has begun, its end disables the group as on every page.
        buttons_open_ = false;
        start_editing(older_);
        screen_.refresh();
        screen_.focus_first();
    }

    OlderScreens& older_;
    std::size_t whosontop_;
    bool buttons_open_ = false;
    Screen screen_;
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const ChainStep> page_chain() {
    return steps;
}

void top_page(OlderScreens& older, std::size_t step, bool in_edit_mode) {
    if (has_client_or_tell(older))
        TopPage(older, step).run(in_edit_mode);
}

void start_editing(OlderScreens& older) {
    // Loading first makes the edit start from the stored values. The result of the check is
    // assigned as it is, so without a client `editing` is switched off and the user is told.
    older.client.load();
    older.app.state.editing = has_client_or_tell(older);
}

Items next_scrn2(OlderScreens& older, Action saveandgo, Condition enabled) {
    // Wraps a save: `then` runs after a successful write, and an empty `then` simply stays on the
    // page.
    const auto nxt2 = [&older](Action then) {
        return [&older, then = std::move(then)] {
            if (nonextpage(older) && then)
                then();
        };
    };
    const auto cancel = [&older] {
        // Drops the typing by reading the stored client again. For a client being added, that
        // brings back the cursor's one.
        older.client.load();
        older.app.state.editing = false;
    };
    // A caller's condition replaces the usual one entirely, so it has to cover edit mode itself,
    // as the page window's does.
    const Condition editing = enabled ? std::move(enabled) : in_edit_mode(older);
    Items group{button("&Save -> Stay Here", nxt2({})).enabled_when(editing),
                button("&Cancel", cancel).cancels().enabled_when(editing)};
    // Put in front, so the order is Go To Next Screen, Stay Here, Cancel; without it Stay Here
    // comes first.
    if (saveandgo)
        group.insert(group.begin(),
                     button("Save -> &Go To Next Screen", nxt2(std::move(saveandgo))).enabled_when(editing));
    return group;
}

Item client_banner(OlderScreens& older) {
    // A client being added is not yet one that exists, hence the second test; otherwise the banner
    // would read "No Client" during entry.
    return panel(heading([&client = older.client] {
                     return client.exists() || client.adding() ? banner_line(client.row()) : "No Client";
                 }).named("comboname"),
                 colors::page);
}

void bind_page_keys(OlderScreens& older, Form& form) {
    showpass(older);
    bind_flushleft(form);
}

} // namespace ksw
