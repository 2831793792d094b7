#pragma once
// The screen "UIGoalCompleteModal": the badge track opens it when a badge mission completes. It
// shows the completed goal, the next badge goal and the badge reached, slides in a second after
// opening, pulses its title with the level-up sound and leaves by itself about 7 s after opening.
// A second opening while shown starts the sequence again with the new mission. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/SpecialEvent.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

class MissionGoal;
namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class RectTransform;
class Text;
} // namespace engine

class UIGoalCompleteModal : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::UIGoalCompleteModal;

    engine::Handle<engine::CanvasGroup> FullModal;
    engine::Handle<engine::RectTransform> FullModalRect;
    engine::Handle<engine::Text> TitleText;
    engine::Handle<engine::Localize> PrevGoalLoc, NextGoalLoc;
    engine::Handle<engine::LocalizationParamsManager> PrevGoalParam, NextGoalParam;
    engine::Handle<engine::Image> TrophyImg;
    std::shared_ptr<engine::AudioClip> LevelUpSfx;
    std::shared_ptr<MissionGoal> m_missionGoal;

    static void CreateModal(std::shared_ptr<MissionGoal> goal);
    void Initalize(std::shared_ptr<MissionGoal> goal);

    void Awake() override;
    static void RegisterTemplate();
    // The picture of a badge level of an event (level index from 0).
    static std::string BadgeIconPath(SpecialEvent event, int32_t levelIndex);

private:
    engine::Routine StartAnimations();
    engine::Routine AnimateNewKill();
    engine::Routine DismissModal(float delay);
};
