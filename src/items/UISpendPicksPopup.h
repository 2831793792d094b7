#pragma once
// The confirmation of a payment in picks, the screen "SpendPicksPopup": Yes pays (unless the
// feature pays in its callback) and calls the feature back; a player short of picks hears so and
// the popup stays. While it is shown the price turns red whenever the picks fall short.
#include <string>

#include "items/UISpendPopup.h"

class UISpendPicksPopup : public UISpendAmountPopup {
public:
    // ---- given with the template ----
    engine::Handle<engine::GameObject> picksCountOnYesRoot;

    static void CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                            double p_cost, Callback CallbackFn, const std::string& localizedItem = "",
                            bool picksCountOnYes = false, bool payInCallback = false);

    static void RegisterTemplate();

protected:
    double Held() const override;
    void Pay() override;
    const char* Currency() const override { return "picks"; }
};
