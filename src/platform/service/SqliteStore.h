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

    void Read(const std::function<void(StoreTx&)>& work) override;
    void Write(const std::function<void(StoreTx&)>& work) override;
    std::string Kind() const override { return "sqlite"; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::service
