// What follows from a client's `auto` row: its classifications, and its name in the forms that screens use.
#pragma once

#include "platform/fields/field.h"

namespace ksw {

/// The statuses of the cases that are still being worked on.
inline constexpr std::array<QStringView, 4> open_group{u"Open", u"Litigate", u"Demand", u"Negotiat"};
/// The sample client's first, middle and last name, joined and in capitals.
inline constexpr QStringView sample_client_names = u"ZAVIBRINDLESAMPLE";

bool status_begins_with(const Row& client, std::initializer_list<QStringView> words);
/// Narrower than the open group: such a case shows no status banner, and is not offered for the archive.
bool is_open_or_in_suit(const Row& client);
bool in_open_group(const Row& client);
/// Also a client whose status is blank or shorter than five characters.
bool counts_for_statute_warning(const Row& client);
/// Any position but the driver's counts, "N/A" included.
bool is_passenger_client(const Row& client);
bool is_work_comp_case(const Row& client);
bool is_ordinary_road_case(const Row& client);
/// The client that ships as an example, and cannot be changed or deleted.
bool is_sample_client(const Row& client);

/// The beginning of a `comboname` key: the three names in capitals, each at its full width.
std::string name_key(const QString& last, const QString& first, const QString& middle);
/// The whole `comboname` key of an `auto` row, or of a row that carries copies of its names and date.
std::string name_key(const Row& client);
std::string sample_client_key();
/// Fills a child row's copies of the client's names and accident date, by which the older screens find it.
void copy_name_key(const Row& client, Row& child);

/// "Sample, Zavi Brindle". The blank before the middle name stays when there is none.
QString full_name(const Row& client);
/// The main screen's banner, `comboname_display`.
QString banner_line(const Row& client);
/// The first line of the client's notebook.
QString notes_heading(const Row& client);

} // namespace ksw
