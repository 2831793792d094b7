#pragma once
// The featured-pickaxe offer's popup, the screen "UIPickaxeFeaturePopup": the chest with the
// featured pickaxe (or the chest alone once that pickaxe is owned), the price in runic or money
// by the player's spending segment, the countdown to the offer's end, buy and dismiss. It closes
// itself on its first frame when the offer no longer runs. Opened by ShowOffer: after a chest
// opening (the player-state's prompt) and from the offer's row in the chest tab.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIPickaxeFeaturePopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = "UIPickaxeFeaturePopup";
    static constexpr const char* LOC_ANY = "UI_POPUP/PICKCHEST_INFO_ANY";
    static constexpr const char* LOC_PICK = "UI_POPUP/PICKCHEST_INFO_PICK";

    // ---- given with the template ----
    engine::Handle<engine::CanvasGroup> RootCG;
    engine::Handle<engine::GameObject> ChestOnlyRoot, ChestWithPickRoot;
    engine::Handle<engine::Image> PickImage;
    engine::Handle<engine::Localize> InfoTextLoc;
    engine::Handle<engine::LocalizationParamsManager> InfoTextLocParams;
    engine::Handle<engine::Text> PurchaseCostText, RunicCostText, ExpireTimer;
    engine::Handle<engine::GameObject> RunicCostRoot, PurchaseCostRoot;

    bool isRunicCost = true;
    bool isMediumSize = false;

    // Opens the popup while the offer runs; nothing otherwise.
    static void ShowOffer();

    void PurchaseClick();
    void DismissClick();
    // The back key and a tap beside the panel dismiss it.
    void OnBack() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void SetupView();
    void SetupPrice();
    engine::Routine FadeIn();
    engine::Routine FadeOutAndRemove();
};
