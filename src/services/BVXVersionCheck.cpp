/*
 * Sends the signed version request through BvxApi and handles its answer in a callback.
 * ReadyToCheck then measures the next hour from the time that callback stored.
 */
#include "services/BVXVersionCheck.h"

#include "backend/VersionPopup.h"
#include "engine/Clock.h"
#include "services/Analytics.h"
#include "services/BvxApi.h"
#include "state/GameDataAccounts.h"
#include "ui/PopupViewController.h"

// Exactly one hour is not enough: 1.0 fails the test and 1.01 passes.
bool BVXVersionCheck::ReadyToCheck() { return (engine::Clock::UtcNow() - versionChecked_).TotalHours() > 1.0; }

void BVXVersionCheck::ExecuteCheck() {
    if (!ReadyToCheck() && !GameData::updateRequired) return;
    const std::string& player = GameData::userID();
    const std::string path =
        BvxApi::FillPath(BvxApi::_versionCheckPath, {kVersion, player, BvxApi::PROJECT_NAME, BvxApi::PLATFORM});
    BvxApi::SendSigned(path, player, false, "", [](const BvxApi::Answer& answer) {
        if (!answer.Succeeded()) return;
        // Set on a successful answer, not on sending, so a failed request leaves the next call
        // free to send again. An answer whose digest does not match still starts the hour.
        versionChecked_ = engine::Clock::UtcNow();
        if (!answer.IsGenuine(false))
            Analytics::LogEvent(TunnelwightAnalyticsEvent::HashError, {{"content", std::string("BvxResponse-version")}});
    });
}

void BVXVersionCheck::ShowVersionPopup(bool, const std::string&, const std::string&) {}

void BVXVersionCheck::ClearVersionPopup() {
    if (PopupViewController* popups = PopupViewController::Find()) popups->ClearPopupType(typeid(VersionPopup));
}
