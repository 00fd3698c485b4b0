// A password as it was at one moment, for checking against later. It gives nothing away but yes or no.
#pragma once

#include "data/office_settings.h"
#include "platform/fields/field.h"

namespace ksw {

class RememberedPassword {
public:
    /// `field` is one of the password fields; see passwords.h.
    void remember(const Row& row, const Text& field, const OfficeSettings& office);
    /// The office's override password serves too.
    bool accepts(const QString& typed, const OfficeSettings& office) const;

private:
    QString hash_;
};

} // namespace ksw
