#pragma once
// Placeholder art of the mining field: the biome's backdrop, the block in front as its material's
// picture with the crack frame over it, the block's name and health
// and the inventory counts of the biome's kinds over a dark band (the picks counter is the HUD's).
// It also logs a summary of the mining now and then, so that a headless run shows what was mined.
#include <cstdint>
#include <string>

#include "engine/Object.h"

class BlockFieldView : public engine::Component {
public:
    // The backdrop lies under the tunnel wall (ActiveQuadManager), the block over it.
    static constexpr int kBackdropLayerOrder = 96;
    static constexpr int kLayerOrder = 100;
    static constexpr float kSummaryIntervalSeconds = 60.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override;

    // One line: blocks broken this run, the block in front and the counts of the current biome's kinds.
    static std::string Summary();

    // The band under the block (its square, TapClickArea::BlockRect) where its name and the
    // inventory lines of `kinds` kinds sit, in screen pixels; it is darkened by kLabelPlate so the
    // labels read over any backdrop.
    static engine::Rect LabelBand(engine::Rect block, size_t kinds);
    static constexpr engine::Color kLabelPlate{0, 0, 0, 0.65f};
    static constexpr engine::Color kNameColor{1, 1, 1, 1};
    static constexpr engine::Color kCountColor{0.85f, 0.85f, 0.8f, 1};

private:
    int layer_ = 0, backdropLayer_ = 0;
    float nextSummary_ = kSummaryIntervalSeconds;
};
