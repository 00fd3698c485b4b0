// The two ways in which a document comes into a folder: from the scanner, and from a file.
#pragma once

#include "platform/desktop/scanner.h"
#include "shell/app.h"

namespace ksw::reports {

/// Scans through the image program if there is one, and otherwise itself. Neither holds the screen up.
class Scanning {
public:
    explicit Scanning(App& app) : app_(app) {}

    /// False when it was refused, and the user has been told why.
    bool start(const QDir& folder, const QString& client_id, const QString& description);
    /// If a scan of its own has ended, tells the user how.
    void report_if_ended();
    /// Waits for a scan of its own; the user can cut it short.
    void finish();

private:
    App& app_;
    std::unique_ptr<desktop::Scan> scan_;
};

/// Asks for a file and copies it into the folder. False when nothing was copied.
bool import_document(App& app, const QDir& folder, const QString& client_id);

} // namespace ksw::reports
