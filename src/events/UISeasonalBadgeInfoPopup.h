#pragma once
// "SeasonalBadgeInfoPopup": one badge of the collection, its picture (covered when the run earned
// none), its name and how it is earned; it fades in as it is given its record.
#include "events/EventBadgeSaveData.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
} // namespace engine

class UISeasonalBadgeInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr const char* kEarnFirstTerm = "EVENT_BADGE/EARN_BADGE_FIRST";

    engine::Handle<engine::Image> badgeIcon;
    engine::Handle<engine::Image> badgeHider;
    engine::Handle<engine::Localize> nameLoc;
    engine::Handle<engine::Localize> descLoc;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    EventBadgeSaveData m_data;

    using UIScreen::Hide;
    void Show() override;
    void SetBadgeData(const EventBadgeSaveData& data);
    void UpdateView();

    static void RegisterTemplate();
};
