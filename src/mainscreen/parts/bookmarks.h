// Bookmarks: a client and the pages that were open. They belong to the workstation and outlast the run.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

struct Bookmark {
    QString name;
    int outer_page = 1, client_tab = 1, defendant_tab = 1, witness_tab = 1;
    QString client_id{};
};

/// The newest first. One that was never set has no name.
using BookmarkArray = std::array<Bookmark, 10>;

/// Ten empty ones when there is no file; a damaged file throws.
BookmarkArray read_bookmarks(const QDir& folder);
void write_bookmarks(const QDir& folder, const BookmarkArray& bookmarks);

class Bookmarks {
public:
    explicit Bookmarks(MainFrame& frame) : frame_(frame) {}

    void load();

    /// The two pins and their explanation.
    forms::Item pins();
    forms::Item panel();
    /// Leads to the sample client and leaves a bookmark behind, which reaches the file with the next pin.
    forms::Item sample_link();

private:
    /// Returns the name as the confirmations show it.
    QString mark_current_client();
    void set_pin();
    void visit_sample();
    void jump();

    MainFrame& frame_;
    BookmarkArray bookmarkarray_;
    int line_ = 1;
};

} // namespace ksw
