// The screen that prints an envelope for the addressee of the last letter.
#pragma once

#include "shell/app.h"

namespace ksw {

struct EnvelopeScreen {
    QString name = "v_envelope";
    QString closing_button = "E&xit";
    /// The closing button stands right after "Print" rather than last.
    bool closes_second = false;
    bool minimisable = true;
    /// The title of the picker that "Restore Settings" opens.
    QString restore_title = "Restore Settings";
    /// Boxes that show the return address (its fourth line only when four lines are chosen on opening) and
    /// the address, besides the preview.
    bool shows_lines = false;
};

void v_envelope(App& app, const EnvelopeScreen& variant = {});

} // namespace ksw
