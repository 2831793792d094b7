#pragma once
// A buy button's price: shows a fixed price with what the player holds of its currency and pays
// it when the button is pressed, granting a block when set to. Its label follows the inventory
// while the button lives. Every field is set on the screen's template; screens that change the
// price set blockIndexCost and blockCost and call UpdateBlockCost.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "mining/BlockIndex.h"

namespace engine {
class Text;
}

class ItemCostHelper : public engine::Component {
public:
    BlockIndex blockIndexCost{};
    BlockIndex blockIndexAward{};
    int32_t blockCost = 0;
    int32_t blockAwardAmount = 0;
    engine::Handle<engine::Text> blockCostText;
    engine::Event<int32_t> OnSuccessPurchase;
    engine::Event<> OnFailAttemptPurchase;
    std::string ItemTerm;
    bool ShouldAwardBlock = false;

    // The label: "FREE" in green at no cost, the price in white when held, else "have/price" in red.
    void UpdateBlockCost();
    // A runic price the player can pay asks first; anything else pays at once.
    void OnButtonAttemptPurchase();
    void AttemptPurchase();
    void blockBreakEvent(BlockIndex block, int32_t count);

    void OnEnable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
