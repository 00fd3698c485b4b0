// Qt draws the PDF, and libqpdf encrypts it; the unprotected form never reaches the disk.
#include "platform/reportwriter/output/pdf.h"

#include "platform/reportwriter/error.h"
#include "platform/reportwriter/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QUuid>

// The C interface, because the C++ headers of libqpdf 11 do not compile as C++20 with clang.
#include <qpdf/qpdf-c.h>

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
    qpdf_data pdf = qpdf_init();
    const auto clean_up = qScopeGuard([&pdf] { qpdf_cleanup(&pdf); });
    const auto check = [pdf](QPDF_ERROR_CODE result) {
        if ((result & QPDF_ERRORS) != 0)
            throw Error(QString("The PDF could not be protected: %1")
                            .arg(qpdf_get_error_full_text(pdf, qpdf_get_error(pdf))));
    };
    check(
        qpdf_read_memory(pdf, "report", plain.constData(), static_cast<std::size_t>(plain.size()), nullptr));
    check(qpdf_init_write_memory(pdf));
    qpdf_set_stream_data_mode(pdf, qpdf_s_preserve);
    qpdf_set_r6_encryption_parameters2(pdf, "", owner.toUtf8().constData(), /*accessibility*/ true, may.copy,
                                       /*assemble*/ may.modify, may.annotate, /*fill in forms*/ may.annotate,
                                       may.modify, may.print ? qpdf_r3p_full : qpdf_r3p_none,
                                       /*metadata*/ true);
    check(qpdf_write(pdf));
    return {reinterpret_cast<const char*>(qpdf_get_buffer(pdf)),
            static_cast<qsizetype>(qpdf_get_buffer_length(pdf))};
}

} // namespace

void write_pdf(const Pages& pages, const QString& path, const std::optional<Protection>& protection,
               const Progress& progress) {
    const QByteArray plain = drawn(pages, progress);
    write_file(path, protection ? encrypted(plain, *protection) : plain);
}

} // namespace ksw::reportwriter
