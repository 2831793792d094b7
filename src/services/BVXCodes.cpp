#include "services/BVXCodes.h"

#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "services/URLController.h"
#include "state/GameData.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {
constexpr int32_t kChestsBeforePrompt = 5;
constexpr engine::Color kFollowButtonTint{0x8E / 255.0f, 0xE0 / 255.0f, 0xFF / 255.0f, 1.0f};  // #8EE0FF
} // namespace

bool BVXCodes::CheckForBVXPrompt() {
    if (GameData::bvxCodesPromptShown || RecordsController::GetIntRecord(Record::ChestsOpened) < kChestsBeforePrompt ||
        !GameData::biomesUnlocked[1])
        return false;
    GameData::bvxCodesPromptShown = true;
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/BVXINFO_TITLE", "UI_POPUP/BVXINFO_BODY", false,
        [] {
            URLController::OpenURL(engine::PlayerPrefs::GetString(kFollowPageSetting, kDefaultFollowPage));
            Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, {{"content", std::string("SiteVisitAccept")}});
        },
        [] { Analytics::LogEvent(TunnelwightAnalyticsEvent::BVXCodeEvent, {{"content", std::string("SiteVisitCancel")}}); },
        "UI_POPUP/BVXINFO_HANDLE", "UI_POPUP/RESPONSE_DISMISS");
    // The follow button stands out when the popup came up at once.
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        if (auto* popup = screens->GetScreenComponent<UISimplePopup>(); popup && popup->OkayButtonImage &&
                                                                        screens->GetActiveScreenName() == ScreenNames::SimplePopup)
            popup->OkayButtonImage->color = kFollowButtonTint;
    return true;
}
