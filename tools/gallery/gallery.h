// The folder of pictures and PDFs through which every screen and layout can be looked at.
#pragma once

#include "platform/reportwriter/printer.h"
#include "support/windows/user.h"

#include <QDir>

namespace ksw::gallery {

class Gallery {
public:
    explicit Gallery(const QDir& folder) : folder_(folder) {}

    /// Checks the user's foremost window and writes it as `<window name>.png`, or `<window name>-<page>.png`.
    void shoot(testing::User& user, const QString& page = {});
    /// Where the window's own name is not that of the screen shown in it.
    void shoot_as(testing::User& user, const QString& name);
    /// A widget that is no window of its own, such as a menu's popup.
    void shoot_as(QWidget& widget, const QString& name);
    /// Keeps everything that has been printed so far, each as `<layout>.pdf`.
    void keep_printed(const reportwriter::FolderPrinter& printer);
    void keep(const QString& file, const QString& name);
    bool has_kept(const QString& name) const { return kept_.contains(name, Qt::CaseInsensitive); }
    void report(const QString& fault) { faults_ << fault; }

    int files() const { return files_; }
    const QStringList& faults() const { return faults_; }

private:
    QDir folder_;
    QStringList faults_;
    QStringList kept_;
    int files_ = 0;
};

} // namespace ksw::gallery
