// The sample rolodex and telephone messages.
#include "data/sample/contacts.h"

#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/schema/rolodex.h"
#include "data/schema/tele.h"

namespace ksw {
namespace {

// clang-format off
constexpr std::array<SampleContact, 20> contacts{{
    {"Doctor", "Larkmoor Orthopedic Group", "Ilse Varnhagen, M.D.",
     "410 Quillon Avenue", "Larkmoor", "90811", "(555)555-0111", "office@larkortho.example"},
    {"Doctor", "Tamsin Ridge Neurology", "Obed Calloran, M.D.",
     "77 Fennel Court, Suite 5", "Tamsin Ridge", "90842", "(555)555-0112", "desk@tamsinneuro.example"},
    {"Body Shop", "Truform Collision Center", "Dex Marlowick",
     "1902 Foundry Lane", "Larkmoor", "90813", "(555)555-0113", "estimates@truform.example"},
    {"Hospital", "Port Averil Community Hospital", "Medical Records",
     "1 Infirmary Way", "Port Averil", "90820", "(555)555-0114", "records@averilhospital.example"},
    {"Police", "Larkmoor Police Department", "Traffic Division",
     "200 Civic Plaza", "Larkmoor", "90811", "(555)555-0115", "reports@larkmoorpd.example"},
    {"Insurance Company", "Harrowgale Mutual Insurance", "Nerys Oakhallow",
     "P.O. Box 4410", "Port Averil", "90821", "(555)555-0116", "claims@harrowgale.example"},
    {"Insurance Company", "Copperwren Casualty Company", "Tobiah Renquill",
     "8800 Ledger Boulevard", "Vesper Flats", "90860", "(555)555-0117", "claims@copperwren.example"},
    {"Insurance Company", "Stillmere Indemnity", "Ansa Dorwick",
     "35 Actuary Row", "Tamsin Ridge", "90841", "(555)555-0118", "claims@stillmere.example"},
    {"Insurance Agent", "Pellam & Voss Insurance Agency", "Corin Pellam",
     "58 Market Arcade", "Larkmoor", "90812", "(555)555-0119", "corin@pellamvoss.example"},
    {"Insurance Adjuster", "Evenkeel Claims Service", "Maud Ferrowby",
     "640 Tally Street", "Vesper Flats", "90861", "(555)555-0120", "maud@evenkeel.example"},
    {"Investigator", "Lanternfish Investigations", "Rook Talvane",
     "12 Wharf Steps", "Port Averil", "90822", "(555)555-0121", "rook@lanternfish.example"},
    {"Tow Truck", "Hitchwell Towing", "Dispatch",
     "3050 Gravel Road", "Larkmoor", "90813", "(555)555-0122", "dispatch@hitchwell.example"},
    {"Car Rental", "Sparewheel Rentals", "Juno Abernall",
     "9 Terminal Loop", "Port Averil", "90823", "(555)555-0123", "desk@sparewheel.example"},
    {"Food Service", "The Recess Deli", "Orders",
     "104 Main Street", "Larkmoor", "90811", "(555)555-0124", "orders@recessdeli.example"},
    {"Bank", "Larkmoor Trust & Savings", "Edda Quarles",
     "300 Civic Plaza", "Larkmoor", "90811", "(555)555-0125", "trust@larkmoortrust.example"},
    {"Other", "Fleetfoot Attorney Service", "Pim Sorrelby",
     "18 Courthouse Square", "Larkmoor", "90811", "(555)555-0126", "filings@fleetfoot.example"},
    {"Employer", "Brightloom Textiles", "Hana Westerlyn",
     "2200 Spindle Drive", "Vesper Flats", "90862", "(555)555-0127", "payroll@brightloom.example"},
    {"Employer", "Marrowby Freight Lines", "Gus Anselmar",
     "75 Depot Road", "Port Averil", "90824", "(555)555-0128", "safety@marrowby.example"},
    {"Physical Therapy", "Stridewell Physical Therapy", "Lio Fenmarch, P.T.",
     "515 Quillon Avenue", "Larkmoor", "90811", "(555)555-0129", "front@stridewell.example"},
    {"Chiro Clinic", "Plumbline Chiropractic", "Vera Oddisley, D.C.",
     "89 Alder Walk", "Tamsin Ridge", "90843", "(555)555-0130", "care@plumbline.example"},
}};
// clang-format on

} // namespace

// Collects the contacts of the category in table order and picks one by remainder. With the three
// insurance companies, number 1 gives the second of them, and so does 4, since 4 % 3 is 1. The
// reference is to an entry of the constant table, so it stays valid for the whole run.
const SampleContact& sample_contact(std::string_view category, int number) {
    // Pointers into the table rather than copies, so that the result outlives this vector.
    std::vector<const SampleContact*> found;
    // Compares the text itself, so the category must match the table's spelling and case exactly.
    for (const SampleContact& contact : contacts)
        if (contact.category == category)
            found.push_back(&contact);
    // An empty list skips the remainder, which would divide by zero, and `at(0)` then throws
    // `std::out_of_range`; a misspelled category therefore fails here. `number` is turned into an
    // unsigned value for the remainder, so a negative one does not count back from the end.
    return *found.at(found.empty() ? 0 : number % found.size());
}

// Sets the five address fields of any row, whichever table's fields the caller names. The state is
// not a parameter: it is "CA" for every address set here.
void set_address(Row& row, const AddressFields& fields, const QString& street, const QString& city,
                 const QString& zip, const QString& phone) {
    set_fields(row, {{fields.street, street},
                     {fields.city, city},
                     {fields.state, "CA"},
                     {fields.zip, zip},
                     {fields.phone, phone}});
}

// Person and e-mail are left to the callers, as `AddressFields` has no place for them.
void set_contact(Row& row, const Text& company, const AddressFields& fields, const SampleContact& contact) {
    row.set(company, contact.company);
    set_address(row, fields, contact.street, contact.city, contact.zip, contact.phone);
}

// Fills the insurer's columns in the client's own row by copying, so nothing here ties them to the
// rolodex entry afterwards.
void set_client_insurer(Row& client, const SampleContact& insurer) {
    using namespace auto_;
    // The braces follow the order of `AddressFields`: street, city, state, zip, phone. All five
    // are `Text`, so two that changed places would still compile and put, say, the zip into the
    // state.
    set_contact(client, cliinsco, {cliinsadd, cliinscity, cliinsstat, clinszip, clinsphone}, insurer);
    set_fields(client, {{cliadjust, insurer.person}, {cliagemail, insurer.email}});
}

// As `set_client_insurer`, with the columns of the defendant's row.
void set_defendant_insurer(Row& defendant, const SampleContact& insurer) {
    using namespace defends;
    set_contact(defendant, insco, {insadd, definscity, inssta, inszip, insphone}, insurer);
    set_fields(defendant, {{insadjust1, insurer.person}, {d_insemail, insurer.email}});
}

// The contact's person becomes the doctor's name whole, with a title such as "M.D." where the
// table has one.
void set_doctor(Row& doctor, const SampleContact& clinic) {
    using namespace clidocs;
    set_contact(doctor, doc_clinic, {doc_add, doc_city, doc_stat, doc_zip, doc_phon}, clinic);
    set_fields(doctor, {{doc_name, clinic.person}, {doc_email, clinic.email}});
}

// Adds one rolodex row for each entry of the table, then three telephone messages dated back from
// `today`.
void add_sample_contacts(NewRows& rows, const Staff& staff, QDate today) {
    for (const SampleContact& contact : contacts) {
        using namespace rolodex;
        // Holds what `set_contact` does not set; the company and address follow through the
        // returned row.
        Record& row = rows.add({{category, contact.category},
                                {rolocontac, contact.person},
                                {roloemail, contact.email},
                                {rolocommen, "An example, which you may change or delete."}});
        set_contact(row, rolocomp, {roloaddres, rolocity, rolostate, rolozip, rolophone}, contact);
    }

    // Takes caller and number from a contact, so that a message agrees with its rolodex row. The
    // same staff member is both the one called and the one who took the call.
    const auto message = [&](int days_ago, const SampleContact& from, const char* purpose,
                             const char* action) {
        // The qualifier is needed for `tele::purpose`, since the bare name is the lambda's own
        // parameter.
        rows.add({{tele::call_date, today.addDays(-days_ago)},
                  {tele::caller, from.person},
                  {tele::callerphon, from.phone},
                  {tele::callwasfor, staff.initials},
                  {tele::purpose, purpose},
                  {tele::actiontake, action},
                  {tele::whotookcal, staff.initials}});
    };
    // Number 1 is the second insurance company of the table, so reordering those entries changes
    // who calls here.
    message(6, sample_contact("Insurance Company", 1), "The release in the Sample case has arrived.",
            "None. The draft goes out this week.");
    message(2, sample_contact("Physical Therapy"), "Asks when the lien in the Sample case will be paid.",
            "Call back once the draft has cleared.");
    // Zero days back dates this call `today` itself.
    message(0, sample_contact("Bank"), "The deposit to the trust account has cleared.",
            "Prepare the disbursement checks.");
}

} // namespace ksw
