// The benchmark's jobs through SQLite, with its default journal, syncing and cache, and with statements
// prepared beforehand.
#include "bench/engine/contender.h"

#include <sqlite3.h>

#include <stdexcept>

namespace ksw::tools {
namespace {

class SqliteReference final : public Contender {
public:
    SqliteReference(const std::filesystem::path& folder, std::int64_t rows) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open((folder / "reference.db").string().c_str(), &opened);
        // SQLite usually hands back a connection even when opening fails. It is owned before the
        // status is checked, so that check() can read its message and the exception still closes
        // it.
        database_.reset(opened);
        check(status);
        std::string columns = "name TEXT, status TEXT";
        std::string values = "?1, ?2";
        for (int i = 1; i <= SampleRows::text_count; ++i) {
            columns += ", text" + std::to_string(i) + " TEXT";
            values += ", ?3";
        }
        // One transaction holds the whole fill; a commit for each row would sync each time. After
        // COMMIT, an update outside a transaction commits by itself, which gives change_key() its
        // durable commit.
        execute("CREATE TABLE sample(" + columns + "); BEGIN");
        const Statement insert = prepare("INSERT INTO sample VALUES(" + values + ")");
        for (std::int64_t number = 1; number <= rows; ++number)
            run(insert, {SampleRows::key(number), SampleRows::status(number), SampleRows::text(number)});
        execute("COMMIT");
        update_ = prepare("UPDATE sample SET name = ?1 WHERE rowid = ?2");
    }

    // The first turn finds no index yet, hence IF EXISTS.
    void drop_index() override { execute("DROP INDEX IF EXISTS by_name"); }
    void build_index() override { execute("CREATE INDEX by_name ON sample(name)"); }

    std::int64_t seek(const std::vector<std::string>& keys) override {
        const Statement select = prepare("SELECT text12 FROM sample WHERE name = ?1 LIMIT 1");
        std::int64_t figure = 0;
        for (const std::string& key : keys)
            figure = run(select, {key}, figure);
        return figure;
    }

    std::int64_t walk() override { return run(prepare("SELECT text12 FROM sample ORDER BY name"), {}); }

    std::int64_t scan() override {
        const Statement count = prepare("SELECT count(*) FROM sample WHERE status = 'O'");
        check(sqlite3_step(count.get()));
        return sqlite3_column_int64(count.get(), 0);
    }

    void change_key(std::int64_t row, const std::string& key) override {
        // The row number is bound as text; comparing it with rowid turns it into an integer, so
        // '42' finds row 42.
        run(update_, {key, std::to_string(row)});
    }

private:
    struct Close {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    int check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(database_.get()));
        return status;
    }

    void execute(const std::string& sql) { check(sqlite3_exec(database_.get(), sql.c_str(), {}, {}, {})); }

    Statement prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
        return Statement(statement);
    }

    /// Adds the first column of every row to the figure.
    std::int64_t run(const Statement& statement, std::initializer_list<std::string_view> values,
                     std::int64_t figure = 0) {
        int position = 0;
        // Positions count from 1. The null destructor means that SQLite keeps a pointer and makes
        // no copy, so the values must live until the stepping is over; the caller's temporaries
        // do.
        for (const std::string_view value : values)
            check(sqlite3_bind_text(statement.get(), ++position, value.data(), static_cast<int>(value.size()),
                                    {}));
        // An insert or update yields no row and leaves the figure as it was, as does a key that is
        // not found.
        while (check(sqlite3_step(statement.get())) == SQLITE_ROW)
            figure = digest(figure, static_cast<const char*>(sqlite3_column_blob(statement.get(), 0)));
        // The reset makes the statement ready for new values; binding to one that has been stepped
        // and not reset is refused.
        check(sqlite3_reset(statement.get()));
        return figure;
    }

    // Declared before update_, so that the statement is finalized first: sqlite3_close() refuses a
    // connection with statements left.
    std::unique_ptr<sqlite3, Close> database_;
    Statement update_;
};

} // namespace

std::unique_ptr<Contender> sqlite_reference(const std::filesystem::path& folder, std::int64_t rows) {
    return std::make_unique<SqliteReference>(folder, rows);
}

} // namespace ksw::tools
