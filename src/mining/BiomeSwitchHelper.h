#pragma once
// Scene-bound events per biome: on every switch the entry of the new biome fires (not for the
// biome current when the helper starts).
#include <map>
#include <deque>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "mining/Biomes.h"

class BiomeSwitchHelper : public engine::Component {
public:
    struct BiomeEvent {
        Biomes biomeLocation{};
        engine::Event<> OnBiomeSwitched;
    };
    std::deque<BiomeEvent> BiomeEvents;  // grown with emplace_back: its events stay in place
    std::map<Biomes, engine::Event<>*> BiomeEventDict;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBiomeChange();
};
