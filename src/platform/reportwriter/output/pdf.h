// Pages as a PDF file, with selectable text and embedded fonts.
#pragma once

#include "platform/reportwriter/output/permissions.h"
#include "platform/reportwriter/paging/pages.h"

namespace ksw::reportwriter {

/// Anybody can open the file; only the owner password lifts the permissions.
struct Protection {
    QString owner_password;
    Permissions permissions{};
};

/// Encrypted with AES-256 when it has a protection. Throws `Error` or `Cancelled`, and then leaves no file.
void write_pdf(const Pages& pages, const QString& path, const std::optional<Protection>& protection = {},
               const Progress& progress = {});

} // namespace ksw::reportwriter
