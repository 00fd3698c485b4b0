// Scanning and importing, with their questions and refusals.
#include "reports/documents/adding.h"

#include "data/file_names.h"
#include "platform/forms/pickers.h"
#include "platform/forms/progress.h"
#include "reports/documents/document_files.h"
#include "reports/documents/image_program.h"
#include "shell/dialogs.h"

#include <QRegularExpression>

namespace ksw::reports {

using namespace forms;
using namespace std::chrono_literals;

// Brings documents into a client's folder, by scanning or by copying a chosen file. A scan goes to
// the image program first; when that does not start, the object runs a scan of its own and holds
// it in scan_. Such a scan goes on after start has returned: report_if_ended looks in without
// waiting, finish waits, and the one that finds it over takes it out of scan_, so its result is
// told once. The import shares none of this state and asks, checks and copies within one call.
bool Scanning::start(const QDir& folder, const QString& client_id, const QString& description) {
    const QString prefix = scan_prefix(client_id, description);
    if (!is_valid_description(description) || !is_bare_name(prefix)) {
        tell_status(app_, "You have not entered a valid Description. Process aborted!");
        return false;
    }
    // scan_ has room for one scan, so an earlier one is waited for and reported before a new one
    // begins. The refusals above leave an earlier scan running.
    finish();
    // The scan's pages would land wherever a link on the way leads.
    try {
        make_folder(in_data_folder(app_.folder, folder.path()));
    } catch (const tables::Error& error) {
        tell_status(app_, QString::fromUtf8(error.what()), Icon::stop);
        return false;
    }
    const QString path = QDir::toNativeSeparators(folder.absolutePath() + '/');
    // The /batchscan argument is a list in parentheses split at commas, so one of these characters
    // in the path would be taken for part of the list. The built-in scan gets the folder as a
    // value of its own and needs no such rule.
    if (has_image_program(app_) && path.contains(QRegularExpression("[,()\"\r\n]"))) {
        tell_status(app_,
                    "The image program cannot scan into a folder whose path holds a comma, a parenthesis, "
                    "a quotation mark or a line break. Process aborted!\n\n" +
                        path);
        return false;
    }
    if (!start_image_program(app_, {"/batchscan=(" + prefix + ",1,1,2,1," + path + ",jpg,0)", "/scanhidden",
                                    "/dpi=(200,200)", "/jpgq=100"}))
        scan_ = std::make_unique<desktop::Scan>(desktop::ScanRequest{
            chosen_scanner(app_), folder.absolutePath(), prefix, app_.folder.absolutePath()});
    return true;
}

void Scanning::report_if_ended() {
    if (!scan_ || !scan_->wait(0ms))
        return;
    // scan_ is emptied before any message is shown, so a call that comes while the message is up
    // finds nothing to report. The scan itself is destroyed at the end of this statement, which is
    // why the result is held by value.
    const desktop::ScanResult result = std::exchange(scan_, nullptr)->result();
    const QString count = QString("Pages scanned: %1").arg(result.pages.size());
    if (result.fault.isEmpty())
        notice(app_.ui, count, 3s);
    else
        tell_status(app_, result.fault + "\n\n" + count, Icon::stop);
}

void Scanning::finish() {
    // Cancelling does not leave the loop: it asks the scan to stop and goes on waiting in steps of
    // 50 ms until it has ended. Only then can report_if_ended take the result, with the pages that
    // were scanned up to that point.
    for (Progress window(app_.ui, "Scanning...", Progress::Cancel::allowed); scan_ && !scan_->wait(50ms);) {
        if (!window.step(0, 0))
            scan_->cancel();
    }
    report_if_ended();
}

bool import_document(App& app, const QDir& folder, const QString& client_id) {
    const auto refuse = [&app](const QString& text) {
        tell(app.ui, text, Icon::stop, "Import Status");
        return false;
    };
    const auto agrees = [&app](const QString& question) {
        const bool yes = v_yes_no_5(app, question);
        if (!yes)
            tell_status(app, "Import cancelled!");
        return yes;
    };

    const auto source = pick_file(
        app.ui, {.title = "Import PDF, JPG, DOC or DOCX file",
                 .filter = "PDF files (*.pdf *.PDF);;JPG files (*.jpg *.JPG);;DOC files (*.doc *.DOC);;"
                           "DOCX files (*.docx *.DOCX)",
                 .prompt = "Import File:",
                 .button = "Import"});
    if (!source)
        return refuse("No file selected. Import aborted.");
    if (!Document{*source}.has_extension({"PDF", "JPG", "DOC", "DOCX"}))
        return refuse(
            "You have not selected a Valid file type.\n\nAcceptable files types are PDF, JPG, DOC or DOCX.");
    if (!agrees("Do you want to IMPORT the selected file and merge it into Kestrowe's scanned document "
                "folders?\n\nDoing so will place this file in CURRENTLY selected Kestrowe folder."))
        return false;
    const Document target = import_target(*source, folder, client_id);
    const Confined file = in_data_folder(app.folder, target.path);
    // Before the question, which a link that leads nowhere would not even raise.
    refuse_link(file);
    if (look_confined(file) &&
        !agrees("Your selected file already exists within your currently selected Kestrowe sub-folder?\n\n"
                "Do you wish to OVERWRITE the existing file?"))
        return false;
    copy_file(*source, file);
    tell(app.ui, "File has been copied into following folder : " + shown_folder(folder) +
                     "\n\nYour original document has not been affected in any manner.");
    return true;
}

} // namespace ksw::reports
