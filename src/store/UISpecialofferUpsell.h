#pragma once
// The screen "UISpecialofferUpsell": the full-screen prompt for the generic special offer. It does
// not stay open once the offer is bought or without the network; its content fades in and takes
// taps half a second later. Either button closes it for good. Main thread.
#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class UISpecialofferUpsell : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "UISpecialofferUpsell";
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::CanvasGroup> RootCG;
    engine::Handle<engine::Text> PurchaseCostText;

    // Opens the screen unless the generic special offer was bought.
    static void ShowOffer();
    void PurchaseClick();
    void DismissClick();

    void Awake() override;
    void Start() override;

    static void RegisterTemplate();

private:
    void Interactable();
    void FadeOutAndClose();
};
