// The lines above and below the main screen's pages, and the notice of the data folder.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

/// The client's banner, and the small tools beside it.
forms::Item banner_bar(MainFrame& frame);
/// `data_path_lit` is the beat to which the archive's path blinks.
forms::Item button_bar(MainFrame& frame, const forms::Condition& data_path_lit);
forms::Item data_drive_notice(MainFrame& frame);

/// Paints the screen in the colour that the user has stored, if any.
void apply_main_color(MainFrame& frame);

} // namespace ksw
