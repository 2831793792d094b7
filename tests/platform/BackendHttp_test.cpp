// The backend over HTTP: the same answers as the service, hostile requests refused without harm,
// and answered writes that survive the server program being killed.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "Compressed.h"
#include "StoreFixture.h"
#include "platform/service/BackendHttp.h"
#include "platform/service/BackendProcess.h"
#include "platform/service/ServiceJson.h"

namespace tw::test {
namespace {

using platform::service::HttpTransport;
using platform::service::kDefaultTitleId;

Answer Parse(const platform::service::Reply& r) {
    Answer a{r.status, json::parse(r.body, nullptr, false)};
    EXPECT_FALSE(a.body.is_discarded()) << "not JSON: " << r.body.substr(0, 200);
    return a;
}

json Save(double blocks, const std::string& owner) {
    return {{"pickaxeLevels", {1}}, {"chestsOpened", 0}, {"totalBlocks", blocks}, {"owner", owner}};
}

// ---- the server in this process ----

class BackendHttpTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        StartService();
        server = std::make_unique<platform::service::BackendHttpServer>(*service, platform::service::BackendHttpServer::Options{"127.0.0.1", 0, 16});
        port = server->Bind();
        serving = std::thread([this] { server->Serve(); });
        client = std::make_unique<HttpTransport>("http://127.0.0.1:" + std::to_string(port), 5);
    }
    void TearDown() override {
        client.reset();  // its kept-alive connections close, so the server's threads end at once
        if (server) server->Stop();
        if (serving.joinable()) serving.join();
        server.reset();
        StoreTest::TearDown();
    }
    Answer Http(const std::string& op, const std::string& ticket, const std::string& body) {
        return Parse(client->Send(op, ticket, body));
    }
    std::string HttpLogin(const std::string& device) {
        auto a = Http("LoginWithDeviceId", "", json{{"titleId", kDefaultTitleId}, {"deviceId", device}, {"createAccount", true}}.dump());
        return a.data().value("sessionTicket", "");
    }
    std::string StoredSave(const std::string& ticket) {
        auto a = Http("GetUserData", ticket, R"({"keys":["saveData"]})");
        return a.data()["data"].contains("saveData") ? a.data()["data"]["saveData"]["value"].get<std::string>() : "";
    }

    std::unique_ptr<platform::service::BackendHttpServer> server;
    std::thread serving;
    int port = 0;
    std::unique_ptr<HttpTransport> client;
};

class BackendHttpSqliteTest : public BackendHttpTest {};
INSTANTIATE_TEST_SUITE_P(Stores, BackendHttpSqliteTest, ::testing::Values("sqlite"), StoreName);

TEST_P(BackendHttpSqliteTest, TheHttpFrontAnswersAsTheServiceDoes) {
    const std::string t = HttpLogin("http-dev");
    ASSERT_EQ(t.size(), 32u);
    EXPECT_EQ(Http("UpdateUserData", t, R"({"data":{"k":"v"}})").status, 200);
    EXPECT_EQ(Http("GetUserData", t, "{}").body, Call("GetUserData", t, json::object()).body);
    EXPECT_EQ(Http("GetTime", t, "{}").data()["time"], clockMs / 1000);
    EXPECT_EQ(Http("GetTime", "", "{}").errorCode(), 1074);

    HttpTransport nowhere("http://127.0.0.1:1", 1);
    auto failed = Parse(nowhere.Send("GetTime", t, "{}"));
    EXPECT_EQ(failed.status, 0);
    EXPECT_EQ(failed.errorCode(), platform::service::BackendError::ConnectionFailed.code);
}

