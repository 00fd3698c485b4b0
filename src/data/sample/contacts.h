// The invented firms of the sample rolodex, which the sample case and the generated ones deal with.
#pragma once

#include "platform/fields/field.h"

namespace ksw {

struct SampleContact {
    const char* category;
    const char* company;
    const char* person;
    const char* street;
    const char* city;
    const char* zip;
    const char* phone;
    const char* email;
};

/// The first or a later contact of that category, counting round.
const SampleContact& sample_contact(std::string_view category, int number = 0);

/// The fields that hold one address.
struct AddressFields {
    const Text& street;
    const Text& city;
    const Text& state;
    const Text& zip;
    const Text& phone;
};

void set_address(Row& row, const AddressFields& fields, const QString& street, const QString& city,
                 const QString& zip, const QString& phone);
void set_contact(Row& row, const Text& company, const AddressFields& fields, const SampleContact& contact);

// The same for the contacts that a case deals with most.

void set_client_insurer(Row& client, const SampleContact& insurer);
void set_defendant_insurer(Row& defendant, const SampleContact& insurer);
void set_doctor(Row& doctor, const SampleContact& clinic);

} // namespace ksw
