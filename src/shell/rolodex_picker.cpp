// The rolodex picker, `v_transferrolodex`.
#include "shell/rolodex_picker.h"

#include "data/schema/auto.h"
#include "data/schema/rolodex.h"
#include "platform/forms/kit.h"
#include "shell/edit_mode.h"

namespace ksw {

using namespace forms;

namespace {

/// In capitals; empty for every category.
QStringList categories_of(const QString& key) {
    const std::map<QString, QStringList> categories{
        {"BodyShop", {"BODY SHOP", "TOW TRUCK"}},
        {"TowTruck", {"TOW TRUCK"}},
        {"Police", {"POLICE"}},
        {"Doctor", {"DOCTOR", "HOSPITAL", "PHYSICAL THERAPY", "CHIRO CLINIC"}},
        {"Insurance", {"INSURANCE COMPANY", "INSURANCE AGENT", "INSURANCE ADJUSTER"}},
        {"Employer", {"EMPLOYER"}},
        {"Investigator", {"INVESTIGATOR"}},
        {"CarRental", {"CAR RENTAL"}},
        {"FoodService", {"FOOD SERVICE"}},
        {"Bank", {"BANK"}},
        {"Other", {"OTHER"}},
        {"Physical Therapy", {"PHYSICAL THERAPY"}},
        {"Chiro Clinic", {"CHIRO CLINIC"}}};
    const auto found = categories.find(key);
    return found == categories.end() ? QStringList() : found->second;
}

class RolodexPicker {
public:
    RolodexPicker(App& app, const QString& key)
        : app_(app), categories_(categories_of(key)), contacts_(app.tables.open(rolodex::table, "category")),
          // The zip box edits the client's own row, so it needs the client's lock like any other change.
          screen_(app.ui,
                  {.name = "v_transferrolodex",
                   .title = "Rolodex Transfer Form",
                   .size = {760, 420},
                   .frame = Frame::no_close_box},
                  {rows_of(app.tables.auto_),
                   {.before_change = [&app] { return turn_off_controls_mainscr(app); }}}) {}

    std::optional<Record> run() {
        restrict();
        screen_.run(content());
        return chosen_;
    }

private:
    enum Option { whole_category = 1, clients_zip };

    Item content() {
        return Column{
            heading("Double Click on Desired Entry to Transfer Data "),
            Grid(contacts_,
                 {column("Category", rolodex::category, 17), column("Company Name", rolodex::rolocomp, 30),
                  column("Contact Person", rolodex::rolocontac, 22), column("City", rolodex::rolocity, 16),
                  column("Zipcode", rolodex::rolozip, 10)})
                .on_choose([this] { choose(); })
                .called("Contacts")
                .stretch(),
            Line{Radio(option_,
                       {"Show All Records In This Category", "Restrict List To Client's Zipcode Only"})
                     .on_pick([this] { restrict(); }),
                 gap(16), "Client's Zipcode:", text(auto_::clizip), spacer(),
                 button("&Cancel", screen_.closer()).cancels().on_escape()}};
    }

    void restrict() {
        contacts_.set_filter([this](const Row& contact) {
            return categories_.isEmpty() || categories_.contains(upper(contact[rolodex::category]));
        });
        if (option_ == clients_zip) {
            contacts_.narrow([zip = app_.tables[auto_::clizip]](const Row& contact) {
                return without_trailing_blanks(contact[rolodex::rolozip].left(auto_::clizip.width)) == zip;
            });
        }
        if (option_ == whole_category || !contacts_.in_view())
            contacts_.first();
    }

    void choose() {
        chosen_ = Record::copy_of(contacts_);
        screen_.close();
    }

    App& app_;
    QStringList categories_;
    tables::Cursor contacts_;
    int option_ = whole_category;
    std::optional<Record> chosen_;
    Screen screen_;
};

} // namespace

std::optional<Record> steal_data(App& app, const QString& key) {
    return RolodexPicker(app, key).run();
}

} // namespace ksw
