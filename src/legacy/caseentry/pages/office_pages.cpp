// The older pages whose captions each office chooses for itself.
#include "data/schema/auto2.h"
#include "data/schema/settings.h"
#include "legacy/caseentry/pages/pages.h"

namespace ksw {

using namespace forms;

namespace {

/// `count` lines from the number `first` on, running down the left half and then down the right.
template <class Value>
OlderPage captioned_values(OlderScreens& older, const Family<Text, 24>& captions,
                           const Family<Value, 24>& values, int first, int count) {
    older.app.tables.settings.refresh();
    std::array<FieldLines, 2> halves;
    for (int number = first; number < first + count; ++number)
        halves.at(number - first < count / 2 ? 0 : 1)
            .push_back(Items{text(captions[number]).display_only().called(QString("Caption %1").arg(number)),
                             box_for(values[number]).called(QString("Value %1").arg(number))});
    return {Columns{Fields(halves[0]), Fields(halves[1])}};
}

} // namespace

OlderPage page_12(OlderScreens& older) {
    return captioned_values(older, settings::user_def, auto2::user, 1, 12);
}

OlderPage page_13(OlderScreens& older) {
    return captioned_values(older, settings::user_def, auto2::user, 13, 12);
}

OlderPage page_18(OlderScreens& older) {
    return captioned_values(older, settings::stat_lbl, auto2::status, 1, 24);
}

} // namespace ksw
