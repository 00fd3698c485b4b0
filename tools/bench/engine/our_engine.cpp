// The benchmark's jobs through the table engine, on a table open for sharing.
#include "bench/engine/contender.h"
#include "platform/tables/maintenance.h"

namespace ksw::tools {
namespace {

using namespace tables;

class OurEngine final : public Contender {
public:
    OurEngine(const std::filesystem::path& folder, std::int64_t rows) : database_(folder) {
        std::vector<FieldSpec> fields{{"name", FieldType::text, SampleRows::key_width},
                                      {"status", FieldType::text, 1}};
        for (int i = 1; i <= SampleRows::text_count; ++i)
            fields.push_back({"text" + std::to_string(i), FieldType::text, SampleRows::text_width});
        std::int64_t number = 0;
        create_table(database_, "sample", Structure(fields), {}, [&](Record& row) {
            row.set_value("name", SampleRows::key(++number));
            row.set_value("status", SampleRows::status(number));
            for (std::size_t i = 2; i < fields.size(); ++i)
                row.set_value(fields[i].name, SampleRows::text(number));
            return number <= rows;
        });
    }

    void drop_index() override {
        rows_ = Cursor();
        drop_tag(database_, "sample", "name");
    }

    void build_index() override {
        add_tag(database_, "sample", {"name", "name"});
        rows_ = database_.open("sample", "name");
    }

    std::int64_t seek(const std::vector<std::string>& keys) override {
        std::int64_t figure = 0;
        for (const std::string& key : keys)
            figure = rows_.seek(key) ? with_last_text(figure) : -1;
        return figure;
    }

    std::int64_t walk() override {
        const auto reading = database_.lock_for_reading();
        std::int64_t figure = 0;
        for (rows_.first(); rows_.has_row(); rows_.next())
            figure = with_last_text(figure);
        return figure;
    }

    std::int64_t scan() override {
        Cursor open_cases = rows_.clone();
        open_cases.set_filter(
            [](const Row& row) { return std::get<std::string>(row.value("status")) == "O"; });
        return open_cases.count();
    }

    void change_key(std::int64_t row, const std::string& key) override {
        rows_.go(row);
        rows_.set_value("name", key);
        if (!rows_.commit())
            throw Error("A commit was refused.");
    }

private:
    std::int64_t with_last_text(std::int64_t figure) const {
        return digest(figure, std::get<std::string>(rows_.value("text12")).c_str());
    }

    Database database_;
    Cursor rows_;
};

} // namespace

std::unique_ptr<Contender> our_engine(const std::filesystem::path& folder, std::int64_t rows) {
    return std::make_unique<OurEngine>(folder, rows);
}

} // namespace ksw::tools