TEST_P(BackendHttpSqliteTest, HostileRequestsGetClearErrorsAndStoreNothing) {
    const std::string t = HttpLogin("fuzz-dev");
    const std::string good = json{{"functionName", "CheckAndSave"}, {"functionParameter", {{"saveData", Save(10, "me").dump()}}}}.dump();
    ASSERT_EQ(Http("ExecuteFunction", t, good).data()["functionResult"]["resultMessage"], "saved");
    const std::string stored = StoredSave(t);

    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"empty text", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbled bytes", std::string("\x00\xff\xfe{\"functionName\"", 17)},
        {"invalid UTF-8 in a string", "{\"functionName\":\"CheckAndSave\",\"functionParameter\":{\"saveData\":\"\xc3\x28\"}}"},
        {"huge", std::string(3 << 20, ' ') + good},
        {"a huge save", json{{"functionName", "CheckAndSave"}, {"functionParameter", {{"saveData", std::string(900 << 10, '1')}}}}.dump()},
        {"name a number", R"({"functionName":5})"},
        {"parameter a list", R"({"functionName":"CheckAndSave","functionParameter":[1,2]})"},
        {"save a number", R"({"functionName":"CheckAndSave","functionParameter":{"saveData":12}})"},
        {"save a list", R"({"functionName":"CheckAndSave","functionParameter":{"saveData":"[{}]"}})"},
        {"deep nesting", std::string(100000, '[')},
        {"a lone string", "\"CheckAndSave\""},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Http("ExecuteFunction", t, c.body);
        const bool scriptError = a.status == 200 && a.data().contains("error");
        EXPECT_TRUE(a.errorCode() != 0 || scriptError) << a.body.dump().substr(0, 300);
        EXPECT_EQ(StoredSave(t), stored);
    }

    // Random damage to a good request: every answer is JSON, and a refused one changes nothing.
    std::mt19937 rng(1234);
    std::string current = stored;
    for (int i = 0; i < 300; ++i) {
        std::string body = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % body.size();
            const auto kind = rng() % 3;
            if (kind == 0) body[at] = static_cast<char>(rng() % 256);
            else if (kind == 1) body.erase(at, 1 + rng() % 8);
            else body.insert(at, 1, "{}[]\",:\\0a"[rng() % 10]);
        }
        auto a = Http("ExecuteFunction", t, body);
        ASSERT_FALSE(a.body.is_discarded());
        const bool saved = a.status == 200 && a.data()["functionResult"].is_object() &&
                           a.data()["functionResult"].value("resultMessage", "") == "saved";
        const std::string now = StoredSave(t);
        if (!saved) {
            EXPECT_EQ(now, current) << body;
        }
        current = now;
    }

    // A request cut off in the middle of its body.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string partial = "POST /api/UpdateUserData HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: " + t +
                                "\r\nContent-Length: 500\r\n\r\n{\"data\":{\"k\":\"v\"";
    ASSERT_EQ(send(fd, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));
    close(fd);
    EXPECT_EQ(Http("GetUserData", t, R"({"keys":["k"]})").data()["data"], json::object());
}

// ---- clients that hold connections open ----

// A connection to the server from a loopback address of its own (all of 127/8 reaches it), so a
// test can play many clients.
// `receiveBuffer`, when given, keeps the client's window that small: a client slow to read.
int ConnectFrom(const char* from, int port, int receiveBuffer = 0) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// What the server sends before it closes the connection (or stops sending for `wait`).
std::string ReadAll(int fd, std::chrono::milliseconds wait) {
    timeval tv{static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) out.append(buffer, static_cast<size_t>(n));
    return out;
}

