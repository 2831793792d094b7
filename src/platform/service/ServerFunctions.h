#pragma once
// Server functions: C++ handlers registered by name, run by the service's "ExecuteFunction" for
// the session's player with a JSON argument. A handler reads and writes only through its
// context, in the request's transaction; a FunctionError is a script error (the function's writes
// are taken back, the caller gets the error and the log lines). Rules: docs/backend.md.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::service {

class StoreTx;
struct ServiceConfig;

struct FunctionContext {
    StoreTx& tx;
    const std::string& playerId;
    const std::string& loginKind;  // IdKind of the session's login
    int64_t nowMs;
    const ServiceConfig& config;
    std::vector<std::string>& logs;

    void Log(std::string line) { logs.push_back(std::move(line)); }
};

class FunctionError : public std::runtime_error {
public:
    FunctionError(std::string name, const std::string& message) : std::runtime_error(message), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

struct ServerFunction {
    bool writes = false;  // false: runs in a read-only transaction
    std::function<nlohmann::json(FunctionContext&, const nlohmann::json& args)> run;
};

class ServerFunctions {
public:
    void Register(const std::string& name, ServerFunction function);
    const ServerFunction* Find(const std::string& name) const;

    // "VersionCheck", "UnixCheck", "CheckAndSave", "RetrieveGameBalance", "UpdateUserStatData",
    // "UpdateOtherUserStatData".
    static void RegisterBuiltIns(ServerFunctions& functions);
    // "PrepSubscriptionForDiscord" (SubscriptionFunctions.cpp).
    static void RegisterSubscriptionFunctions(ServerFunctions& functions);

private:
    std::map<std::string, ServerFunction> functions_;
};

} // namespace platform::service
