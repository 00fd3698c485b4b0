// The examples that a new installation shows. Every person, firm and place in them is invented.
#pragma once

#include "data/new_rows.h"

namespace ksw {

/// Whom and where the examples name as having done the work.
struct Staff {
    QString initials;
    QString office;
};

/// A contact in each category of the rolodex, and a few telephone messages.
void add_sample_contacts(NewRows& rows, const Staff& staff, QDate today);
/// A small library of approved form letters.
void add_sample_letters(NewRows& rows);
/// The protected sample client, with rows in every client table. The case has just been settled, so it shows
/// the money screens filled and never raises a statute warning.
void add_sample_case(NewRows& rows, const Staff& staff, QDate today);

// The parts of that case. `client` is its `auto` row and `more` its `auto2` row.

void add_sample_parties(NewRows& rows, const Row& client);
void add_sample_money(NewRows& rows, Row& client, Row& more);
void add_sample_history(NewRows& rows, const Row& client, const Staff& staff, QDate today);

} // namespace ksw
