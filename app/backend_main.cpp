// tunnelwight-backend: the game backend as its own program, serving many players over HTTP on a
// SQLite file or a PostgreSQL database (several processes may share one database). Listens on
// loopback unless told otherwise; prints the address it listens on once it does.
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/service/BackendHttp.h"
#include "platform/service/BackendService.h"
#include "platform/service/Store.h"
#include "platform/service/TrustedProxies.h"

namespace {

// Turns the command line into one set of options and runs the server from it until a stop signal
// arrives or serving ends by itself. Parse fills the options, then main opens the store, builds
// the service on it and the HTTP server on the service, binds, prints the address and serves on
// the main thread. A second thread waits for the signal and stops the server, which works only
// because main blocks those signals before that thread starts. The exit status is 2 for bad
// options, 1 for an exception caught in main and 0 otherwise.
struct Options {
    std::string store;
    std::string host = "127.0.0.1";
    int port = 8765;
    std::string title = platform::service::kDefaultTitleId;
    std::string data = TW_DATA_DIR "/backend";
    double sessionHours = 24;
    // The three limits start from a default-built ServiceConfig, and Usage prints its defaults
    // from the same place, so the two cannot drift apart.
    int64_t teamContributionLimit = platform::service::ServiceConfig{}.maxTeamContribution;
    int64_t maxValueBytes = platform::service::ServiceConfig{}.maxValueBytes;
    int64_t maxPlayerDataBytes = platform::service::ServiceConfig{}.maxPlayerDataBytes;
    // Parse writes most of these straight in; host and port are kept above and copied in by main
    // just before the server is built.
    platform::service::BackendHttpServer::Options http;
};

// The arguments at the end must stay in the order of the placeholders in the text. Defaults
// written out in the text, such as 8765 or 24 hours, have to be changed by hand along with the
// fields.
void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: tunnelwight-backend --store sqlite:PATH | --store postgresql://... [options]\n"
                 "  --listen HOST:PORT   where to listen (default 127.0.0.1:8765; port 0 picks a free one)\n"
                 "  --title ID           the title served (default %s)\n"
                 "  --data DIR           title data, catalogue and news to load (default %s)\n"
                 "  --session-hours H    how long a login lasts (default 24)\n"
                 "  --threads N          connections served at once (default 256)\n"
                 "  --team-contribution-limit N\n"
                 "                       the most blocks one request adds to the team event (default %lld)\n"
                 "  --max-value-bytes N  the largest value a player may store (default %lld)\n"
                 "  --max-player-data-bytes N\n"
                 "                       all of a player's stored keys and values together (default %lld)\n"
                 "  --max-connections N  open connections in all (default: as many as threads)\n"
                 "  --max-connections-per-address N\n"
                 "                       open connections from one client address, 0 for no cap of its own (default %d)\n"
                 "  --trusted-proxy ADDR[/BITS]\n"
                 "                       a proxy in front whose X-Forwarded-For names the client (repeat, or\n"
                 "                       separate by commas); its connections count only in all\n"
                 "  --header-timeout S   seconds for a request's line and headers (default 10)\n"
                 "  --request-timeout S  seconds for a whole request, body included (default 30)\n"
                 "  --write-timeout S    seconds for a client to take an answer (default 30)\n"
                 "  --idle-timeout S     seconds a kept-alive connection may wait for its next request (default 5)\n"
                 "  --share-port         share the port with other servers on it (otherwise a port in use is refused)\n"
                 "  --help               show this text\n",
                 platform::service::kDefaultTitleId, TW_DATA_DIR "/backend",
                 static_cast<long long>(platform::service::ServiceConfig{}.maxTeamContribution),
                 static_cast<long long>(platform::service::ServiceConfig{}.maxValueBytes),
                 static_cast<long long>(platform::service::ServiceConfig{}.maxPlayerDataBytes),
                 platform::service::BackendHttpServer::Options{}.maxConnectionsPerAddress);
}

