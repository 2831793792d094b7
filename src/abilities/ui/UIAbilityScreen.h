#pragma once
// The HUD's strip of ability slot buttons, one per usable slot, shown over the mining field.
// It hides (by its canvas, so the buttons and their displays keep running) while one of the
// primary menus is open in portrait, shows no button at all while every usable slot is empty,
// and is itself a HUD screen: outside the name stack, never closed by other screens.
//
// Main thread. Other features reach the slot buttons through Instance()->abilitybuttons, by slot.
#include <array>
#include <string>
#include <vector>

#include "abilities/AbilityController.h"
#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Canvas;
class Transform;
}
class UIAbilityButton;
class UIAbilityCooldownView;

class UIAbilityScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIAbilityScreen;

    // ---- given with the template ----
    engine::Handle<engine::Canvas> abilityLayoutRootCanvas;
    std::vector<engine::Handle<engine::Canvas>> otherHideRootCanvas;  // other HUD canvases that hide with it
    std::array<engine::Handle<UIAbilityButton>, AbilityController::MAX_ABILITY_SLOTS> abilitybuttons{};

    // Hidden until the first unlock check.
    bool m_abilitiesHidden = true;

    // The first strip whose object is active, else the one made last (null without one).
    static UIAbilityScreen* Instance();
    // The menus under which the strip hides in portrait (and no screen at all).
    static bool PrimaryScreen(const std::string& screenName);

    // The template "UI/Screens/UIAbilityScreen" (again after a reset of the resources).
    static void RegisterTemplate();
    // The in-use and cooldown indicator over a slot button, filling its parent (the equip menu's
    // buttons wear the same).
    static UIAbilityCooldownView* BuildCooldownView(engine::Transform* parent);

    void UpdateNumberOfSlotsShowing();
    void CheckAbilityUnlock();
    void OnScreenChange(const std::string& screenName, bool isModal);
    void OnScreenRescale();
    void OnAbilityDataLoaded();
    static void SetActiveCanvas(engine::Canvas* canvas, bool show);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    void Subscribe(bool add);
    void PlaceButtons(int32_t usable);
    void OnAbilityChange(Ability* oldAbility, Ability* newAbility);

    static inline std::vector<UIAbilityScreen*> s_instances{};
    static inline UIAbilityScreen* _instance = nullptr;
};
