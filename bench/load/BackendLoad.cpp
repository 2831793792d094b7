// Load test of the backend program on loopback: starts one or more `tunnelwight-backend`
// processes over one store, lets many clients log in and alternate cloud saves with reads of
// their own copy, and reports requests per second and latency. Every client checks that each
// read gives back exactly its own last answered copy, so a lost or mixed-up write is counted.
// Bounded: a fixed number of requests per client and a time limit; it stops its servers itself.
// Every client connects from loopback, one address: by default the servers are told to take that
// many connections from it; `--default-limits` keeps the server's own caps (as a crowd behind one
// NAT meets them), and `--forwarded-for` plays a proxy in front, each client named by its own
// X-Forwarded-For and the servers trusting loopback as their proxy.
#include <algorithm>
#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/service/BackendHttp.h"
#include "platform/service/BackendProcess.h"
#include "platform/service/ServiceJson.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string program;
    std::string store;
    int servers = 1;
    int clients = 200;
    int saves = 20;
    int reads = 20;
    double seconds = 120;
    // Requests per second of all clients together; 0: each client sends as fast as it is answered.
    double rate = 0;
    bool defaultLimits = false;
    bool forwardedFor = false;
};

struct Totals {
    std::mutex mutex;
    std::vector<double> latenciesMs;
    std::atomic<int> failed{0};     // requests that got no good answer
    std::atomic<int> mismatched{0};  // reads that did not give back the client's own last copy
};

bool Ok(const platform::service::Reply& r, json& body) {
    if (r.status != 200) return false;
    body = json::parse(r.body, nullptr, false);
    return !body.is_discarded() && body.contains("data");
}

void RunClient(int index, const std::string& run, const std::vector<std::unique_ptr<platform::service::BackendProcess>>& servers, const Options& o, Totals& t,
               Clock::time_point deadline) {
    std::vector<std::unique_ptr<platform::service::HttpTransport>> links;
    platform::service::HttpTransport::Headers headers;
    if (o.forwardedFor)
        headers.emplace_back("X-Forwarded-For", "10." + std::to_string(index / 65536 % 256) + "." + std::to_string(index / 256 % 256) +
                                                    "." + std::to_string(index % 256));
    for (const auto& s : servers)
        links.push_back(std::make_unique<platform::service::HttpTransport>(s->url(), 10, headers));
    std::vector<double> latencies;
    int request = 0;
    // At a set rate each client keeps its own timetable, and a request's time counts from when it
    // was due, so a server that falls behind shows in the figures.
    const auto interval = o.rate > 0 ? std::chrono::duration<double>(o.clients / o.rate) : std::chrono::duration<double>(0);
    const auto first = Clock::now() + std::chrono::duration_cast<Clock::duration>(interval * (double(index) / o.clients));
    // Requests alternate between the servers: one player is served by all of them.
    auto send = [&](const std::string& op, const std::string& ticket, const std::string& body, json& answer) {
        auto start = Clock::now();
        if (o.rate > 0) {
            start = first + std::chrono::duration_cast<Clock::duration>(interval * double(request));
            std::this_thread::sleep_until(start);
        }
        auto& link = *links[static_cast<size_t>(request++) % links.size()];
        auto reply = link.Send(op, ticket, body);
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const bool ok = Ok(reply, answer);
        if (!ok) ++t.failed;
        return ok;
    };
    const std::string owner = run + "-" + std::to_string(index);
    json answer;
    if (!send("LoginWithDeviceId", "",
              json{{"titleId", platform::service::kDefaultTitleId}, {"deviceId", "load-" + owner}, {"createAccount", true}}.dump(),
              answer))
        return;
    const std::string ticket = answer["data"]["sessionTicket"];
    int lastSaved = 0;
    const int rounds = std::max(o.saves, o.reads);
    for (int k = 1; k <= rounds && Clock::now() < deadline; ++k) {
        if (k <= o.saves) {
            const json record = {{"pickaxeLevels", {1}}, {"chestsOpened", 0}, {"totalBlocks", k}, {"owner", owner}};
            const std::string body = json{{"functionName", "CheckAndSave"}, {"functionParameter", {{"saveData", record.dump()}}}}.dump();
            if (send("ExecuteFunction", ticket, body, answer) &&
                answer["data"]["functionResult"].value("resultMessage", "") == "saved")
                lastSaved = k;
        }
        if (k <= o.reads && send("GetUserData", ticket, R"({"keys":["saveData"]})", answer)) {
            const json& data = answer["data"]["data"];
            auto text = data.contains("saveData") ? platform::service::Base64Decode(data["saveData"]["value"].get<std::string>())
                                                  : std::nullopt;
            const json copy = text ? json::parse(*text, nullptr, false) : json();
            const bool mine = copy.is_object() && copy.value("owner", "") == owner;
            if (lastSaved > 0 && (!mine || copy.value("totalBlocks", 0) != lastSaved)) ++t.mismatched;
        }
    }
    if (lastSaved != o.saves) ++t.mismatched;  // every copy was newer, so every one must be saved
    std::lock_guard lock(t.mutex);
    t.latenciesMs.insert(t.latenciesMs.end(), latencies.begin(), latencies.end());
}

