#pragma once
// An explosion that breaks a number of blocks one after another when its object starts: after
// DelayExplodeSeconds, one passive break every 0.1 s, then one kill-feed line per kind broken
// meanwhile (its own breaks and any other, taps included, each with the yield of that moment).
// Its breaks are passive, so they do not charge the pickaxe power meter. It runs once per start.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockIndex.h"
#include "state/OrderedMap.h"

class BlockLevelManager;

class ExplodeBlocks : public engine::Component {
public:
    float DelayExplodeSeconds = 0.0f;
    int32_t BlocksToBreak = 0;
    static constexpr float delayBetweenBreaks = 0.1f;
    // The blocks gained while it runs, in the order the kinds first came.
    OrderedMap<BlockIndex, int32_t> m_blocksBroken;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Explode();
    void CountBreak(BlockIndex block);
    engine::Handle<BlockLevelManager> field_;
};
