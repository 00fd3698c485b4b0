// The few shapes that only the main screen has.
#pragma once

#include "platform/forms/labels.h"

namespace ksw {

/// The dark column at the left. Its buttons are flat, with a rounded highlight under the pointer.
forms::Element rail(forms::Item content);
/// Parts the rail's groups.
forms::Element rail_rule();
/// The light strip of the banner, which stays legible on any background that the user chooses.
forms::Element bar(forms::Item content);
/// A box as a headline: bold, and without its frame.
forms::Element emphasized(forms::Item box, forms::Condition red);
/// One below the other, with hardly a gap.
forms::Element stacked(forms::Items items);
/// White on a rounded patch of colour.
forms::Element badge(forms::Label text, QColor color);
/// A panel for floating over the pages; its buttons are flat too.
forms::Element floating(forms::Item content);
/// A caption behind a small picture; both can be clicked.
forms::Element link(const QString& picture_name, const QString& caption, const forms::Action& action);
forms::Element close_link(const forms::Action& action);
/// A page set's first page.
forms::Item title_page(forms::Items lines);

/// Dims the whole of `screen` while it is shown, and is hidden at first.
QWidget& make_shade(QWidget& screen);

} // namespace ksw
