// Classifying and naming a client.
#include "data/client.h"

#include "data/schema/auto.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

#include <span>

namespace ksw {
namespace {

// Classifies a client by the beginnings of its text fields and builds its name for keys and
// headings. The status tests share this helper, which minds capitals: "Negotiated" passes for
// "Negotiat", "open" does not pass for "Open". The keys are put together from fixed-width parts,
// last, first and middle name and then the accident date, and the sample client is recognized by
// the name part alone.
bool begins_with_one_of(const QString& text, std::span<const QStringView> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](QStringView word) { return text.startsWith(word); });
}

// The padding keeps the names apart: without it "Li" with "Ana" and "Lia" with "Na" would both
// give LIANA.
std::string key_part(const Text& field, const QString& name) {
    return to_code_page(upper(padded(name, field.width)));
}

} // namespace

bool status_begins_with(const Row& client, std::initializer_list<QStringView> words) {
    return begins_with_one_of(client[auto_::status], words);
}

bool is_open_or_in_suit(const Row& client) {
    return status_begins_with(client, {u"Open", u"Litigate"});
}

bool in_open_group(const Row& client) {
    return begins_with_one_of(client[auto_::status], open_group);
}

bool counts_for_statute_warning(const Row& client) {
    return in_open_group(client) || client[auto_::status].size() < 5;
}

// A blank position is not taken for a passenger.
bool is_passenger_client(const Row& client) {
    const QString position = client[auto_::posincar];
    return !position.isEmpty() && !position.startsWith(u"DRIVER", Qt::CaseInsensitive);
}

// The third character decides: "99W123" is such a case. A number of fewer than three characters
// gives an empty text here and is not.
bool is_work_comp_case(const Row& client) {
    return client[auto_::casenum].mid(2, 1).toUpper() == "W";
}

// A blank type, or one shorter than five characters, counts as a road case too.
bool is_ordinary_road_case(const Row& client) {
    const QString type = client[auto_::case_type];
    return type.startsWith(u"Auto") || type.startsWith(u"Motorcycle") || type.size() < 5;
}

bool is_sample_client(const Row& client) {
    // The client's key goes on with the accident date, which the sample key lacks, so only the
    // beginning is compared and any date will do.
    return name_key(client).starts_with(sample_client_key());
}

std::string name_key(const QString& last, const QString& first, const QString& middle) {
    return key_part(auto_::clilname, last) + key_part(auto_::clifname, first) +
           key_part(auto_::climname, middle);
}

std::string name_key(const Row& client) {
    return name_key(client[auto_::clilname], client[auto_::clifname], client[auto_::climname]) +
           date_key(client[auto_::accdate]).toStdString();
}

std::string sample_client_key() {
    return name_key("Sample", "Zavi", "Brindle");
}

// These are the four fields that name_key reads from a row, so the child gives the same key as its
// client. The child must store them under the same names.
void copy_name_key(const Row& client, Row& child) {
    for (const Field& field :
         std::array<Field, 4>{auto_::clilname, auto_::clifname, auto_::climname, auto_::accdate})
        child.set_value(field.stored_name(), client.value(field.stored_name()));
}

QString full_name(const Row& client) {
    return client[auto_::clilname] + ", " + client[auto_::clifname] + ' ' + client[auto_::climname];
}

QString banner_line(const Row& client) {
    return full_name(client) + "    * " + padded(client[auto_::casenum], auto_::casenum.width) + " *    " +
           date_or_slashes(client[auto_::accdate]);
}

QString notes_heading(const Row& client) {
    return "Notes for :" + full_name(client) + "    Client ID#:" + client[auto_::client_id];
}

} // namespace ksw
