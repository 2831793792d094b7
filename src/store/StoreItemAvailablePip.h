#pragma once
// The dot on a store entry while something there can be bought with blocks or picks: a gear item
// (useGearBuy) or a pickaxe (usePickaxeBuy), never what costs runic. It looks again whenever
// blocks are added or spent and after each load (three frames on, once the loaded state is in).
// Main thread only.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"

class StoreItemAvailablePip : public engine::Component {
public:
    static constexpr int kFramesAfterLoad = 3;

    bool useGearBuy = false;
    bool usePickaxeBuy = false;
    engine::Handle<engine::GameObject> targetObject;

    void CheckToSetTargetActive();
    // An item of the gear store with a price, affordable, not for runic and on sale.
    static bool CheckGear();
    // A locked pickaxe on sale for blocks the player holds, of a biome within reach.
    static bool CheckPickaxes();

    void OnEnable() override;
    void Start() override { CheckToSetTargetActive(); }
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBlockAdded(BlockIndex, int32_t) { CheckToSetTargetActive(); }
    void OnLoaded();
    engine::Routine CheckAfterLoad();
    void Subscribe(bool on);
};
