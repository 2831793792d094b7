#pragma once
// The screen "GiftOfTheConqueror": announces the Gift of the Conqueror of the mythical machines;
// its collect button pays the gift (MythicalBlockController::AwardChestsForGiftOfConqueror) and
// closes. It fades in with its sound as it shows. Nothing opens it yet: when a gift falls due is
// the mythical machines' to say.
#include <memory>

#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
} // namespace engine

class UIGiftOfTheConqueror : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = "GiftOfTheConqueror";
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::CanvasGroup> ThisCanvasGroup;
    engine::Handle<engine::Button> CollectButton;
    std::shared_ptr<engine::AudioClip> IntroGiftOfConqueror;

    void Show() override;
    void OnCollect();

    static void RegisterTemplate();
};
