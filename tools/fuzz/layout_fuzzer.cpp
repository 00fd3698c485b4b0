// Any bytes as a layout: they are refused with a message, or they read back as written, run to an end, and
// are set on pages and written as a word-processor file.
#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/layout/layout_text.h"
#include "platform/reportwriter/output/rtf.h"
#include "platform/reportwriter/paging/pages.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace ksw;
using namespace ksw::reportwriter;

constexpr auto secret = "§S3CR3T";

Context small_context() {
    constexpr Text name{"t", "name", 10};
    constexpr Amount price{"t", "price", 9, 2};
    constexpr Date day{"t", "day"};
    constexpr Text pin{"t", "pin", 10};
    const tables::Structure structure({name.spec(), price.spec(), day.spec(), pin.spec()});
    std::vector<Record> rows(3, Record(structure));
    rows[1].set(name, "{a}\r\n<b>");
    rows[1].set(price, Decimal::scaled(-1250, 2));
    rows[1].set(day, QDate(2010, 1, 31));
    for (Record& row : rows)
        row.set(pin, secret);
    return {.rows = Rows::of("t", structure, rows),
            .lists = {{"l", Rows::of("l", structure, rows)}},
            .variables = {{"v", [] { return QString("text"); }}},
            .hidden_fields = {"pin"},
            .now = QDateTime({2010, 3, 10}, {10, 0})};
}

/// Whatever the designer can open, it must be able to save.
void check_writing(const Layout& layout) {
    try {
        if (parse_layout("again", layout_text(layout)).lines.size() != layout.lines.size())
            std::abort();
    } catch (const Error&) {
        std::abort();
    }
}

} // namespace

/// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// Text is set with the fonts of a real application.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Context context = small_context();
    static const QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const Layout layout = parse_layout("fuzzed", bytes);
        check_writing(layout);
        const Document document = compose(layout, context, {}, {.steps = 2000, .characters = 100'000});
        for (const Block& block : document.body)
            for_each_paragraph(block, [&bytes](const Paragraph& paragraph) {
                if (paragraph.text().contains(secret) && !bytes.contains("§"))
                    std::abort();
            });
        if (paginate(document).count() < 1)
            std::abort();
        write_rtf(document, folder.filePath("fuzzed.doc"));
    } catch (const Error&) {
    }
    return 0;
}
