// The client tabs of a personal-injury case, in their order, and what the work-comp tabs take from them.
#pragma once

#include "clientpages/page_parts.h"

namespace ksw {

forms::Page summary_tab(CasePage& page);
forms::Page personal_tab(CasePage& page);
forms::Page employer_tab(CasePage& page);
forms::Page insurance_tab(CasePage& page);
forms::Page coverages_tab(CasePage& page);
forms::Page property_damage_tab(CasePage& page);
forms::Page accident_tab(CasePage& page);
forms::Page accident_details_tab(CasePage& page);
forms::Page police_tab(CasePage& page);
forms::Page doctors_tab(CasePage& page);
forms::Page notes_tab(CasePage& page);
forms::Page photos_tab(CasePage& page);
forms::Page user_definable_tab(CasePage& page);
forms::Page settlement_tab(CasePage& page);
forms::Page checklist_tab(CasePage& page);
forms::Page contacts_tab(CasePage& page);

/// From the name to the second phone.
FieldLines name_and_address_lines(CasePage& page, const QStringList& titles);
forms::Box social_security_box();
FieldLines employer_lines(CasePage& page);
/// Six captions, from the occupation to the lost wages; `last` is the box of those.
FieldLines job_lines(const std::array<const char*, 6>& captions, const forms::Box& last);
/// The relative and the close friend who do not live with the client, a group each.
struct OtherContacts {
    forms::Item relative, close_friend;
};
OtherContacts other_contacts();

inline constexpr auto doctor_transfer_tip = "Transfer Doctor/Clinic info from Rolodex";
/// From the specialty to the phone.
FieldLines doctor_detail_lines();
struct InjuryFacts {
    forms::Item questions, description;
};
InjuryFacts injury_facts();
/// Whether a doctor is shown; says so if not.
bool has_doctor(App& app);
/// Asks first. True when the shown doctor was detached.
bool delete_doctor(App& app);

} // namespace ksw