// Whether the server still holds the connection: a recv that would wait, not one that ends.
bool StillOpen(int fd) {
    char byte;
    const ssize_t n = recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

bool SendAll(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t n = send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

// One answer off a kept-alive connection: its status, 0 when none came whole within `wait`.
int ReadOneAnswer(int fd, std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) {
    timeval tv{static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string in;
    char byte;
    while (in.find("\r\n\r\n") == std::string::npos) {
        if (recv(fd, &byte, 1, 0) != 1) return 0;
        in.push_back(byte);
    }
    const size_t length = in.find("Content-Length: ");
    if (in.size() < 12 || length == std::string::npos) return 0;
    for (size_t left = std::stoul(in.substr(length + 16)); left > 0; --left)
        if (recv(fd, &byte, 1, 0) != 1) return 0;
    return std::stoi(in.substr(9, 3));
}

std::string Request(const std::string& op, const std::string& ticket, const std::string& body, const std::string& headers = "") {
    return "POST /api/" + op + " HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: " + ticket + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Waits, a little at a time, for `done` to hold; whether it did within `limit`.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int ClosedOf(const std::vector<int>& fds) {
    int closed = 0;
    for (int fd : fds) closed += !StillOpen(fd);
    return closed;
}

TEST_P(BackendHttpSqliteTest, ACompressedBodyIsRefusedAsSoonAsItDecodesPastTheLimit) {
    const std::string t = HttpLogin("bomb-dev");
    // 64 MiB of zeros in some 64 KB of gzip. Only its first quarter is sent: the server must not
    // wait for the rest of what it would refuse anyway.
    const std::string bomb = Compressed(std::string(64 << 20, '\0'));
    const int fd = ConnectFrom("127.0.0.1", port);
    const std::string head = "POST /api/GetTime HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: " + t +
                             "\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n";
    ASSERT_TRUE(SendAll(fd, head + bomb.substr(0, bomb.size() / 4)));
    const std::string answer = ReadAll(fd, std::chrono::milliseconds(5000));
    close(fd);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413") << answer.substr(0, 300);
    EXPECT_NE(answer.find("RequestTooLarge"), std::string::npos);

    // A compressed request of honest size is read as any other.
    const int ok = ConnectFrom("127.0.0.1", port);
    const std::string body = Compressed(R"({"data":{"k":"zipped"}})");
    ASSERT_TRUE(SendAll(ok, Request("UpdateUserData", t, body, "Content-Encoding: gzip\r\n")));
    EXPECT_EQ(ReadOneAnswer(ok), 200);
    close(ok);
    EXPECT_EQ(Http("GetUserData", t, R"({"keys":["k"]})").data()["data"]["k"]["value"], "zipped");
}

TEST_P(BackendHttpSqliteTest, ConflictingLengthsAreRefusedAndWhatFollowsNeverRuns) {
    const std::string t = HttpLogin("smuggle-dev");
    // Hidden behind the first request's body if the server took the shorter length.
    const std::string hidden = Request("UpdateUserData", t, R"({"data":{"hidden":"ran"}})", "Connection: close\r\n");
    const std::string longer = std::to_string(2 + hidden.size());
    struct Case {
        const char* name;
        std::string lengths;
        int status;
        bool hiddenRuns;  // as a request of its own, when the first one's length is plain
    };
    const Case cases[] = {
        {"two different lengths", "Content-Length: 2\r\nContent-Length: " + longer + "\r\n", 400, false},
        {"two different lengths in one header", "Content-Length: 2, " + longer + "\r\n", 400, false},
        {"a length and chunks", "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", 400, false},
        {"the same length twice, which is one", "Content-Length: 2\r\nContent-Length: 2\r\n", 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Http("UpdateUserData", t, R"({"keysToRemove":["hidden"]})").status, 200);
        const int fd = ConnectFrom("127.0.0.1", port);
        const std::string first = "POST /api/GetTime HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: " + t + "\r\n" + c.lengths + "\r\n{}";
        ASSERT_TRUE(SendAll(fd, first + hidden));
        const std::string answers = ReadAll(fd, std::chrono::milliseconds(5000));
        close(fd);
        EXPECT_EQ(answers.substr(0, 12), "HTTP/1.1 " + std::to_string(c.status)) << answers.substr(0, 300);
        EXPECT_EQ(Http("GetUserData", t, R"({"keys":["hidden"]})").data()["data"].contains("hidden"), c.hiddenRuns);
    }
}

TEST_P(BackendHttpSqliteTest, AHeadPastItsCapIsRefusedAndItsConnectionClosed) {
    const std::string t = HttpLogin("head-dev");
    auto filler = [](size_t bytes) {
        std::string lines;
        for (size_t i = 0; lines.size() < bytes; ++i) lines += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
        return lines;
    };
    const int fd = ConnectFrom("127.0.0.1", port);
    ASSERT_TRUE(SendAll(fd, Request("GetTime", t, "{}", filler(8 * 1024))));
    EXPECT_EQ(ReadOneAnswer(fd), 200) << "a head of a few kilobytes is read";
    (void)SendAll(fd, Request("GetTime", t, "{}", filler(200 * 1024)));
    const std::string answer = ReadAll(fd, std::chrono::milliseconds(5000));
    close(fd);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 400") << answer.substr(0, 300);
    EXPECT_EQ(answer.find("HTTP/1.1", 12), std::string::npos) << "nothing after it is taken for a request";
}

// Many connections, each sending a request's head a byte at a time, as a client on a very slow
// line (or one that means harm) does.
class SlowClients {
public:
    SlowClients(int port, const std::vector<std::string>& addresses, int perAddress) {
        for (const auto& a : addresses)
            for (int i = 0; i < perAddress; ++i)
                if (int fd = ConnectFrom(a.c_str(), port); fd >= 0) fds_.push_back(fd);
        trickle_ = std::thread([this] {
            const std::string head = "POST /api/GetTime HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
            for (size_t at = 0; !stop_; at = (at + 1) % head.size()) {
                for (int fd : fds_) (void)!send(fd, &head[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~SlowClients() {
        stop_ = true;
        trickle_.join();
        for (int fd : fds_) close(fd);
    }
    const std::vector<int>& fds() const { return fds_; }

private:
    std::vector<int> fds_;
    std::atomic<bool> stop_{false};
    std::thread trickle_;
};

class BackendHttpLimitsTest : public BackendHttpTest {
protected:
    // A small server, so a few dozen connections outnumber its workers.
    void StartServer(platform::service::BackendHttpServer::Options options) {
        client.reset();
        server->Stop();
        serving.join();
        server = std::make_unique<platform::service::BackendHttpServer>(*service, options);
        port = server->Bind();
        serving = std::thread([this] { server->Serve(); });
        client = std::make_unique<HttpTransport>("http://127.0.0.1:" + std::to_string(port), 5);
    }
    // The slowest of `count` answers to normal players, each on a connection of its own, in
    // milliseconds.
    double SlowestAnswerMs(const std::string& ticket, int count) {
        double slowest = 0;
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const Answer a = Parse(HttpTransport("http://127.0.0.1:" + std::to_string(port), 5).Send("GetTime", ticket, "{}"));
            EXPECT_EQ(a.status, 200) << a.body.dump();
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return slowest;
    }
};
INSTANTIATE_TEST_SUITE_P(Stores, BackendHttpLimitsTest, ::testing::Values("sqlite"), StoreName);

// Bounded: at most 36 connections, each test part a few seconds at most.
TEST_P(BackendHttpLimitsTest, SlowClientsHoldNeitherTheWorkersNorTheirConnectionsForLong) {
    StartServer({.host = "127.0.0.1", .port = 0, .threads = 8, .maxConnectionsPerAddress = 4, .headerSeconds = 1.5,
                 .requestSeconds = 3, .idleSeconds = 1});
    const std::string t = HttpLogin("slow-dev");
    const double calmMs = SlowestAnswerMs(t, 20);

    // One address opening many holds no more than its share: its longest waiting ones are closed.
    {
        SlowClients one(port, {"127.0.0.2"}, 12);
        ASSERT_EQ(one.fds().size(), 12u);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int closed = 0;
        for (int fd : one.fds()) closed += ReadAll(fd, std::chrono::milliseconds(50)).empty() && !StillOpen(fd);
        EXPECT_GE(closed, 8);
    }

    // Many addresses, more slow connections than workers: the normal client is still answered,
    // since the connection that has waited longest for its request makes way.
    {
        std::vector<std::string> addresses;
        for (int i = 3; i < 11; ++i) addresses.push_back("127.0.0." + std::to_string(i));
        SlowClients many(port, addresses, 4);
        ASSERT_GT(many.fds().size(), 8u);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // they all hold their connections now
        const double underLoadMs = SlowestAnswerMs(t, 20);
        // Generous for a busy machine; without the limits the first request waits for ever.
        EXPECT_LT(underLoadMs, std::max(500.0, 10 * calmMs)) << "calm " << calmMs << " ms";
    }

    // A head sent a byte at a time is cut off at its deadline, not at the read timeout's.
    {
        SlowClients lone(port, {"127.0.0.20"}, 1);
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = ReadAll(lone.fds()[0], std::chrono::milliseconds(5000));
        const double heldS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(heldS, 3.0) << answer;
        EXPECT_GT(heldS, 1.0) << answer;
    }
}

TEST_P(BackendHttpLimitsTest, ASlowBodyOrAnAnswerNotTakenDoesNotHoldAWorker) {
    const std::string t = HttpLogin("slow-body-dev");
    // 1.6 MB to read back: more than the sockets between hold for a client that barely reads.
    const std::string value(800 * 1024 - 100, 'x');
    for (const char* key : {"a", "b"}) ASSERT_EQ(Http("UpdateUserData", t, json{{"data", {{key, value}}}}.dump()).status, 200);
    auto probe = [&] { return Parse(HttpTransport("http://127.0.0.1:" + std::to_string(port), 5).Send("GetTime", t, "{}")); };

    // Bodies that never come in full: once the server is full, one of them makes way.
    {
        StartServer({.host = "127.0.0.1", .port = 0, .threads = 4, .maxConnections = 4, .maxConnectionsPerAddress = 0,
                     .headerSeconds = 5, .requestSeconds = 20});
        std::vector<int> slow;
        for (int i = 0; i < 4; ++i) {
            slow.push_back(ConnectFrom(("127.0.0." + std::to_string(50 + i)).c_str(), port));
            ASSERT_TRUE(SendAll(slow.back(), "POST /api/GetTime HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // their heads are in: the workers read bodies
        const Answer a = probe();
        EXPECT_EQ(a.status, 200) << a.body.dump();
        EXPECT_EQ(ClosedOf(slow), 1);
        for (int fd : slow) close(fd);
    }

    // A client that asks for much and reads almost nothing.
    auto slowReader = [&] {
        const int fd = ConnectFrom("127.0.0.60", port, 2048);
        std::string pipelined;
        for (int i = 0; i < 8; ++i) pipelined += Request("GetUserData", t, "{}");
        EXPECT_TRUE(SendAll(fd, pipelined));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // its answers fill the sockets
        return fd;
    };
    // One worker: an answer not taken frees it at the write deadline, not later.
    {
        StartServer({.host = "127.0.0.1", .port = 0, .threads = 1, .maxConnections = 2, .writeSeconds = 1});
        const int fd = slowReader();
        const Answer a = probe();  // waits for the worker within its 5 s
        EXPECT_EQ(a.status, 200) << a.body.dump();
        close(fd);
    }
    // A full server: once the answer waits for the client to take it, that connection makes way,
    // long before its write deadline (until then it is being answered, and a probe is refused).
    {
        StartServer({.host = "127.0.0.1", .port = 0, .threads = 1, .maxConnections = 1, .writeSeconds = 20});
        const int fd = slowReader();
        EXPECT_TRUE(Eventually([&] { return probe().status == 200; }, std::chrono::milliseconds(10000)));
        close(fd);
    }
}

TEST_P(BackendHttpLimitsTest, AHouseholdBehindOneAddressKeepsItsConnections) {
    StartServer({.host = "127.0.0.1", .port = 0, .threads = 72, .idleSeconds = 30});
    const std::string t = HttpLogin("household-dev");
    std::vector<int> fds;
    for (int i = 0; i < 64; ++i) {
        fds.push_back(ConnectFrom("127.0.0.61", port));
        ASSERT_TRUE(SendAll(fds.back(), Request("GetTime", t, "{}")));
        ASSERT_EQ(ReadOneAnswer(fds.back()), 200) << "connection " << i;
    }
    EXPECT_EQ(ClosedOf(fds), 0);
    for (int fd : fds) {
        ASSERT_TRUE(SendAll(fd, Request("GetTime", t, "{}")));
        EXPECT_EQ(ReadOneAnswer(fd), 200);
        close(fd);
    }
}

TEST_P(BackendHttpLimitsTest, ATrustedProxysClientsEachHaveAShareAndNobodyElseCanClaimOne) {
    StartServer({.host = "127.0.0.1", .port = 0, .threads = 16, .maxConnectionsPerAddress = 2, .headerSeconds = 5,
                 .requestSeconds = 20, .idleSeconds = 30, .trustedProxies = {"127.0.0.70", "10.0.0.0/8"}});
    const std::string t = HttpLogin("proxy-dev");
    auto forwarded = [](const std::string& client) { return "X-Forwarded-For: " + client + ", 10.1.2.3\r\n"; };

    // The proxy holds more connections than a share, each for a client of its own: none is closed.
    std::vector<int> proxied;
    for (int i = 0; i < 6; ++i) {
        proxied.push_back(ConnectFrom("127.0.0.70", port));
        ASSERT_TRUE(SendAll(proxied.back(), Request("GetTime", t, "{}", forwarded("198.51.100." + std::to_string(i)))));
        ASSERT_EQ(ReadOneAnswer(proxied.back()), 200) << "connection " << i;
    }
    EXPECT_EQ(ClosedOf(proxied), 0);

    // One client behind it sends three bodies slowly: past its share, its longest waiting makes way.
    const std::string head = "POST /api/GetTime HTTP/1.1\r\nHost: x\r\n" + forwarded("203.0.113.9") + "Content-Length: 100\r\n\r\n{";
    std::vector<int> oneClient;
    for (int i = 0; i < 3; ++i) {
        oneClient.push_back(ConnectFrom("127.0.0.70", port));
        ASSERT_TRUE(SendAll(oneClient.back(), head));
    }
    EXPECT_TRUE(Eventually([&] { return ClosedOf(oneClient) >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ClosedOf(oneClient), 1);
    EXPECT_EQ(ClosedOf(proxied), 0) << "the proxy's other clients keep theirs";

    // Anyone else's X-Forwarded-For is ignored: a peer has its own address's share, whatever it
    // names.
    std::vector<int> posing;
    for (int i = 0; i < 3; ++i) {
        posing.push_back(ConnectFrom("127.0.0.71", port));
        ASSERT_TRUE(SendAll(posing.back(), "POST /api/GetTime HTTP/1.1\r\nHost: x\r\n" + forwarded("192.0.2." + std::to_string(i)) +
                                               "Content-Length: 100\r\n\r\n{"));
    }
    EXPECT_TRUE(Eventually([&] { return ClosedOf(posing) >= 1; }));
    for (auto* group : {&proxied, &oneClient, &posing})
        for (int fd : *group) close(fd);
}

TEST_P(BackendHttpLimitsTest, APortInUseIsRefusedUnlessSharingIsAsked) {
    platform::service::BackendHttpServer second(*service, {.host = "127.0.0.1", .port = port});
    try {
        second.Bind();
        ADD_FAILURE() << "a second server took the port";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("another program is listening on that port"), std::string::npos) << e.what();
    }
    // Both asking to share: the second one binds too.
    StartServer({.host = "127.0.0.1", .port = 0, .threads = 4, .sharePort = true});
    platform::service::BackendHttpServer sharing(*service, {.host = "127.0.0.1", .port = port, .threads = 4, .sharePort = true});
    EXPECT_EQ(sharing.Bind(), port);
}

// ---- the server program ----

class BackendProcessTest : public StoreTest {};
TW_STORE_SUITE(BackendProcessTest);

TEST_P(BackendProcessTest, AnsweredSavesSurviveTheServerBeingKilled) {
    store.reset();  // the program opens the database itself
    platform::service::BackendProcess first;
    ASSERT_TRUE(first.Start(TW_BACKEND_PROGRAM, storeSpec, {"--threads", "32"}));
    HttpTransport client(first.url(), 5);

    constexpr int kWriters = 4;
    std::vector<std::string> tickets;
    for (int w = 0; w < kWriters; ++w) {
        auto a = Parse(client.Send("LoginWithDeviceId", "",
                                   json{{"titleId", kDefaultTitleId}, {"deviceId", "kill-" + std::to_string(w)}, {"createAccount", true}}.dump()));
        tickets.push_back(a.data()["sessionTicket"]);
    }
    // Each writer keeps the last copy the server answered "saved" to; the server dies mid-stream.
    std::vector<std::atomic<int>> acknowledged(kWriters);
    std::atomic<bool> dead{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int n = 1; n < 100000 && !dead; ++n) {
                const std::string body = json{{"functionName", "CheckAndSave"},
                                              {"functionParameter", {{"saveData", Save(n, "w" + std::to_string(w)).dump()}}}}
                                             .dump();
                auto r = client.Send("ExecuteFunction", tickets[w], body);
                if (r.status != 200) break;
                if (json::parse(r.body)["data"]["functionResult"]["resultMessage"] == "saved") acknowledged[w] = n;
            }
        });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        bool enough = true;
        for (auto& a : acknowledged) enough = enough && a >= 20;
        if (enough) break;
        std::this_thread::yield();
    }
    first.Kill();
    dead = true;
    for (auto& th : writers) th.join();

    platform::service::BackendProcess second;
    ASSERT_TRUE(second.Start(TW_BACKEND_PROGRAM, storeSpec, {"--threads", "32"}));
    HttpTransport again(second.url(), 5);
    for (int w = 0; w < kWriters; ++w) {
        SCOPED_TRACE("writer " + std::to_string(w));
        ASSERT_GE(acknowledged[w], 20);
        auto a = Parse(again.Send("GetUserData", tickets[w], R"({"keys":["saveData"]})"));
        auto text = platform::service::Base64Decode(a.data()["data"]["saveData"]["value"].get<std::string>());
        ASSERT_TRUE(text);
        const json saved = json::parse(*text);
        EXPECT_EQ(saved["owner"], "w" + std::to_string(w));
        // A copy written but not yet answered may be there too: never an older one.
        EXPECT_GE(saved["totalBlocks"].get<double>(), acknowledged[w]);
    }
}

} // namespace
} // namespace tw::test
