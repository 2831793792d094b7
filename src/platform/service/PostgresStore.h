#pragma once
// The store in a PostgreSQL database, so several server processes can share the players: a pool
// of connections, a transaction per request committed before it is answered, and the player's row
// locked by each write so that two processes never interleave one player's requests.
#include <memory>
#include <string>

#include "platform/service/Store.h"

namespace platform::service {

class PostgresStore final : public Store {
public:
    // `conninfo` is a libpq connection string or URI. Makes the tables when they are missing
    // (under a lock, so processes starting together do not collide); throws StoreError.
    explicit PostgresStore(const std::string& conninfo, size_t poolSize = 16);
    ~PostgresStore() override;

    void Read(const std::function<void(StoreTx&)>& work) override;
    void Write(const std::function<void(StoreTx&)>& work) override;
    std::string Kind() const override { return "postgresql"; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::service
