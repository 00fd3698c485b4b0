// The older pages whose captions each office chooses for itself, and the setup of those captions.
#include "data/schema/auto2.h"
#include "data/schema/settings.h"
#include "legacy/caseentry/caseentry.h"
#include "legacy/caseentry/pages/pages.h"

namespace ksw {

using namespace forms;

namespace {

/// `count` lines from the number `first` on, running down the left half and then down the right.
Item in_two_columns(int first, int count, const std::function<Items(int)>& line) {
    std::array<FieldLines, 2> halves;
    for (int index = 0; index < count; ++index)
        halves.at(index < count / 2 ? 0 : 1).push_back(line(first + index));
    return Columns{Fields(halves[0]), Fields(halves[1])};
}

template <class Value>
OlderPage captioned_values(OlderScreens& older, const Family<Text, 24>& captions,
                           const Family<Value, 24>& values, int first, int count) {
    older.app.tables.settings.refresh();
    return {in_two_columns(first, count, [&](int number) -> Items {
        return {text(captions[number]).display_only().called(QString("Caption %1").arg(number)),
                box_for(values[number]).called(QString("Value %1").arg(number))};
    })};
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

void user_captions(App& app) {
    tables::Cursor office = app.tables.open(settings::table);
    Screen screen(app.ui, {.name = "user_captions", .title = "User Definable Captions"},
                  {rows_of(office), at_once(app.ui)});
    const auto caption = [](int number) -> Items {
        return {QString::number(number), text(settings::user_def[number])};
    };
    screen.run(Column{in_two_columns(1, 24, caption), Buttons{button("E&xit", screen.closer()).on_escape()}});
}

} // namespace ksw
