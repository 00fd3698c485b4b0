// Setting, keeping and following bookmarks.
#include "mainscreen/parts/bookmarks.h"

#include "data/file_names.h"
#include "data/named_values.h"
#include "data/schema/auto.h"
#include "mainscreen/parts/arrival.h"
#include "mainscreen/records/client_rows.h"
#include "mainscreen/view/look.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/gates.h"

namespace ksw {

using namespace forms;

namespace {

// Keeps ten bookmarks in memory and in a file of named values in the workstation's bookmark
// folder. The gold pin puts a new one in front and writes the file, while the sample link changes
// only the array. A double click in the panel turns the chosen line into a visit and then restores
// the pages that were open. Reading and writing both name their values through cell, so the two
// must keep the same column order.
constexpr auto file_name = "ksw-bookmarks.mem";
// A bookmark never set has an empty name, and 0 is below 5, so choosing its line only closes the
// panel.
constexpr int shortest_name = 5;

// Rows count from 1 to 10. Columns 1 to 6 hold the name, outer page, client tab, defendant tab,
// witness tab and client id.
QString cell(int row, int column) {
    return NamedValues::element("bookmarkarray", row, column);
}

} // namespace

BookmarkArray read_bookmarks(const QDir& folder) {
    BookmarkArray bookmarks;
    const std::optional<QString> path = find_in_folder(folder, file_name);
    if (!path)
        return bookmarks;
    const NamedValues values = NamedValues::read({*path, folder.absolutePath()});
    for (int row = 1; Bookmark & mark : bookmarks) {
        // Page numbers are read with bounds: 1 to 4 for the outer page, 16 for the client tab, 4
        // for the defendant tab and 3 for the witness tab. A page added to the screen needs its
        // bound raised here.
        mark = {values.text(cell(row, 1)),          values.number(cell(row, 2), 1, 4),
                values.number(cell(row, 3), 1, 16), values.number(cell(row, 4), 1, 4),
                values.number(cell(row, 5), 1, 3),  values.text(cell(row, 6))};
        ++row;
    }
    return bookmarks;
}

void write_bookmarks(const QDir& folder, const BookmarkArray& bookmarks) {
    NamedValues values;
    // All ten rows are written, unset ones too, so the file mirrors the whole array.
    for (int row = 1; const Bookmark& mark : bookmarks) {
        values.set_text(cell(row, 1), mark.name)
            .set_number(cell(row, 2), mark.outer_page)
            .set_number(cell(row, 3), mark.client_tab)
            .set_number(cell(row, 4), mark.defendant_tab)
            .set_number(cell(row, 5), mark.witness_tab)
            .set_text(cell(row, 6), mark.client_id);
        ++row;
    }
    values.write(path_in_folder(folder, file_name));
}

void Bookmarks::load() {
    bookmarkarray_ = read_bookmarks(frame_.app.workstation.bookmark_folder());
}

QString Bookmarks::mark_current_client() {
    const Row& client = frame_.app.tables.auto_;
    const CasePage::Positions& tabs = frame_.page.tabs;
    const QString name = client[auto_::clilname] + ", " + client[auto_::clifname];
    // Entries 0 to 8 move to 1 to 9, and the tenth falls off. The front is then overwritten.
    // Nothing looks for duplicates, so one client may hold several lines with different tabs.
    std::shift_right(bookmarkarray_.begin(), bookmarkarray_.end(), 1);
    bookmarkarray_.front() = {name,         frame_.personal_injury_page, tabs.client, tabs.defendant,
                              tabs.witness, client[auto_::client_id]};
    // Pads on the left to 30 characters: "Smith, Ann" is 11 with its leading space and gets 19
    // more. A longer name is not cut.
    return (' ' + name).rightJustified(30);
}

void Bookmarks::set_pin() {
    if (!frame_.app.tables.auto_.has_row())
        return tell_status(frame_.app, "There is no client to bookmark.");
    const QString name = mark_current_client();
    frame_.panels.bookmarks = false;
    // Writes the whole array, and with it a bookmark that an earlier trip to the sample client
    // left in memory only.
    write_bookmarks(frame_.app.workstation.bookmark_folder(), bookmarkarray_);
    tell_status(frame_.app,
                "Bookmark has been set for: \n\n" + name +
                    "\n\nClick BLUE {push pin} whenever you are ready to   \nreturn to one of your "
                    "bookmarked clients.");
}

void Bookmarks::visit_sample() {
    // The bookmark is made while this message is being put together, when the cursor still stands
    // on the client to come back to. It must therefore come before the move below.
    tell_status(
        frame_.app,
        "You are about to be sent to our sample record. \n\nHowever before you go there, a Bookmark has "
        "been set for:   \n\n" +
            mark_current_client() +
            "\n\nClick BLUE {push pin} whenever you are ready to  \nreturn to this client.");
    go_to_sample_client(frame_);
}

void Bookmarks::jump() {
    frame_.panels.bookmarks = false;
    const Bookmark& mark = bookmarkarray_.at(static_cast<std::size_t>(line_ - 1));
    if (!may_leave_client(frame_.app) || mark.name.size() < shortest_name)
        return;
    // A bookmark holds the client's id and no record number. A copy of the cursor looks the id up,
    // and visit gets the record number found.
    tables::Cursor clients = frame_.app.tables.auto_.clone();
    go_to_client(clients, mark.client_id);
    // Unlike a step to another client, a jump leaves the photos' e-mail panel open; its buttons act on the
    // client that is current when they are clicked.
    const bool email_panel = frame_.page.visit.email_panel;
    visit(frame_, clients.record_number());
    frame_.page.visit.email_panel = email_panel;
    // The tabs are set after visit, because visit runs the page's own arrival, and that must not
    // have the last word on them.
    frame_.personal_injury_page = mark.outer_page;
    frame_.page.tabs.client = mark.client_tab;
    frame_.page.tabs.defendant = mark.defendant_tab;
    frame_.page.tabs.witness = mark.witness_tab;
}

Item Bookmarks::pins() {
    const auto explain = [this] {
        tell_status(
            frame_.app,
            "You may set up to ten client bookmarks. The GOLD {push pin} sets the current client as one "
            "of your bookmarks.\n\nThe BLUE {push pin} will display a list of selected bookmarks.\n\n"
            "Double Click on one of these entries to go back to that client's file and {tab} location.");
    };
    return stacked(
        {Buttons{icon_button("pin_gold", "Sets a bookmark for current client.", [this] { set_pin(); }),
                 icon_button("pin_blue", "Pops up list of currently stored bookmarks.",
                             [this] { frame_.panels.bookmarks = true; })},
         Buttons{picture(":/pictures/bookmark.svg", {14, 14}).on_click(explain),
                 label("  Bookmark Client  ").on_click(explain)}});
}

Item Bookmarks::sample_link() {
    return link("sample_data", "Sample Data", [this] { visit_sample(); })
        .named("Label2")
        .tip("Jump to our Sample Record to view examples of data input possibilities.")
        .visible_when(frame_.browsing());
}

Item Bookmarks::panel() {
    // Gives one line for every entry, including unset ones, so that a line number always matches
    // its place in the array.
    const auto names = [this] {
        std::vector<QStringList> lines;
        for (const Bookmark& mark : bookmarkarray_)
            lines.push_back({mark.name});
        return lines;
    };
    const auto close = [this] {
        frame_.panels.bookmarks = false;
        // Checking the banners again starts them lit, with a fresh blink timer.
        frame_.indicators.check_banners();
    };
    return floating(
               Column{
                   List(line_, {{{}, 30}}, names).lines(10).on_choose([this] { jump(); }).called("Bookmarks"),
                   note("Double Click to select."), close_link(close)})
        .named("bookmark_panel")
        .visible_when([this] { return frame_.panels.bookmarks; });
}

} // namespace ksw
