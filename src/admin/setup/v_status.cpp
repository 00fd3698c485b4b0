// The office's own captions for the twenty user-definable fields.
#include "admin/admin.h"
#include "data/schema/settings.h"
#include "platform/forms/kit.h"
#include "shell/ksw_classes.h"

namespace ksw {

using namespace forms;

namespace {

Item page_of_labels(const QString& title, int first) {
    std::vector<Items> lines;
    for (int number = first; number < first + 10; ++number)
        lines.push_back({QString::number(number), text(settings::stat_lbl[number]).stays_when_full()});
    return group(title, Fields(lines));
}

struct FieldLabels {
    explicit FieldLabels(App& owner) : app(owner), row(app.database.open(settings::table)) {}

    Item content() {
        return Column{
            heading("User Definable Field Labels - Status Of Case Screen (Tab 13)"),
            label("Use this screen to DEFINE field labels for items not defined elsewhere in the program.  "
                  "These may be items unique to your office.")
                .wrapped(),
            note("You may change the labels that go on main tab 13.  These { Field Labels } will be used for "
                 "all records.  Make your decision about labels early in the process.  You should not later "
                 "change them if data has already been added into respective fields."),
            Columns{page_of_labels("Page 1", 1), page_of_labels("Page 2", 11)},
            Buttons{button("&Save", [this] { save(); }), button("&Cancel", screen.closer()).cancels()}};
    }

    void save() {
        if (done(app.ui, row.commit()))
            screen.close();
    }

    App& app;
    tables::Cursor row;
    Screen screen{app.ui, {"v_status", "Status Screen"}, {rows_of(row), my_textbox(app, {})}};
};

} // namespace

void v_status(App& app) {
    const auto labels = std::make_shared<FieldLabels>(app);
    labels->screen.open(labels->content(), labels);
}

} // namespace ksw