bool Parse(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--default-limits") {
            o.defaultLimits = true;
            continue;
        }
        if (a == "--forwarded-for") {
            o.forwardedFor = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--server") o.program = v;
        else if (a == "--store") o.store = v;
        else if (a == "--servers") o.servers = std::atoi(v.c_str());
        else if (a == "--clients") o.clients = std::atoi(v.c_str());
        else if (a == "--saves") o.saves = std::atoi(v.c_str());
        else if (a == "--reads") o.reads = std::atoi(v.c_str());
        else if (a == "--seconds") o.seconds = std::atof(v.c_str());
        else if (a == "--rate") o.rate = std::atof(v.c_str());
        else return false;
    }
    return !o.program.empty() && !o.store.empty() && o.servers >= 1 && o.servers <= 8 &&
           o.clients >= 1 && o.clients <= 2000 && o.saves >= 1 && o.reads >= 0 && o.seconds > 0 && o.rate >= 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: tunnelwight-backend-load --server PROGRAM --store SPEC [--servers N] [--clients N] "
                     "[--saves N] [--reads N] [--seconds S] [--rate REQUESTS_PER_SECOND] [--default-limits] "
                     "[--forwarded-for]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a server that went away is counted, not fatal
    std::vector<std::unique_ptr<platform::service::BackendProcess>> servers;
    for (int i = 0; i < o.servers; ++i) {
        servers.push_back(std::make_unique<platform::service::BackendProcess>());
        // Every client comes from loopback: unless the servers keep their own caps, the cap per
        // address must leave room for all of them.
        const std::string connections = std::to_string(o.clients + 16);
        std::vector<std::string> args;
        if (o.forwardedFor) args = {"--trusted-proxy", "127.0.0.1"};
        else if (!o.defaultLimits) args = {"--threads", connections, "--max-connections-per-address", connections};
        if (!servers.back()->Start(o.program, o.store, args)) {
            std::fprintf(stderr, "tunnelwight-backend-load: a server did not start\n");
            return 1;
        }
    }

    Totals totals;
    const std::string run = platform::service::RandomHex(4);
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
    std::vector<std::thread> clients;
    for (int i = 0; i < o.clients; ++i)
        clients.emplace_back([&, i] { RunClient(i, run, servers, o, totals, deadline); });
    for (auto& c : clients) c.join();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    servers.clear();  // stops them

    auto& l = totals.latenciesMs;
    std::sort(l.begin(), l.end());
    auto at = [&](double q) { return l.empty() ? 0.0 : l[std::min(l.size() - 1, static_cast<size_t>(q * l.size()))]; };
    const bool timedOut = Clock::now() > deadline;
    const char* limits = o.forwardedFor    ? ", through a trusted proxy (X-Forwarded-For), the server's own caps"
                         : o.defaultLimits ? ", from one address, the server's own caps"
                                           : "";
    std::printf("store %s, %d server(s), %d clients x (login + %d saves + %d reads), %s%s\n",
                o.store.substr(0, o.store.find(':')).c_str(), o.servers, o.clients, o.saves, o.reads,
                o.rate > 0 ? ("offered " + std::to_string(static_cast<int>(o.rate)) + " requests/s").c_str() : "as fast as answered",
                limits);
    std::printf("requests %zu in %.2f s: %.0f requests/s; latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", l.size(), wall,
                l.size() / wall, at(0.50), at(0.99), l.empty() ? 0.0 : l.back());
    std::printf("failed requests %d, lost or mixed-up writes %d%s\n", totals.failed.load(), totals.mismatched.load(),
                timedOut ? " (stopped at the time limit)" : "");
    return totals.failed == 0 && totals.mismatched == 0 && !timedOut ? 0 : 1;
}
