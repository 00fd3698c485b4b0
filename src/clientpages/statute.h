// The statute of limitations: the date that Save stores, and the interim dates that the pages only show.
// Without an accident date there is no statute, and each of these gives a null date.
#pragma once

#include "data/tort_days.h"
#include "platform/fields/field.h"

namespace ksw {

struct StatuteFacts {
    QDate accident;
    bool government_claim = false;
    QDate rejected; ///< Counts only in a government claim.
};

/// From a client's `auto` and `auto2` rows.
StatuteFacts statute_facts(const Row& client, const Row& extension);

/// The last day to file suit. A weekend moves it on to the Monday.
QDate statute_of_limitations(const StatuteFacts& facts, const TortDays& days);
/// Puts the statute into both rows, for the caller to commit, and empties the rejection date of an ordinary
/// claim. A work-comp case keeps that date, which is its demand letter's. True when there is a statute and
/// it is not the one of the previous computation: then it needs its task.
bool store_statute(Row& client, Row& extension, const TortDays& days, bool work_comp_case);

// Interim dates. Their day counts differ from box to box on purpose, and none is moved off a weekend.

QDate interim_by_office_counts(const StatuteFacts& facts, const TortDays& days);
/// 335 days, whatever the claim.
QDate interim_by_accident(const StatuteFacts& facts);
/// 335 days, or 150 in a government claim; a rejection plays no part.
QDate interim_by_kind_of_claim(const StatuteFacts& facts);
/// 335 days, or 150 from the rejection of a government claim. Until that comes, `shown` stays.
QDate interim_by_rejection(const StatuteFacts& facts, QDate shown);

} // namespace ksw
