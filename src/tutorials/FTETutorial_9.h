#pragma once
// The runic gift, last of the tutorials: once the fourth biome is reached (or a prestige) it
// reveals the free gift in the runic store, shows the runic store button and, in the store's runic
// tab, the gift; the tap on it grants the gift once, with its sound, shower and a cloud save. The
// finger follows what it points at (the list lays itself out after the store shows, a window
// changes shape), and it shows, with its full-screen tap, only over what it points at: the gift
// only while the runic tab is in front, the runic count (which opens that tab) while no menu or
// popup lies over it.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine
class UIFTEFinger;
class UIRunicStoreGift;

class FTETutorial_9 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_9";
    static constexpr int32_t kRunicStoreTab = 2;
    static constexpr int32_t kShowerCrystals = 50;

#define TW_FTE9_STATE_MEMBERS(X) \
    X(Init, 0) X(WaitForCave, 1) X(WaitForRunicStoreOpen, 2) X(WaitForRunicPurchase, 3) X(Wait, 4)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE9_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<engine::GameObject> screenBlocker;
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::RectTransform> parent;

    TutState state = TutState::Init;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void ScreenClick() override;
    bool TakesTaps() const override { return screenBlocker && screenBlocker->activeSelf(); }
    void CompleteTutorial();

    void Update() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    static UIRunicStoreGift* Gift();
    // The store is in front on its runic tab, with the gift shown.
    static bool RunicTabShows();
    // Keeps the finger on the target (fading in when it was hidden), or hides it without one.
    void Follow(const engine::RectTransform* target);
};
