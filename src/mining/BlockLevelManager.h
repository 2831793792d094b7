#pragma once
// The block manager of the mining field. Until the mining field exists, a hit on the current
// block is only noted.
#include <string>

#include "engine/Object.h"

class BlockLevelManager : public engine::Component {
public:
    static inline BlockLevelManager* Instance = nullptr;

    void BlockLevelHit(double damage, bool passiveHit, const std::string& blockTag);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
