#pragma once
// Placeholder art of the mining field: the biome's backdrop, the block in front as its material's
// picture with the crack frame over it, the block's name and health
// and the inventory counts of the biome's kinds over a dark band (the picks counter is the HUD's).
// It also logs a summary of the mining now and then, so that a headless run shows what was mined.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class Block;
enum class BlockIndex : int32_t;
namespace engine {
class DrawList;
}

class BlockFieldView : public engine::Component {
public:
    // The backdrop lies under the tunnel wall (ActiveQuadManager), the block over it.
    static constexpr int kBackdropLayerOrder = 96;
    static constexpr int kLayerOrder = 100;
    // The name and counts are the interface's: over the camera's picture (which a retro look draws
    // small), under the canvases.
    static constexpr int kLabelLayerOrder = 999;
    static constexpr float kSummaryIntervalSeconds = 60.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override;

    // One line: blocks broken this run, the block in front and the counts of the current biome's kinds.
    static std::string Summary();

    // The band under the block (its square, TapClickArea::BlockRect) where its name and the
    // inventory lines of `kinds` kinds sit, in screen pixels, at TapClickArea::LineScale; it is
    // darkened by kLabelPlate so the labels read over any backdrop.
    static engine::Rect LabelBand(engine::Rect block, size_t kinds);
    static constexpr engine::Color kLabelPlate{0, 0, 0, 0.65f};
    static constexpr engine::Color kNameColor{1, 1, 1, 1};
    static constexpr engine::Color kCountColor{0.85f, 0.85f, 0.8f, 1};
    // The letters' sizes at the phone's size (TapClickArea::LineScale scales them with the lines).
    static constexpr float kNameSize = 18, kCountSize = 15;

private:
    // The texts under the block and what they were made from.
    struct Labels {
        bool nameValid = false;
        BlockIndex nameKind{};
        uint64_t healthBits = 0, baseHealthBits = 0;  // bit for bit, so an unchanged NaN matches too
        std::string name;                             // the block's name and health
        std::vector<std::pair<BlockIndex, int32_t>> counts;
        std::vector<std::string> lines;               // the kinds' counts, four to a line
        void Follow(const Block& block, const std::vector<std::shared_ptr<Block>>& kinds);
    };
    void DrawField(engine::DrawList& list);
    void DrawLabels(engine::DrawList& list);

    Labels labels_;
    int layer_ = 0, backdropLayer_ = 0, labelLayer_ = 0;
    engine::Rect shownBlock_;
    float nextSummary_ = kSummaryIntervalSeconds;
};
