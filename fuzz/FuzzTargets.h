#pragma once
// The readers of outside data that the fuzzers feed: each takes any bytes and must give a result
// or a refusal, never a crash, a hang or undefined behaviour. The fuzzer programs (FuzzMain.cpp)
// run one of them; the test suite replays the inputs kept under fuzz/regressions/ through the
// same functions, so every crash once found stays a test case.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

// The save file's XML form, and the JSON form of the cloud copy.
int SaveXml(const uint8_t* data, size_t size);
int SaveJson(const uint8_t* data, size_t size);
// The balance document (the cache file and the server's copy).
int Balance(const uint8_t* data, size_t size);
// The chest drop tables, as the balance document carries them.
int ChestDrops(const uint8_t* data, size_t size);
// The server's schedule of special events.
int EventPayload(const uint8_t* data, size_t size);
// The special offers document.
int SpecialOffers(const uint8_t* data, size_t size);
// A request to the backend service: "operation\nticket\nbody" (the ticket "T" stands for a
// session the target logged in with).
int BackendRequest(const uint8_t* data, size_t size);
// What the backend server reads off a connection itself: four lines of headers (Content-Length,
// Transfer-Encoding, Content-Encoding, X-Forwarded-For), then the body's bytes.
int HttpRequest(const uint8_t* data, size_t size);

// The target of a name ("save_xml", "balance", ...), or null.
Target Find(std::string_view name);

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A broken promise of a reader, which the sanitizers cannot see: reported, then a crash.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzz
