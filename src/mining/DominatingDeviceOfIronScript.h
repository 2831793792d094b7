#pragma once
// The Device of Iron's effect: each defeated creep (or creep variant) summons an iron creep, an
// iron creep a gold creep, a gold creep a diamond creep; the chain ends there. It listens to the
// mobs' defeats while the machine stands in the scene.
#include <optional>
#include <vector>

#include "bosses/MobType.h"
#include "engine/Object.h"

class DominatingDeviceOfIronScript : public engine::Component {
public:
    // The mob defeated: summons the next of the chain, if any.
    void CheckLastMobDefeated(MobType mobDefeated);
    // What a defeat summons, given the kinds the defeated mob stands in for.
    static std::optional<MobType> NextInChain(MobType defeated, const std::vector<MobType>& mobsReplaced);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
