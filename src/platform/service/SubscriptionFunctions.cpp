// The server functions of the subscription: the community link's identifier. Their rules are in
// docs/backend.md.
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/service/ServerFunctions.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"

namespace platform::service {

namespace {

const char* const kSubscriptionDiscordLinkKey = "discordLinkUuid";

// The standard text form of a GUID: 8-4-4-4-12 hexadecimal digits.
bool IsGuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// Keeps the identifier the player's game will send to the community's bot, so the bot can tell
// whose account a "!link" message names; a new one replaces the last.
json PrepSubscriptionForDiscord(FunctionContext& ctx, const json& args) {
    if (!args.is_object()) throw FunctionError("InvalidArguments", "the argument must be a JSON object");
    const auto it = args.find("discord_uuid");
    if (it == args.end() || !it->is_string() || !IsGuidText(it->get<std::string>()))
        throw FunctionError("InvalidArguments", "discord_uuid must be a GUID");
    std::string uuid = it->get<std::string>();
    for (char& c : uuid) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ctx.tx.PutData(ctx.playerId, kSubscriptionDiscordLinkKey, uuid, "Private", ctx.nowMs);
    return {{"discord_uuid", uuid}};
}

} // namespace

void ServerFunctions::RegisterSubscriptionFunctions(ServerFunctions& functions) {
    functions.Register("PrepSubscriptionForDiscord", {true, PrepSubscriptionForDiscord});
}

} // namespace platform::service
