// The subscription's server function over each store: the community link's identifier is kept
// for the calling player only, and anything but a GUID is refused without a write.
#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace tw::test {
namespace {

// Sends identifiers through the server function and reads them back with GetUserData, so the
// checks see what was stored as well as what was answered. The second player never sends a valid
// one, so its data must read as empty throughout.
class SubscriptionFunctionsTest : public StoreTest {};
TW_STORE_SUITE(SubscriptionFunctionsTest);

TEST_P(SubscriptionFunctionsTest, TheLinkIdentifierIsKeptForTheCallingPlayer) {
    const std::string ta = NewPlayer("dev-sub-a"), tb = NewPlayer("dev-sub-b");
    // A missing key reads as an empty string, which lets the checks compare "never written" with
    // "".
    const auto stored = [this](const std::string& ticket) {
        const json data = Call("GetUserData", ticket, {{"keys", {"discordLinkUuid"}}}).data()["data"];
        return data.contains("discordLinkUuid") ? data["discordLinkUuid"]["value"].get<std::string>() : std::string();
    };
    // Sent in upper case; the answer and the stored value are both expected in lower case.
    auto first = Function(ta, "PrepSubscriptionForDiscord", {{"discord_uuid", "0F8FAD5B-D9CB-469F-A165-70867728950E"}});
    EXPECT_EQ(first.data()["functionResult"]["discord_uuid"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(stored(ta), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(stored(tb), "") << "only the caller's";
    Function(ta, "PrepSubscriptionForDiscord", {{"discord_uuid", "7c9e6679-7425-40de-944b-e07fc1f90ae7"}});
    EXPECT_EQ(stored(ta), "7c9e6679-7425-40de-944b-e07fc1f90ae7") << "a new one replaces the last";

    // The last value starts with a whole valid GUID, so matching only the beginning would let it
    // through.
    for (const json& bad : {json{{"discord_uuid", "not-a-guid"}}, json{{"discord_uuid", 7}}, json::object(),
                            json{{"discord_uuid", "7c9e6679-7425-40de-944b-e07fc1f90ae7'; --"}}}) {
        SCOPED_TRACE(bad.dump());
        auto refused = Function(tb, "PrepSubscriptionForDiscord", bad);
        EXPECT_EQ(refused.data()["error"]["error"], "InvalidArguments");
        EXPECT_EQ(stored(tb), "");
    }
}

} // namespace
} // namespace tw::test
