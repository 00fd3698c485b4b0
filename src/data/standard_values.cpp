// The fixed lists.
#include "data/standard_values.h"

namespace ksw {

// These texts are stored in rows, so a changed spelling, even of the shortened "Negotiat", no
// longer equals what older rows hold.
QStringList case_statuses() {
    return {"Open", "Sub Out", "Litigate", "Settled", "Rejected", "Demand", "Negotiat"};
}

// Shares its first four entries with case_statuses, but ends in "Dropped" where that list has
// "Rejected", and it has no "Demand" or "Negotiat". A status taken from one list may be absent
// from the other.
QStringList work_comp_statuses() {
    return {"Open", "Sub Out", "Litigate", "Settled", "Dropped"};
}

// The three combined types end in " | Work Comp", with a blank on both sides of the bar. "Prod
// Lib" is shortened only there, so cutting off the ending does not give back "Product Liability".
// "Other" is not the last entry.
QStringList case_types() {
    return {"Auto",
            "Motorcycle",
            "Slip & Fall",
            "Premises",
            "Malpractice",
            "Wrongful Death",
            "Dog Bites",
            "Product Liability",
            "Other",
            "Auto | Work Comp",
            "Slip & Fall | Work Comp",
            "Prod Lib | Work Comp",
            "Pedestrian"};
}

QStringList client_positions() {
    return {"Driver",         "Passenger",        "Right Front Pass", "Front Middle Pass",
            "Left Back Pass", "Back Middle Pass", "Right Back Pass",  "N/A"};
}

// The six seats are spelled as in client_positions but stand in another order, so a position must
// be carried between the lists by its text and not by its index.
QStringList witness_positions() {
    return {"Right Back Pass",  "Right Front Pass", "Front Middle Pass", "Left Back Pass",
            "Back Middle Pass", "Passenger",        "Just a Witness"};
}

// "Mrs" has no full stop, unlike the other titles, and is spelled the same way in
// work_comp_titles.
QStringList client_titles() {
    return {"Mr.", "Ms.", "Mrs", "Dr.", "Sr.", "Sra.", "Lic."};
}

// The first four of client_titles, in the same order.
QStringList work_comp_titles() {
    return {"Mr.", "Ms.", "Mrs", "Dr."};
}

QStringList marital_statuses() {
    return {"M", "S", "W"};
}

// "Other" stands in the middle, so code must not take the last entry for it.
QStringList rolodex_categories() {
    return {"Doctor",
            "Body Shop",
            "Hospital",
            "Police",
            "Insurance Company",
            "Insurance Agent",
            "Insurance Adjuster",
            "Investigator",
            "Tow Truck",
            "Car Rental",
            "Food Service",
            "Bank",
            "Other",
            "Employer",
            "Physical Therapy",
            "Chiro Clinic"};
}

// "Investigator" and "Private Investigator" are separate entries; a search for part of the text
// would confuse them.
QStringList default_expense_descriptions() {
    return {"Police Report",
            "Courier Service",
            "Administrative Fee(s)",
            "Investigator",
            "Private Investigator",
            "Photos",
            "Choice Point Searches",
            "Court Filing Fees",
            "Process Server",
            "Jury/Arbitrator Fees",
            "Interpreter",
            "Medical Reviews / Records",
            "Medical Reduction Fees",
            "Client Advances",
            "Photocopies (color & b/w)",
            "Word Processing Charges",
            "Mail Expenses",
            "Other"};
}

// The order runs along each row of three, not down the columns: "SR-19 Response" is the second
// name.
QStringList default_item_names() {
    return {"Defendant Response",    "SR-19 Response",        "Witness # 1 Statement",
            "Property Dmg Est #1",   "Witness # 2 Statement", "Property Dmg Est #2",
            "Police Reports",        "Property Dmg Draft",    "Doctor's Lien",
            "Bodily Injury Draft",   "Loss of Wages",         "Medical Payment Draft",
            "DMV Report (Def recs)", "Sub-In File",           "Doctor # 1 Report",
            "Hospital 1 Report",     "Clinic Report",         "Workplace"};
}

} // namespace ksw
