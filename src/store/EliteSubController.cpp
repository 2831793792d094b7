#include "store/EliteSubController.h"

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "backend/PFServerTime.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "services/Analytics.h"
#include "state/GameData.h"
#include "store/IAPController.h"

engine::DateTime EliteSubController::GetNextDripTime() {
    const engine::DateTime now = PFServerTime::TimeInitalized ? PFServerTime::CurrentEstimatedServerDateTime().ToLocalTime()
                                                              : engine::Clock::LocalNow();
    const engine::DateTime day = now.Hour() > 10 ? now.Date().AddDays(1) : now.Date();
    return day.AddHours(12);
}

std::string EliteSubController::GenerateDiscordLink(bool chatLink, bool retry) {
    platform::Backend& backend = platform::Service<platform::Backend>::Get();
    if (!backend.IsClientLoggedIn()) {
        if (!retry) PFAuthController::PlayFabAuth(true, [chatLink] { GenerateDiscordLink(chatLink, true); }, nullptr);
        return "";
    }
    const std::string uuid = engine::Random::NewGuid(true);
    backend.ExecuteFunction(
        "PrepSubscriptionForDiscord", nlohmann::json{{"discord_uuid", uuid}}.dump(),
        [](const platform::Backend::FunctionResult& result) {
            if (result.error)
                Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("DiscordLink")},
                                                            {"type", std::string("LinkError")},
                                                            {"error", *result.error}});
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GenerateDiscordLink", error); });
    const std::string code = std::string(chatLink ? "!discord_link " : "!link ") + GameData::playfabID + " " + uuid;
    engine::Clipboard::SetText(code);
    return code;
}

bool EliteSubController::SubscriberState() { return IAPController::IsSubscribed() || previousSubscriber; }
