// The fuzz targets by name, for the test suite's replay. Each target lives in a file of its own,
// and the fuzzer programs never name this table: one that names a target links only what that
// reader reaches.
#include "fuzz/FuzzTargets.h"

namespace fuzz {

Target Find(std::string_view name) {
    struct Named {
        std::string_view name;
        Target target;
    };
    static constexpr Named kTargets[] = {
        {"save_xml", SaveXml}, {"save_json", SaveJson}, {"balance", Balance}, {"chest_drops", ChestDrops},
        {"event_payload", EventPayload}, {"special_offers", SpecialOffers}, {"backend_request", BackendRequest},
        {"http_request", HttpRequest},
    };
    for (const Named& t : kTargets)
        if (t.name == name) return t.target;
    return nullptr;
}

} // namespace fuzz
