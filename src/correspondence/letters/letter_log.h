// The record of a letter that was sent: a row of `let_prog`, and a stamp in the client's notes.
#pragma once

#include "data/shared_tables.h"

#include <QDateTime>

namespace ksw {

struct SentLetter {
    QString client_id;
    QString description;
    QString initials; ///< Of the user who printed it, who need not be its sender.
    QDateTime time;
};

QString letter_stamp(const SentLetter& letter);
bool is_envelope(const QString& description);

/// Adds the stamp to the notes as they are stored at this moment, and commits them together with the log row.
/// A client without notes gets only the log row.
tables::Outcome log_letter(SharedTables& tables, const SentLetter& letter);

} // namespace ksw
