// The form letters that a new installation starts with. Their layouts are in assets/data_folder.
#include "data/sample/sample.h"
#include "data/schema/form_let.h"

namespace ksw {
namespace {

// Holds the wording of the starting form letters and adds each one as a row. `library` builds the
// list, and `add_sample_letters` walks it, joins the paragraphs into one body and numbers the
// layout files by position. The order of the list therefore matters: it must match the order of
// the layouts, while `sort_order` is stored separately and can change without touching them.
struct Letter {
    // Stored in `letdescrip`. It plays no part in finding the layout, so rewording it does not
    // break that link.
    const char* description;
    // Text, not a number. All values have four digits, so they sort the same way as text and as
    // numbers, and the steps of 100 leave room to put a letter between two others.
    const char* sort_order;
    // Copied into `protectit` without being negated, so a true value there belongs to a letter
    // that can be edited when it is printed.
    bool editable_when_printing;
    // Without line breaks of their own; the breaks between them are added when the body is joined.
    // The list may be empty, as for the envelope, and the body is then empty too.
    QStringList paragraphs;
};

/// In the order of their layouts, from Let_1 on.
std::vector<Letter> library() {
    // A new letter belongs at the end, together with a layout of the next number. Put in the
    // middle, it would shift every later letter to its neighbour's layout: the demand letter is
    // fourth and uses Let_4.frx, but with another letter before it, it would ask for Let_5.frx.
    return {
        {"PLAIN LETTER (TEMPLATE)",
         "1000",
         true,
         {"We are writing to bring you up to date on your case. Please call our office at your earliest "
          "convenience, and let us know at once if your address or telephone number changes."}},
        {"LETTER OF REPRESENTATION",
         "1100",
         false,
         {"This office represents the client named above for injuries and losses suffered in an accident "
          "with your insured. Please direct all further communication to us, and do not contact our client. "
          "Any authorization that our client has given you is withdrawn.",
          "Please confirm in writing within ten days that the loss is covered, and state the limits of every "
          "policy that may apply. Kindly send us copies of any statement taken from our client, and preserve "
          "all photographs, estimates and vehicle data.",
          "We will forward the medical records and bills once treatment is complete."}},
        {"MEDICAL RECORDS REQUEST",
         "1200",
         false,
         {"This office represents your patient in a claim for the injuries suffered on the date above. A "
          "signed authorization is enclosed.",
          "Please send us a complete copy of the patient's chart from that date to the present, including "
          "reports, notes and test results, together with an itemized statement of all charges and payments.",
          "If there is a charge for copying, please tell us the amount beforehand. Thank you for your "
          "help."}},
        {"DEMAND LETTER",
         "1300",
         true,
         {"Our client has completed treatment, and the claim is ready for your evaluation. The evidence "
          "shows that your insured caused this accident and that our client could not have avoided it.",
          "The enclosed records describe our client's injuries, the treatment they required and their effect "
          "on work and daily life. Apart from pain and suffering, the losses to date are as follows."}},
        {"RETAINER AGREEMENT",
         "1400",
         false,
         {"1. Fee. The Attorney's fee is ______ percent of any amount recovered before a lawsuit is filed, "
          "and ______ percent of any amount recovered afterwards. If nothing is recovered, no fee is owed.",
          "2. Costs. The Attorney may advance the costs of the case, such as charges for records, filing and "
          "experts. They are repaid from the Client's share of the recovery.",
          "3. Medical bills. Bills and liens remain the Client's responsibility. The Attorney may pay them "
          "from the Client's share of the recovery.",
          "4. Settlement. No claim will be settled without the Client's consent. The Attorney has made no "
          "promise about the outcome.",
          "5. Ending this agreement. The Client may discharge the Attorney at any time, and the Attorney may "
          "withdraw on reasonable notice. The Attorney keeps a lien on any recovery for costs advanced and "
          "for the reasonable value of the work done."}},
        {"CLIENT LETTER (SPANISH)",
         "1500",
         true,
         {"Gracias por confiar su caso a nuestra oficina. Ya hemos abierto su expediente y nos comunicaremos "
          "con las compañías de seguros en su nombre.",
          "Por favor, no hable del accidente con ningún ajustador ni firme documento alguno sin "
          "consultarnos. Asista a todas sus citas médicas y guarde los recibos de sus gastos.",
          "Avísenos de inmediato si cambia de domicilio o de teléfono. Si tiene alguna pregunta, llámenos; "
          "con gusto le atenderemos."}},
        {"FINAL DISBURSEMENT STATEMENT",
         "1600",
         false,
         {"I have read this statement and approve the payments shown. I understand that any bill that is not "
          "listed here remains my responsibility."}},
        {"ENVELOPE TO CLIENT", "1900", false, {}},
    };
}

} // namespace

// Every letter is added as approved. A blank line separates the paragraphs of a body, written as
// two carriage return and line feed pairs.
void add_sample_letters(NewRows& rows) {
    // Raised before each use, so the first letter gets Let_1.frx and the eighth, the envelope,
    // Let_8.frx.
    int number = 0;
    for (const Letter& letter : library()) {
        rows.add({{form_let::letdescrip, letter.description},
                  {form_let::let_body, letter.paragraphs.join("\r\n\r\n")},
                  {form_let::dosname, QString("Let_%1.frx").arg(++number)},
                  {form_let::sort_order, letter.sort_order},
                  {form_let::isapproved, true},
                  {form_let::protectit, letter.editable_when_printing}});
    }
}

} // namespace ksw
