// Gives `scanimage` only the named backend, so that no test touches a real scanner.
#pragma once

#include "data/file_names.h"

#include <QTemporaryDir>

namespace ksw::testing {

/// The backend "test" has two simulated scanners, with ten sheets in the feeder; "" has none.
class SaneDevices {
public:
    explicit SaneDevices(const QByteArray& backend) {
        write_file(folder_.filePath("dll.conf"), backend + '\n');
        write_file(folder_.filePath("test.conf"), "number_of_devices 2\n");
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder_.path()));
    }
    ~SaneDevices() { qunsetenv("SANE_CONFIG_DIR"); }

private:
    QTemporaryDir folder_;
};

} // namespace ksw::testing
