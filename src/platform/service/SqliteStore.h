#pragma once
// The store in one SQLite file: write-ahead log, every commit synced to disk before it is
// answered. Writes go through one writer thread that commits whatever has queued up together
// (each request in its own savepoint, so a failing one takes only itself back); reads use a pool
// of their own connections and never wait for the writer.
#include <memory>
#include <string>

#include "platform/service/Store.h"

namespace platform::service {

class SqliteStore final : public Store {
public:
    // Opens or creates the file and its tables; throws StoreError when it cannot.
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;

    // Why the file at `path` holds no store: it is empty, or no database, or lacks the store's
    // tables. Empty when it holds one, and when there is no file yet (a new store is made there).
    static std::string NoStoreIn(const std::string& path);
    // What SQLite's quick check finds wrong with the file (damaged pages, broken indexes), empty
    // when it passes. Reads the whole file: for a store that may have been damaged, at its start.
    std::string IntegrityProblem();

    void Read(const std::function<void(StoreTx&)>& work) override;
    void Write(const std::function<void(StoreTx&)>& work) override;
    std::string Kind() const override { return "sqlite"; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::service
