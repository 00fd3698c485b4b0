// The screen on which anybody produces a letter for a client.
#include "correspondence/envelopes/v_envelope.h"
#include "correspondence/letters/letter_actions.h"
#include "correspondence/letters/letter_data.h"
#include "correspondence/letters/letter_frame.h"
#include "correspondence/letters/letter_log.h"
#include "correspondence/letters/letter_screens.h"
#include "data/schema/auto.h"
#include "data/schema/form_let.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Runs the screen that turns a client and a letter into a printout, a PDF or a Word file. The
// three output buttons meet in produce, which checks client and approval, prepares the data,
// builds the report and sends it to the one output asked for. A printed letter is logged at once
// unless it is an envelope, while for the two external programs the user is asked whether it was
// printed. The buttons share the frame's catalogue cursor, so approval, body text and log entry
// refer to the same letter.
enum class Output { printer, pdf, word };

constexpr auto show_all = "Show All";
constexpr auto not_approved =
    "Your selected letter has not (as yet) been Approved by the Supervisor in your office.\n\n"
    "Check with your Supervisor and have them Approve the letter if it is found to be grammatically correct.";

// The buttons and the status list capture this object's address, so it must stay in place while
// run is active. The temporary in v_print_let lives until run returns.
class PrintScreen {
public:
    explicit PrintScreen(App& app)
        : app_(app), frame_(app, {.name = "v_print_let",
                                  .title = "Print Form Letters",
                                  .instruction = "Select Client and then Choose Which Letter To Print",
                                  .doctors = "Doctors",
                                  .case_number_hint = "--- Click"}) {}

    void run() {
        // The output is captured by value, since the parameter does not outlive this call.
        const auto output = [this](const QString& caption, Output to) {
            return frame_.letter_button(caption, [this, to] { produce(to); });
        };
        frame_.run({.beside_case_number =
                        Line{"Select Client Status", drop_down(status_, {show_all, "Open", "Sub Out",
                                                                         "Litigate", "Settled", "Dropped"})
                                                         .on_pick([this] { show_status(); })},
                    .under_letters = Line{"Will Selected Letter Allow Modifications At This Time?",
                                          frame_.print_time_flag()},
                    .buttons = {output("Print &Letter", Output::printer), output("&View as PDF", Output::pdf),
                                output("Export To &Word", Output::word),
                                frame_.letter_button("Modify &Body Of Letter", [this] { modify_body(); }),
                                button("Letter Progress &Report", [this] { view_progress(); }),
                                icon_button("printer", "Release the printer",
                                            [this] { flush_printer_if_marked(app_); }),
                                // Never shown: the office prints its envelopes as letters.
                                frame_.letter_button("Print &Envelope", [this] { print_envelope(); })
                                    .enabled_when([this] { return frame_.letter_chosen(); })
                                    .visible_when([] { return false; })}});
    }

private:
    tables::Cursor& letter() { return frame_.catalogue(); }

    void show_status() {
        // The filter takes its own copy of the status, so it keeps testing the value that was
        // picked even if the field changes later.
        const auto has_status = [status = status_](const Row& client) {
            return client[auto_::status] == status;
        };
        // "Show All" is not a status that a client is compared with; it gives a default-built
        // filter instead. Picking "Settled", by contrast, keeps the clients whose status equals
        // that text.
        frame_.filter_clients(status_ == show_all ? tables::Filter() : has_status);
    }

    // An approved letter passes for every output, without a message. An unapproved one brings the
    // notice each time but passes only as a PDF, and then the notice has the extra sentence saying
    // that viewing is granted.
    bool passes_approval(Output output) {
        if (letter()[form_let::isapproved])
            return true;
        const auto* granted = "\n\nSince you selected to only 'View' the letter at this time, your viewing "
                              "request will be granted.";
        tell_status(app_, QString(not_approved) + (output == Output::pdf ? granted : ""), Icon::none);
        return output == Output::pdf;
    }

    void produce(Output output) {
        // The order matters: without a client there is no approval notice, and the data is
        // prepared only for a letter that may go out.
        if (!frame_.has_client() || !passes_approval(output) || !prepare_letter_data(app_, letter()))
            return;
        // Held as a copy, so that the report variable and the log entry made after the output
        // carry the same text.
        const QString description = letter()[form_let::letdescrip];
        LetterData data(app_, letter());
        data.report.variables["whatdidiprint"] = description;
        // Only the PDF has its letterhead set here. Printer and Word output keep whatever
        // LetterData put into the report.
        if (output == Output::pdf)
            data.report.variables["form_let_lethead"] = QString("formletters_letterhead.jpg");

        const ExportOptions file{.failure =
                                     "There appears to be a problem creating this letter! Process Aborted!"};
        // Each branch tests the output before it calls anything, so one report function runs at
        // most. If that function returns false, the later branches fail on their own test, and
        // nothing is logged.
        if (output == Output::printer && print_report(app_, data.report, {.dialog = true, .flush = true})) {
            // An envelope is left out of the log, but the user is still told that it went to the
            // printer.
            if (!is_envelope(description))
                log(description);
            tell_status(app_, "Your letter has been sent to the printer.");
        } else if (output == Output::pdf && view_pdf(app_, data.report, file)) {
            log_if_printed(description, "PDF viewer");
        } else if (output == Output::word && view_word_file(app_, data.report, file)) {
            log_if_printed(description, "editor");
        }
    }

    // Printing from an external program happens out of this screen's sight, so the user's answer
    // is the only ground for a log entry.
    void log_if_printed(const QString& description, const QString& program) {
        if (ask(app_.ui,
                "For complete accuracy, we like to keep a log of documents that are printed with the intent "
                "of sending this document to an outside recipient.\n\nDid you just print this document (to "
                "be mailed) while using the external " +
                    program + '?',
                "Did You Print?"))
            log(description);
    }

    void log(const QString& description) {
        // Built once, outside the lambda, so every call of the lambda logs the same client, user
        // and time.
        const SentLetter sent{app_.tables[auto_::client_id], description, app_.state.comp_user,
                              app_.clock.now()};
        log_until_done(app_, [&] { return log_letter(app_.tables, sent); });
    }

    void modify_body() {
        // True opens the editor; false only tells the user that the body is protected.
        letter()[form_let::protectit] ? v_bodyedit(app_, letter()) : tell_body_is_protected(app_);
    }

    void view_progress() {
        if (frame_.has_client())
            view_letter_progress(app_);
    }

    void print_envelope() {
        // Asks as for the printer, so the exception made for viewing a PDF does not apply to an
        // envelope.
        if (passes_approval(Output::printer))
            v_envelope(app_);
    }

    App& app_;
    // Filled by the drop-down list and read by show_status; empty until the first pick.
    QString status_;
    // Declared last and so destroyed first, while the status that its drop-down list works on
    // still exists.
    LetterFrame frame_;
};

} // namespace

void v_print_let(App& app) {
    PrintScreen(app).run();
}

} // namespace ksw
