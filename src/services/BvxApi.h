#pragma once
// The maker's web API: its fixed paths and header names, and the signed exchange every request
// goes through. A request carries its time and a digest of time, complete address and the shared
// token; the answer carries a digest of the project, the token, the strings and member names of
// its JSON, the player id and the request's time, which is recomputed before the answer is
// trusted. The token is a setting, never shown, logged or sent as such. Main thread.
#include <functional>
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/MakerWebApi.h"

class BvxApi {
public:
    static constexpr const char* _bvxCodesPath = "/api/redemptions/?project={0}&player_guid={1}&code={2}";
    static constexpr const char* _versionCheckPath = "/api/version_check/?version={0}&player_guid={1}&project={2}&platform={3}";
    static constexpr const char* PROJECT_NAME = "tunnelwight";
    static constexpr const char* PLATFORM = "android";
    static constexpr const char* HEADER_TIME = "X-BRELVOX-TIME";
    static constexpr const char* HEADER_AUTH = "X-BRELVOX-AUTHENTICATION";
    static constexpr const char* HEADER_ERROR = "X-BRELVOX-ERROR";
    static constexpr const char* BVX_CODE = "code";
    static constexpr const char* BVX_ITEM = "item";

    // The scheme and host of the installed web API (the setting "MakerApiHost"); empty offline.
    static std::string apiPathPrefix();
    static std::string BvxCodePath() { return apiPathPrefix() + _bvxCodesPath; }
    static std::string VersionCheckPath() { return apiPathPrefix() + _versionCheckPath; }
    // Unix seconds now (UTC) in plain decimal digits; one per exchange.
    static std::string GetTimestamp();
    // A path whose "{0}", "{1}", ... are filled in order with percent-encoded values.
    static std::string FillPath(const std::string& path, std::initializer_list<std::string> values);

    // One signed exchange as it came back.
    struct Answer {
        platform::MakerWebApi::Response response;
        std::string timeStamp;  // the request's, which both digests used
        std::string playerId;   // the one the request carried
        // The server answered with a success status.
        bool Succeeded() const { return response.status >= 200 && response.status < 300; }
        // The answer's digest header matches its body. A body that is not a JSON object walks to
        // the empty text, unless objectRequired, when it counts as a mismatch.
        bool IsGenuine(bool objectRequired) const;
    };
    // Signs and sends pathAndQuery (filled already) as a GET, or as a POST with formBody; the
    // answer arrives on the main thread in a later frame, whatever screen started the request.
    static void SendSigned(const std::string& pathAndQuery, const std::string& playerId, bool post,
                           const std::string& formBody, std::function<void(const Answer&)> onDone);
};

namespace Brelvox {

class Encryption {
public:
    // The setting that holds the token shared with the server, and its default.
    static constexpr const char* kTokenSetting = "MakerApiToken";
    static constexpr const char* kDefaultToken = "Tw7kQ2rB";
    static std::string EncryptionToken();

    // SHA-256 hex of time + url + token + time; url is the complete address as sent.
    static std::string GenHashForBVXRequest(const std::string& url, const std::string& timeStamp);
    // SHA-256 hex of project + token + walk(answer) + userId + token + time.
    static std::string GenHashForBVXResponse(const nlohmann::ordered_json& jsonResponse, const std::string& timeStamp,
                                             const std::string& userId, const std::string& project);
    // Appends the strings and member names of a parsed value, in document order, without
    // separators; numbers, booleans and nulls leave nothing.
    static void TraverseJSONAndAppend(const nlohmann::ordered_json& jsonObject, std::string& builder);
    static std::string GenerateSHA256HashFromSalt(const std::string& salt);
};

} // namespace Brelvox
