// The server's schedule of special events: a schedule taken writes again and reads back; a
// refusal says why.
#include <string>

#include "events/EventPayload.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int EventPayload(const uint8_t* data, size_t size) {
    std::string error;
    auto bundle = EventPayloadBundle::Parse(Text(data, size), error);
    if (!bundle) {
        if (error.empty()) Broken("a refused event schedule gave no reason");
        return 0;
    }
    if (!EventPayloadBundle::Parse(bundle->ToJson(), error)) Broken("an event schedule written again does not read back");
    return 0;
}

} // namespace fuzz
