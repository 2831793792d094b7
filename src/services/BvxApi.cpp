/*
 * Builds, signs and sends requests to the web API and recomputes the digest of what comes back.
 * SendSigned stamps and hashes the request, then hands the callback an Answer holding the same
 * time and player id, which IsGenuine needs to repeat the server's calculation. Both digests take
 * the token from the player settings and end in SecurityController::SHAEncrypt.
 */
#include "services/BvxApi.h"

#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "platform/Service.h"
#include "save/SecurityController.h"

namespace {
platform::MakerWebApi& Api() { return platform::Service<platform::MakerWebApi>::Get(); }
} // namespace

std::string BvxApi::apiPathPrefix() { return Api().BaseAddress(); }

std::string BvxApi::GetTimestamp() { return std::to_string(Brelvox::Common::ToUnixTime(engine::Clock::UtcNow())); }

std::string BvxApi::FillPath(const std::string& path, std::initializer_list<std::string> values) {
    std::string out = path;
    size_t index = 0;
    for (const std::string& value : values) {
        // The first value fills "{0}", the second "{1}" and so on. Only the first occurrence of a
        // marker is replaced, and a value without a marker is skipped but still uses up its
        // number.
        const std::string marker = "{" + std::to_string(index++) + "}";
        if (const size_t at = out.find(marker); at != std::string::npos)
            out.replace(at, marker.size(), platform::MakerWebApi::EncodeQueryValue(value));
    }
    return out;
}

bool BvxApi::Answer::IsGenuine(bool objectRequired) const {
    const std::string digest = response.Header(HEADER_AUTH);
    if (digest.empty()) return false;
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object and so takes the branch below. The ordered type keeps members as they
    // arrived, and the digest depends on that order.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(response.body, nullptr, false);
    if (!body.is_object()) {
        if (objectRequired) return false;
        body = nlohmann::ordered_json::object();
    }
    return Brelvox::Encryption::GenHashForBVXResponse(body, timeStamp, playerId, PROJECT_NAME) == digest;
}

void BvxApi::SendSigned(const std::string& pathAndQuery, const std::string& playerId, bool post,
                        const std::string& formBody, std::function<void(const Answer&)> onDone) {
    // Read once and shared by the header, the request digest and the answer's check; a second
    // reading could fall in the next second and the digests would no longer agree.
    const std::string timeStamp = GetTimestamp();
    const std::map<std::string, std::string> headers{
        {HEADER_TIME, timeStamp},
        {HEADER_AUTH, Brelvox::Encryption::GenHashForBVXRequest(apiPathPrefix() + pathAndQuery, timeStamp)}};
    // Captures copies of the time and player id, because the answer comes after this call has
    // returned and its arguments may be gone.
    auto answered = [timeStamp, playerId, onDone = std::move(onDone)](const platform::MakerWebApi::Response& r) {
        if (onDone) onDone(Answer{r, timeStamp, playerId});
    };
    if (post) Api().Post(pathAndQuery, headers, formBody, std::move(answered));
    else Api().Get(pathAndQuery, headers, std::move(answered));
}

namespace Brelvox {

std::string Encryption::EncryptionToken() { return engine::PlayerPrefs::GetString(kTokenSetting, kDefaultToken); }

std::string Encryption::GenHashForBVXRequest(const std::string& url, const std::string& timeStamp) {
    return SecurityController::SHAEncrypt(timeStamp + url + EncryptionToken() + timeStamp);
}

std::string Encryption::GenHashForBVXResponse(const nlohmann::ordered_json& jsonResponse, const std::string& timeStamp,
                                              const std::string& userId, const std::string& project) {
    std::string walk;
    TraverseJSONAndAppend(jsonResponse, walk);
    const std::string token = EncryptionToken();
    // The order of the parts, with the token on both sides of the walk, is part of the agreement
    // with the server; changing it makes every answer fail the comparison.
    return SecurityController::SHAEncrypt(project + token + walk + userId + token + timeStamp);
}

void Encryption::TraverseJSONAndAppend(const nlohmann::ordered_json& jsonObject, std::string& builder) {
    if (jsonObject.is_string()) {
        builder += jsonObject.get_ref<const std::string&>();
    } else if (jsonObject.is_array()) {
        for (const auto& element : jsonObject) TraverseJSONAndAppend(element, builder);
    } else if (jsonObject.is_object()) {
        // A name is added even when its value leaves no text: {"a":"x","n":5,"l":["y",true]} walks
        // to "axnly".
        for (const auto& [name, value] : jsonObject.items()) {
            builder += name;
            TraverseJSONAndAppend(value, builder);
        }
    }
}

std::string Encryption::GenerateSHA256HashFromSalt(const std::string& salt) { return SecurityController::SHAEncrypt(salt); }

} // namespace Brelvox
