// The lines above and below the main screen's pages, and the notice of the data folder.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

/// The client's banner, and the small tools beside it.
forms::Item banner_bar(MainFrame& frame);
forms::Item button_bar(MainFrame& frame);
/// Only in archive mode, and blinking to the beat of `lit`.
forms::Item archive_path(MainFrame& frame, const forms::Condition& lit);
forms::Item data_drive_notice(MainFrame& frame);

/// Paints the screen in the colour that the user has stored, if any.
void apply_main_color(MainFrame& frame);

} // namespace ksw
