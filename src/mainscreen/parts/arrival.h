// Coming to a client. Every change of client ends in `arrive`, whatever caused it.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

/// Brings the screen to the row on which `auto` stands, or to the first client when it stands on none: page
/// set, banner, indicators, date snapshot and `auto2` row. It releases this user's locks. In edit mode the
/// client cannot have changed, and only the display is brought up to date.
void arrive(MainFrame& frame);
/// Releases this user's locks, and drops the rows that were added but never typed into.
void leave_client(MainFrame& frame);
/// Arrives at that row, takes the client's lock while nobody else holds it, and also gives the client an
/// empty defendant and an older case's claim number. Prev. and Next, the bookmarks, the sample client and
/// the jumps to a driver or a passenger come this way; Find, the filters and the other screens only arrive.
void visit(MainFrame& frame, RecordNumber client);

enum class Step { previous, next };
/// Visits the neighbour in name order.
void step(MainFrame& frame, Step direction);
void go_to_sample_client(MainFrame& frame);
void find_client(MainFrame& frame);
void offer_driver(MainFrame& frame);

/// Arrives if another screen has moved `auto`, or a task screen has named a client to return to. In
/// edit mode it goes back to the client who is being edited.
void follow_other_screens(MainFrame& frame);
/// The banner line and its colour.
void show_banner(MainFrame& frame);

} // namespace ksw
