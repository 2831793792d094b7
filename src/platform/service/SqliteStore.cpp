// SQLite connections, the reader pool and the group-committing writer.
#include "platform/service/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform::service {

namespace {

// The store's statements number their parameters $1, $2, ...; SQLite reads ?1, ?2, ... as the
// same numbered parameters.
std::string ToSqliteParams(const char* text) {
    // Every dollar sign is replaced, also one inside a quoted literal, so statement texts may use
    // it for parameters only.
    std::string s(text);
    for (char& ch : s)
        if (ch == '$') ch = '?';
    return s;
}

// One SQLite handle with its prepared statements. It has no lock of its own: readers are lent to
// one caller at a time, and the writer and the checkpointer each belong to one thread once the
// store is running.
class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which carries the message and has to be
            // closed. It is null only when there was no memory for it, and closing null does
            // nothing.
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + why);
        }
        // Waits up to 10 seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 10000);
        // FULL syncs the log at every commit: an answered write survives a crash or power loss.
        // A throw here (a full disk cannot take the log) leaves no destructor to close the file.
        try {
            Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        } catch (...) {
            sqlite3_close(db_);
            throw;
        }
    }
    ~SqliteConnection() override {
        // Statements go first, because sqlite3_close refuses to close a handle that still has any.
        for (auto& [id, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) override {
        sqlite3_stmt* stmt = Prepared(statement);
        // Runs on return and on a throw alike. A statement left in mid-step would keep its
        // transaction from ending and could not be bound again on its next use.
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{stmt};
        for (size_t i = 0; i < params.size(); ++i) {
            // SQLite counts parameters from 1, the vector from 0.
            const int at = static_cast<int>(i + 1);
            int rc = SQLITE_OK;
            if (auto* v = std::get_if<int64_t>(&params[i])) rc = sqlite3_bind_int64(stmt, at, *v);
            else if (auto* t = std::get_if<std::string>(&params[i]))
                rc = sqlite3_bind_text(stmt, at, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
            else rc = sqlite3_bind_null(stmt, at);
            if (rc != SQLITE_OK) Fail("bind");
        }
        SqlRows out;
        const int columns = sqlite3_column_count(stmt);
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) Fail("step");
            auto& row = out.rows.emplace_back();
            for (int c = 0; c < columns; ++c) {
                // The type is asked before the text is read, since reading a column as text may
                // convert it.
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                    row.emplace_back();
                    continue;
                }
                // Text first, then its length: the length is that of the converted form. Every
                // value comes back as text, so an integer 42 arrives as "42", and the explicit
                // length keeps zero bytes inside a value.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
            }
        }
        // sqlite3_changes still reports the previous write after a query, so read-only statements
        // are given 0 here.
        out.changed = sqlite3_stmt_readonly(stmt) ? 0 : sqlite3_changes(db_);
        return out;
    }

    // Takes several statements in one string and stops at the first that fails. Result rows are
    // thrown away.
    void Exec(const std::string& sql) override {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string why = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError("sqlite: " + why);
        }
    }

private:
    // Compiled statements are cached by id alone, so two statements sharing an id would run the
    // first one's SQL. A statement's own SQLite text is used when it has one, else the common text
    // with its parameters rewritten.
    sqlite3_stmt* Prepared(const SqlStatement& statement) {
        if (auto it = statements_.find(statement.id); it != statements_.end()) return it->second;
        const std::string text = statement.sqlite ? statement.sqlite : ToSqliteParams(statement.text);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            Fail("prepare");
        statements_[statement.id] = stmt;
        return stmt;
    }
    [[noreturn]] void Fail(const char* what) { throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_)); }

    sqlite3* db_ = nullptr;
    std::unordered_map<int, sqlite3_stmt*> statements_;
};

// Lives on the stack of the Write call that made it and only borrows the work. It exists until the
// promise is set and that call wakes up.
struct WriteJob {
    const std::function<void(StoreTx&)>* work;
    std::promise<void> done;
};

} // namespace

struct SqliteStore::Impl {
    std::string path;

    // Guards idleReaders and nothing else, so reads do not contend with the write queue.
    std::mutex readersMutex;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders;

    // Guards queue and stopping. The checkpoint thread sleeps on this mutex too, because it
    // watches the same flag.
    std::mutex queueMutex;
    std::condition_variable queued;
    std::deque<WriteJob*> queue;
    bool stopping = false;
    std::unique_ptr<SqliteConnection> writer;
    std::thread writerThread;
    // Copies the log back into the database file on its own connection, so the writer's commits
    // never wait for that (a commit that had to checkpoint would stall every queued request).
    std::unique_ptr<SqliteConnection> checkpointer;
    std::thread checkpointThread;
    std::condition_variable checkpointWake;

