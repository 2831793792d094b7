// libpq connections and their pool.
#include "platform/service/PostgresStore.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>
#include <unordered_set>

namespace platform::service {

namespace {

// A lock number of our own: only processes of this server take it, around making the tables.
constexpr int64_t kSchemaLock = 0x54570001;

// One libpq session with its own set of prepared statements. Failures of libpq calls surface as
// StoreError, which lets the pool's Run roll back through a single catch path.
class PgConnection final : public Connection {
public:
    explicit PgConnection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
            // The message is copied into `why` first, because its text belongs to the connection
            // freed here. The destructor does not run when a constructor throws, so this call is
            // the only release.
            PQfinish(conn_);
            throw StoreError("cannot connect to PostgreSQL: " + Trim(why));
        }
        // Notices ("relation already exists, skipping") are not the server's business to print.
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    }
    ~PgConnection() override { PQfinish(conn_); }

    // PQTRANS_IDLE means no transaction is open, neither a running nor a failed one, so the next
    // BEGIN starts clean.
    bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE; }

    SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) override {
        const std::string name = "s" + std::to_string(statement.id);
        if (!prepared_.count(statement.id)) {
            Result r(PQprepare(conn_, name.c_str(), statement.text, 0, nullptr));
            Check(r, "prepare");
            // Recorded only after the check, so a failed prepare is tried again next time.
            // PostgreSQL keeps prepared statements through a ROLLBACK, so the set stays true when
            // the transaction is undone.
            prepared_.insert(statement.id);
        }
        // Sized once up front: `values` points into these strings, which must neither move nor die
        // before the query has run. The number 42 travels as the text "42"; a null leaves its
        // pointer null.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (size_t i = 0; i < params.size(); ++i) {
            if (auto* v = std::get_if<int64_t>(&params[i])) texts[i] = std::to_string(*v);
            else if (auto* t = std::get_if<std::string>(&params[i])) texts[i] = *t;
            else continue;  // null
            values[i] = texts[i].c_str();
        }
        Result r(PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), nullptr, nullptr, 0));
        Check(r, "query");
        SqlRows out;
        const int rows = PQntuples(r.get()), columns = PQnfields(r.get());
        out.rows.resize(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(r.get(), i, c)) out.rows[i].emplace_back();
                else out.rows[i].emplace_back(std::string(PQgetvalue(r.get(), i, c), PQgetlength(r.get(), i, c)));
            }
        // libpq gives the count as text, "3" for three updated rows, and an empty string for
        // commands that have none, which becomes 0.
        const char* tuples = PQcmdTuples(r.get());
        out.changed = (tuples && *tuples) ? std::stoll(tuples) : 0;
        return out;
    }

    void Exec(const std::string& sql) override {
        Result r(PQexec(conn_, sql.c_str()));
        Check(r, "exec");
    }

private:
    struct Result {
        explicit Result(PGresult* r) : r_(r) {}
        ~Result() { PQclear(r_); }
        PGresult* get() const { return r_; }
        PGresult* r_;
    };
    static std::string Trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        return s;
    }
    void Check(const Result& r, const char* what) {
        // libpq returns a null result when it could not send the command or ran out of memory;
        // that counts as a fatal error.
        const auto status = r.get() ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        throw StoreError(std::string("postgresql ") + what + ": " + Trim(PQerrorMessage(conn_)));
    }

    PGconn* conn_;
    std::unordered_set<int> prepared_;
};

} // namespace

struct PostgresStore::Impl {
    std::string conninfo;
    size_t poolSize = 16;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<PgConnection>> idle;
    // Connections idle, lent out or still being opened; it must not pass poolSize.
    size_t open = 0;

    std::unique_ptr<PgConnection> Take() {
        std::unique_lock lock(mutex);
        freed.wait(lock, [&] { return !idle.empty() || open < poolSize; });
        if (!idle.empty()) {
            auto c = std::move(idle.back());
            idle.pop_back();
            return c;
        }
        // The place is claimed before unlocking, so with 15 of 16 open two threads cannot both
        // open the last one. Connecting is slow and runs without the mutex, which Forget also
        // needs to take for itself.
        ++open;
        lock.unlock();
        try {
            return std::make_unique<PgConnection>(conninfo);
        } catch (...) {
            Forget();
            throw;
        }
    }
    // A connection left mid-transaction or broken is closed rather than handed on.
    void GiveBack(std::unique_ptr<PgConnection> c) {
        if (!c->Healthy()) {
            // Closed before its place is given up, so a waiting thread cannot open a replacement
            // while this one still counts at the server.
            c.reset();
            Forget();
            return;
        }
        std::lock_guard lock(mutex);
        idle.push_back(std::move(c));
        freed.notify_one();
    }
    void Forget() {
        std::lock_guard lock(mutex);
        --open;
        freed.notify_one();
    }

    void Run(const std::function<void(StoreTx&)>& work, const char* begin) {
        auto c = Take();
        try {
            c->Exec(begin);
            StoreTx tx(*c);
            work(tx);
            // Inside the try, so a failed commit also reaches the caller as an exception.
            c->Exec("COMMIT");
        } catch (...) {
            try {
                // A failure here is swallowed so the first exception is the one rethrown; GiveBack
                // then judges whether the connection can be reused.
                c->Exec("ROLLBACK");
            } catch (...) {
            }
            GiveBack(std::move(c));
            throw;
        }
        GiveBack(std::move(c));
    }
};

PostgresStore::PostgresStore(const std::string& conninfo, size_t poolSize) : impl_(std::make_unique<Impl>()) {
    impl_->conninfo = conninfo;
    // With a size of 0, Take would wait forever.
    impl_->poolSize = poolSize == 0 ? 1 : poolSize;
    PgConnection setup(conninfo);
    // The advisory lock lasts until the transaction ends, so a second process waits here and then
    // finds the tables made. This connection is not part of the pool and closes when the
    // constructor returns.
    setup.Exec("BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ");" + StoreSchema() + "COMMIT;");
}

PostgresStore::~PostgresStore() = default;

// PostgreSQL itself rejects changes to the tables in a read-only transaction, so work that writes
// fails here with StoreError.
void PostgresStore::Read(const std::function<void(StoreTx&)>& work) { impl_->Run(work, "BEGIN READ ONLY"); }
void PostgresStore::Write(const std::function<void(StoreTx&)>& work) { impl_->Run(work, "BEGIN"); }

} // namespace platform::service