// Accepts the text only if strtod consumes all of it and the result lies in min to max, both
// included: "12x" and "" fail, "1e3" gives 1000. NaN fails too, as its comparisons are false. The
// copy supplies the terminating null that a string_view does not promise, and out is overwritten
// even on failure.
bool Number(std::string_view text, double min, double max, double& out) {
    std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= min && out <= max;
}

// Returns the first error, or nothing when all is well; o keeps whatever was set before the error.
// A repeated option replaces its earlier value, except --trusted-proxy, which adds to the list.
std::optional<std::string> Parse(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view v = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
        double n = 0;
        if (a == "--help" || a == "-h") {
            help = true;
            continue;
        }
        if (a == "--share-port") {
            o.http.sharePort = true;
            continue;
        }
        // Options without a value must be handled above this point. From here the value is
        // consumed, and the loop's own increment moves on to the next option.
        if (!hasValue) return std::string(a) + " needs a value";
        ++i;
        if (a == "--store") {
            o.store = v;
        } else if (a == "--listen") {
            // The last colon splits host from port, so "[::1]:8765" gives "[::1]" and 8765. The
            // range test runs before the cast to int, which then cannot overflow and only has to
            // expose fractions such as 80.5.
            const auto colon = v.rfind(':');
            if (colon == std::string_view::npos || colon == 0 || !Number(v.substr(colon + 1), 0, 65535, n) || n != int(n))
                return "--listen needs HOST:PORT";
            o.host = std::string(v.substr(0, colon));
            // Takes the brackets off an IPv6 host: "[::1]" becomes "::1".
            if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']') o.host = o.host.substr(1, o.host.size() - 2);
            o.port = static_cast<int>(n);
        } else if (a == "--title") {
            if (v.empty()) return "--title needs an id";
            o.title = v;
        } else if (a == "--data") {
            o.data = v;
        } else if (a == "--session-hours") {
            // The lower bound keeps the later conversion to whole seconds above zero: 0.01 hours
            // is about 36 seconds.
            if (!Number(v, 0.01, 24 * 365, n)) return "--session-hours needs a number of hours";
            o.sessionHours = n;
        } else if (a == "--team-contribution-limit") {
            if (!Number(v, 1, 2147483647, n) || n != static_cast<double>(static_cast<int64_t>(n)))
                return "--team-contribution-limit needs a whole number from 1 to 2147483647";
            o.teamContributionLimit = static_cast<int64_t>(n);
        } else if (a == "--threads") {
            if (!Number(v, 1, 4096, n) || n != int(n)) return "--threads needs a whole number from 1 to 4096";
            o.http.threads = static_cast<int>(n);
        } else if (a == "--max-value-bytes" || a == "--max-player-data-bytes") {
            // A value arrives in one body of at most 1 MiB.
            const double most = a == "--max-value-bytes" ? double(1 << 20) : double(int64_t{1} << 40);
            if (!Number(v, 1024, most, n) || n != static_cast<double>(static_cast<int64_t>(n)))
                return std::string(a) + " needs a whole number of bytes from 1024 to " + std::to_string(static_cast<int64_t>(most));
            (a == "--max-value-bytes" ? o.maxValueBytes : o.maxPlayerDataBytes) = static_cast<int64_t>(n);
        } else if (a == "--max-connections") {
            if (!Number(v, 1, 65536, n) || n != int(n)) return std::string(a) + " needs a whole number from 1 to 65536";
            o.http.maxConnections = static_cast<int>(n);
        } else if (a == "--max-connections-per-address") {
            if (!Number(v, 0, 65536, n) || n != int(n)) return std::string(a) + " needs a whole number from 0 to 65536";
            o.http.maxConnectionsPerAddress = static_cast<int>(n);
        } else if (a == "--trusted-proxy") {
            // For "a,b" the pieces start at 0 and 2, and the loop ends at 4, past the size of 3.
            // Because the test is <=, an empty value or a trailing comma still yields an empty
            // entry, which goes to the check below.
            for (size_t at = 0; at <= v.size();) {
                const size_t comma = std::min(v.find(',', at), v.size());
                o.http.trustedProxies.emplace_back(v.substr(at, comma - at));
                at = comma + 1;
            }
            try {
                // Built only for its constructor, which throws on a bad entry; the list checked
                // includes entries from earlier repeats. Catching it here makes it a usage error
                // with status 2, not a start-up failure with status 1.
                platform::service::TrustedProxies check(o.http.trustedProxies);
            } catch (const std::invalid_argument& e) {
                return std::string("--trusted-proxy: ") + e.what();
            }
        } else if (a == "--header-timeout" || a == "--request-timeout" || a == "--write-timeout" || a == "--idle-timeout") {
            if (!Number(v, 0.01, 3600, n)) return std::string(a) + " needs a number of seconds up to 3600";
            (a == "--header-timeout"    ? o.http.headerSeconds
             : a == "--request-timeout" ? o.http.requestSeconds
             : a == "--write-timeout"   ? o.http.writeSeconds
                                        : o.http.idleSeconds) = n;
        } else {
            return "unknown option: " + std::string(a);
        }
    }
    // Tested after the loop because --store may stand anywhere; asking for help waives it.
    if (!help && o.store.empty()) return "--store is needed (sqlite:PATH or postgresql://...)";
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    bool help = false;
    if (auto err = Parse(argc, argv, o, help)) {
        std::fprintf(stderr, "tunnelwight-backend: %s\n", err->c_str());
        Usage(stderr);
        return 2;
    }
    if (help) {
        Usage(stdout);
        return 0;
    }

    // The stop signals are taken by one thread of ours, so the server shuts down in order.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it has to be set before anything below can start one. A
    // thread with the signals unblocked could receive SIGTERM and end the whole process by default
    // action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of killing
    // the process.
    signal(SIGPIPE, SIG_IGN);

    try {
        // Store, service and server are destroyed in reverse order, so each goes before the one it
        // was built on.
        auto store = platform::service::OpenStore(o.store);
        platform::service::ServiceConfig config;
        config.titleId = o.title;
        config.seedDir = o.data;
        // The fraction of a second is dropped: 0.5 hours gives 1800.
        config.sessionSeconds = static_cast<int64_t>(o.sessionHours * 3600);
        config.maxTeamContribution = o.teamContributionLimit;
        config.maxValueBytes = o.maxValueBytes;
        config.maxPlayerDataBytes = o.maxPlayerDataBytes;
        config.log = [](const std::string& line) { std::fprintf(stderr, "tunnelwight-backend: %s\n", line.c_str()); };
        platform::service::BackendService service(*store, config);
        o.http.host = o.host;
        o.http.port = o.port;
        platform::service::BackendHttpServer server(service, o.http);
        // With port 0 the number differs from o.port, so the line below prints what Bind returned.
        const int port = server.Bind();
        std::printf("tunnelwight-backend: listening on http://%s:%d (store: %s, title: %s)\n", o.host.c_str(), port,
                    store->Kind().c_str(), o.title.c_str());
        // Into a pipe or file stdout is usually buffered in full, and Serve blocks next; without
        // the flush a waiting reader would not see the address.
        std::fflush(stdout);
        std::thread stopper([&] {
            int sig = 0;
            // Takes a pending stop signal without running a handler, so Stop is called from
            // ordinary thread code.
            sigwait(&stopSignals, &sig);
            server.Stop();
        });
        server.Serve();
        // Serve also ends when the socket fails; wake the stopper so it can be joined.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // Must follow the wake-up, or it could wait for ever when no signal came. It is also
        // needed before leaving the block: the thread uses server and stopSignals by reference,
        // and destroying an unjoined std::thread terminates the program.
        stopper.join();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tunnelwight-backend: %s\n", e.what());
        return 1;
    }
}