    // Enough to gather a burst into one commit, few enough that one commit stays short.
    static constexpr size_t kMaxBatch = 256;

    // Opens a connection when none is idle, outside the lock because opening touches the file.
    // There is no cap: the pool grows to the largest number of reads that ran at once.
    std::unique_ptr<SqliteConnection> TakeReader() {
        {
            std::lock_guard lock(readersMutex);
            if (!idleReaders.empty()) {
                auto c = std::move(idleReaders.back());
                idleReaders.pop_back();
                return c;
            }
        }
        return std::make_unique<SqliteConnection>(path);
    }
    // The connection must have no transaction open, as the next reader starts with its own BEGIN.
    void GiveBack(std::unique_ptr<SqliteConnection> c) {
        std::lock_guard lock(readersMutex);
        idleReaders.push_back(std::move(c));
    }

    void WriterLoop() {
        for (;;) {
            std::vector<WriteJob*> batch;
            {
                std::unique_lock lock(queueMutex);
                // Closing does not drop work: the loop ends only when the queue is empty, so jobs
                // queued before the stop are still committed.
                queued.wait(lock, [&] { return stopping || !queue.empty(); });
                if (queue.empty()) return;  // stopping with nothing left
                // With 300 jobs waiting, this batch takes 256 and the next takes the remaining 44,
                // in the order they came.
                while (!queue.empty() && batch.size() < kMaxBatch) {
                    batch.push_back(queue.front());
                    queue.pop_front();
                }
            }
            // Runs without the queue lock, so writes that arrive during a commit can queue up and
            // form the next batch.
            CommitBatch(batch);
        }
    }

    void CheckpointLoop() {
        std::unique_lock lock(queueMutex);
        while (!stopping) {
            // Wakes every 250 ms, or earlier when the store closes. A stray wake-up only means one
            // extra checkpoint.
            checkpointWake.wait_for(lock, std::chrono::milliseconds(250));
            // The lock is let go while copying, or every Write would wait for the disk. It is
            // taken again before stopping is read.
            lock.unlock();
            try {
                checkpointer->Exec("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const StoreError&) {
                // Busy now; the next round copies what is left.
            }
            lock.lock();
        }
    }

    // Runs many requests in one transaction so they share one sync to disk, with a savepoint
    // around each so that one failure does not undo the others.
    void CommitBatch(const std::vector<WriteJob*>& batch) {
        std::vector<std::exception_ptr> errors(batch.size());
        try {
            // IMMEDIATE takes the write lock at the start, so a busy database fails here, before
            // any job has run, and not halfway through the batch.
            writer->Exec("BEGIN IMMEDIATE");
        } catch (...) {
            for (auto* job : batch) job->done.set_exception(std::current_exception());
            return;
        }
        // All jobs share this transaction, so a later job sees what earlier jobs of the same batch
        // wrote.
        StoreTx tx(*writer);
        for (size_t i = 0; i < batch.size(); ++i) {
            try {
                // If the second of three jobs throws, its savepoint is undone, the first and third
                // are committed, and only the second caller gets an error.
                writer->Exec("SAVEPOINT request");
                (*batch[i]->work)(tx);
                writer->Exec("RELEASE request");
            } catch (...) {
                errors[i] = std::current_exception();
                try {
                    // ROLLBACK TO undoes the changes but keeps the savepoint open; the RELEASE
                    // removes it so the next job does not nest inside it.
                    writer->Exec("ROLLBACK TO request; RELEASE request");
                } catch (...) {
                }
            }
        }
        try {
            writer->Exec("COMMIT");
        } catch (...) {
            auto failed = std::current_exception();
            try {
                writer->Exec("ROLLBACK");
            } catch (...) {
            }
            // Nothing reached the file, so every caller fails, also those whose own work went
            // through.
            for (auto* job : batch) job->done.set_exception(failed);
            return;
        }
        // Callers are answered only after the commit, so a Write that returns is on disk. Once its
        // promise is set a job may be gone with its caller's stack, so it must not be touched
        // after that.
        for (size_t i = 0; i < batch.size(); ++i) {
            if (errors[i]) batch[i]->done.set_exception(errors[i]);
            else batch[i]->done.set_value();
        }
    }
};

SqliteStore::SqliteStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->writer = std::make_unique<SqliteConnection>(path);
    // Runs at every open inside one transaction: tables that already exist must not make it fail,
    // and a failure leaves no half-made schema.
    impl_->writer->Exec(std::string("BEGIN IMMEDIATE;") + StoreSchema() + "COMMIT;");
    // The setting belongs to this connection only. From here on the checkpoint thread is what
    // copies the log back.
    impl_->writer->Exec("PRAGMA wal_autocheckpoint=0");
    impl_->checkpointer = std::make_unique<SqliteConnection>(path);
    // The threads start last, as they use the connections set up above. They hold a plain pointer
    // to Impl, which stays valid because the destructor joins both before Impl goes.
    impl_->writerThread = std::thread([impl = impl_.get()] { impl->WriterLoop(); });
    impl_->checkpointThread = std::thread([impl = impl_.get()] { impl->CheckpointLoop(); });
}

SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(impl_->queueMutex);
        // Set under the mutex, so that the writer cannot miss the wake-up between testing the flag
        // and going to sleep.
        impl_->stopping = true;
    }
    impl_->queued.notify_all();
    impl_->checkpointWake.notify_all();
    // Returns only when the jobs still queued have been committed or failed.
    if (impl_->writerThread.joinable()) impl_->writerThread.join();
    if (impl_->checkpointThread.joinable()) impl_->checkpointThread.join();
}

// Returns the reason why the path cannot serve as a store, or an empty string when there is
// nothing against it.
std::string SqliteStore::NoStoreIn(const std::string& path) {
    std::error_code ec;
    // A missing file is no problem: the constructor creates it.
    if (!std::filesystem::exists(path, ec)) return {};
    // SQLite accepts a file of zero bytes as an empty database, so this case gets its own answer
    // before it is opened.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
        return "the file is empty";
    sqlite3* db = nullptr;
    // Read-only without the create flag, so the check itself never makes a file or a table.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : "it cannot be opened";
        sqlite3_close(db);
        return why;
    }
    sqlite3_stmt* stmt = nullptr;
    std::string problem;
    // Opening does not yet read the file's content, so a file that is no database shows itself
    // here, at the first query.
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'players'", -1, &stmt,
                           nullptr) != SQLITE_OK)
        problem = sqlite3_errmsg(db);
    else if (sqlite3_step(stmt) != SQLITE_ROW)
        problem = sqlite3_errmsg(db);
    else if (sqlite3_column_int(stmt, 0) == 0)
        problem = "the file holds no store (its tables are missing)";
    // Both calls are made on every outcome; after a failed prepare the statement is null and
    // finalizing it does nothing. The messages were copied before the handle closes.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return problem;
}

std::string SqliteStore::IntegrityProblem() {
    // Not one of the store's own statements, so an id of its own outside theirs.
    static const SqlStatement kQuickCheck{-1, "PRAGMA quick_check"};
    auto c = impl_->TakeReader();
    const SqlRows rows = c->Run(kQuickCheck, {});
    impl_->GiveBack(std::move(c));
    // A sound database answers with the single row "ok" and leaves this empty. Otherwise the
    // findings are joined with "; ".
    std::string problem;
    for (const auto& row : rows.rows)
        for (const auto& value : row)
            if (value && *value != "ok") problem += (problem.empty() ? "" : "; ") + *value;
    if (rows.rows.empty()) problem = "the quick check gave no answer";
    return problem;
}

void SqliteStore::Read(const std::function<void(StoreTx&)>& work) {
    auto c = impl_->TakeReader();
    // One transaction around the whole work gives all its queries the same snapshot, even while
    // the writer commits in between.
    c->Exec("BEGIN");
    try {
        StoreTx tx(*c);
        work(tx);
        c->Exec("COMMIT");
    } catch (...) {
        // Ending the transaction comes before the connection returns to the pool, or the next
        // reader's BEGIN would fail.
        try {
            c->Exec("ROLLBACK");
        } catch (...) {
            throw;  // a connection that cannot roll back is not given back
        }
        impl_->GiveBack(std::move(c));
        throw;
    }
    impl_->GiveBack(std::move(c));
}

// Blocks until the writer thread has settled the batch holding this job. The work runs on that
// thread, so it must not call Write itself: it would wait for the thread it is running on.
void SqliteStore::Write(const std::function<void(StoreTx&)>& work) {
    WriteJob job{&work, {}};
    auto done = job.done.get_future();
    {
        // The flag is tested under the same lock as the push, so no job can slip into the queue
        // after the writer has seen it empty and left.
        std::lock_guard lock(impl_->queueMutex);
        if (impl_->stopping) throw StoreError("the store is closing");
        impl_->queue.push_back(&job);
    }
    impl_->queued.notify_one();
    done.get();  // rethrows the request's own failure or the commit's
}

} // namespace platform::service
