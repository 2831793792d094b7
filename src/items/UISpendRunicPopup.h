#pragma once
// The confirmation of a runic payment, the screen "SpendRunicPopup": Yes pays (unless the feature
// pays in its callback) and calls the feature back; a player short of runic is told so and sent to
// the runic store instead. Also the not-enough-runic prompt that offers the smallest runic pack
// covering the shortfall, or the store to a player who has never bought anything.
#include <cstdint>
#include <string>

#include "items/UISpendPopup.h"
#include "store/IAP.h"

class UISpendRunicPopup : public UISpendPopup {
public:
    // ---- given with the template ----
    engine::Handle<engine::GameObject> runicCountOnYesRoot;
    engine::Handle<engine::Text> runicCountOnYesText;

    int32_t cost = 0;
    Callback onCancelCallback;
    bool m_payRunicInCallback = false;

    static void CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                            int32_t p_cost, Callback CallbackFn, const std::string& localizedItem = "",
                            bool runicCountOnYes = false, bool payInCallback = false, Callback onCancelCallback = nullptr);
    // For a payment of p_cost runic the player lacks runic for.
    static void CreateBuyMorePopup(int32_t p_cost, bool force);
    // The pack the prompt offers for that shortfall: the smallest listed one that covers it,
    // else the largest.
    static IAP ChooseRunicPack(int32_t shortfall);
    // Back to the root screen, then the store on its runic packs.
    static void ShowRunicStore();

    void OnYesButton() override;
    void OnNoButton() override;

    static void RegisterTemplate();
};
