// Qt draws the PDF, and libqpdf encrypts it; the unprotected form never reaches the disk.
#include "platform/reportwriter/output/pdf.h"

#include "platform/reportwriter/error.h"
#include "platform/reportwriter/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QUuid>

#define POINTERHOLDER_TRANSITION 4 // libqpdf's switch for its standard smart pointers
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <numeric>

namespace ksw::reportwriter {
namespace {

QByteArray drawn(const Pages& pages, const Progress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(pages.name);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(pages.page_layout());
    std::vector<int> all(pages.pages.size());
    std::iota(all.begin(), all.end(), 0);
    QPainter painter;
    if (!painter.begin(&writer) || !pages.paint(painter, writer, all, progress) || !painter.end())
        throw Error("The PDF could not be drawn.");
    return buffer.data();
}

QByteArray encrypted(const QByteArray& plain, const Protection& protection) {
    // With an empty owner password every reader would be the owner.
    const QString owner =
        protection.owner_password.isEmpty() ? QUuid::createUuid().toString() : protection.owner_password;
    const Permissions& may = protection.permissions;
    try {
        QPDF pdf;
        pdf.processMemoryFile("report", plain.constData(), static_cast<std::size_t>(plain.size()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.setR6EncryptionParameters("", owner.toUtf8().constData(), /*accessibility*/ true, may.copy,
                                         /*assemble*/ may.modify, may.annotate,
                                         /*fill in forms*/ may.annotate, may.modify,
                                         may.print ? qpdf_r3p_full : qpdf_r3p_none, /*metadata*/ true);
        writer.write();
        const auto bytes = writer.getBufferSharedPointer();
        return {reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qsizetype>(bytes->getSize())};
    } catch (const std::exception& error) {
        throw Error(QString("The PDF could not be protected: %1").arg(error.what()));
    }
}

} // namespace

void write_pdf(const Pages& pages, const QString& path, const std::optional<Protection>& protection,
               const Progress& progress) {
    const QByteArray plain = drawn(pages, progress);
    write_file(path, protection ? encrypted(plain, *protection) : plain);
}

} // namespace ksw::reportwriter
