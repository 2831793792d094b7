#pragma once
// The confirmation of a payment in blocks of one kind, the screen "SpendBlocksPopup": the block's
// icon and the price on the Yes button; Yes pays (unless the feature pays in its callback) and
// calls the feature back; a player short of those blocks hears so and the popup stays. While it
// is shown the price turns red whenever the blocks fall short.
#include <string>

#include "items/UISpendPopup.h"
#include "mining/BlockIndex.h"

class UISpendBlocksPopup : public UISpendAmountPopup {
public:
    // ---- given with the template ----
    engine::Handle<engine::Image> blockIcon;

    BlockIndex m_chosenBlock{};  // cost is a number of these

    static void CreateModal(const std::string& titleTerm, const std::string& messageTerm, const std::string& item,
                            double p_cost, Callback CallbackFn, BlockIndex b, const std::string& localizedItem = "",
                            bool payInCallback = false);

    static void RegisterTemplate();

protected:
    double Held() const override;
    // Whole blocks: the fraction of the price is dropped.
    void Pay() override;
    const char* Currency() const override { return "blocks"; }
};
