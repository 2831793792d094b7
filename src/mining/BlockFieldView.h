#pragma once
// Placeholder art of the mining field: the block in front as a square in its colour with crack
// lines by crack frame, its name and health and its inventory count (the picks counter is the
// HUD's). It also logs a summary of the mining now and then, so that a headless run shows what
// was mined.
#include <cstdint>
#include <string>

#include "engine/Object.h"

class BlockFieldView : public engine::Component {
public:
    static constexpr int kLayerOrder = 100;
    static constexpr float kSummaryIntervalSeconds = 60.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override;

    // One line: blocks broken this run, the block in front and the counts of the current biome's kinds.
    static std::string Summary();

private:
    int layer_ = 0;
    float nextSummary_ = kSummaryIntervalSeconds;
};
