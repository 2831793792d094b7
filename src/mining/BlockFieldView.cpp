#include "mining/BlockFieldView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/art/Bitmap.h"
#include "mining/BiomeArt.h"
#include "mining/BiomeController.h"
#include "mining/BlockArt.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "state/GameData.h"
#include "ui/GUIUtil.h"

namespace {

// An animated material shows each of its frames this long (game seconds), as the wall does.
constexpr float kFrameSeconds = 0.25f;
constexpr engine::Color kBlockShadow{0, 0, 0, 0.35f};
constexpr engine::Color kBlockEdge{0.05f, 0.04f, 0.03f, 1.0f};

// The paths are built once: the frame only looks them up.
const std::string& BackdropPath(Biomes biome) {
    static const auto paths = [] {
        std::array<std::string, engine::EnumCount<Biomes>()> p;
        for (Biomes b : engine::EnumValues<Biomes>()) p[static_cast<size_t>(b)] = BiomeArt::BackdropPath(b);
        return p;
    }();
    static const std::string none;
    const auto i = static_cast<size_t>(biome);
    return i < paths.size() ? paths[i] : none;
}

const std::string& CrackPath(int32_t frame) {
    static const auto paths = [] {
        std::array<std::string, engine::art::kCrackStages> p;
        for (int32_t k = 0; k < engine::art::kCrackStages; ++k) p[static_cast<size_t>(k)] = BlockArt::CrackPath(k);
        return p;
    }();
    return paths[static_cast<size_t>(std::clamp(frame, 0, engine::art::kCrackStages - 1))];
}

// What the block in front shows: the frame of its animation, the alternative the wall chose for
// it, or its first material.
const BlockMaterial* ShownMaterial(const Block& block) {
    const auto& wall = block.BlockWallMaterial;
    if (wall.empty()) return nullptr;
    if (block.BlockBreakType == BlockBreakType::Animated) {
        const auto frame = static_cast<size_t>(std::max(0.0f, engine::Time::time) / kFrameSeconds);
        return &wall[frame % wall.size()];
    }
    if (block.LastBlockWallSet) return &*block.LastBlockWallSet;
    return &wall.front();
}

void DrawBackdrop(engine::DrawList& list) {
    const float width = static_cast<float>(engine::Screen::width), height = static_cast<float>(engine::Screen::height);
    list.Sprite({0, 0, width, height}, BackdropPath(BiomeController::CurrentBiome().biomeLocation), engine::Color::White());
}

void DrawField(engine::DrawList& list) {
    const Biome& biome = BiomeController::CurrentBiome();
    const BlockRef& block = biome.currentBlock;
    if (!block) return;
    const engine::Rect r = TapClickArea::BlockRect();
    list.FillRect({r.x + r.width * 0.03f, r.y + r.height * 0.04f, r.width, r.height}, kBlockShadow);
    const BlockMaterial* shown = ShownMaterial(*block);
    if (shown && !shown->texture.empty()) list.Sprite(r, shown->texture, engine::Color::White());
    else list.FillRect(r, block->DisplayColor());
    list.FrameRect(r, kBlockEdge);
    const int32_t frame = BlockLevelManager::Instance ? BlockLevelManager::Instance->crackFrameShown : 0;
    if (frame > 0) list.Sprite(r, CrackPath(frame), engine::Color::White());
    list.FillRect(BlockFieldView::LabelBand(r, biome.currentBlocks.size()), BlockFieldView::kLabelPlate);
    const std::string name(engine::EnumName(block->BlockType));
    const std::string health = GUIUtil::SuffixifyDouble(std::max(0.0, block->BlockCurrentHealth)) + " / " +
                               GUIUtil::SuffixifyDouble(block->BlockBaseHealth);
    // The lines below the block take the room TapClickArea::BlockRect leaves for them.
    using Tap = TapClickArea;
    list.Text({r.x, r.yMax() + Tap::kGap, r.width, Tap::kNameLine - 4}, name + "  " + health, 18, BlockFieldView::kNameColor,
              engine::TextAlign::UpperCenter);
    // The inventory of the biome's kinds, four to a line.
    std::string line;
    float y = r.yMax() + Tap::kGap + Tap::kNameLine;
    for (size_t i = 0; i < biome.currentBlocks.size(); ++i) {
        const Block& kind = *biome.currentBlocks[i];
        if (!line.empty()) line += "   ";
        line += std::string(engine::EnumName(kind.BlockType)) + " " + std::to_string(GameData::GetBlockCount(kind.BlockType));
        if (i % Tap::kKindsPerLine == Tap::kKindsPerLine - 1 || i + 1 == biome.currentBlocks.size()) {
            list.Text({0, y, static_cast<float>(engine::Screen::width), Tap::kInventoryLine - 2}, line, 15,
                      BlockFieldView::kCountColor, engine::TextAlign::UpperCenter);
            line.clear();
            y += Tap::kInventoryLine;
        }
    }
}

// A health as a whole number for the log; an infinite hit can leave the block in front at minus
// infinity until it is replaced, and the cast must stay defined.
std::string WholeHealth(double health) {
    if (!std::isfinite(health)) return health > 0 ? "inf" : health < 0 ? "-inf" : "nan";
    return std::to_string(static_cast<int64_t>(std::clamp(health, -9.0e18, 9.0e18)));
}

} // namespace

engine::Rect BlockFieldView::LabelBand(engine::Rect block, size_t kinds) {
    using Tap = TapClickArea;
    // The name line, then one line per four kinds, as TapClickArea::BlockRect leaves room for.
    const float lines = static_cast<float>((kinds + Tap::kKindsPerLine - 1) / Tap::kKindsPerLine);
    return {0, block.yMax() + Tap::kGap / 2, static_cast<float>(engine::Screen::width),
            Tap::kGap / 2 + Tap::kNameLine + Tap::kInventoryLine * lines};
}

void BlockFieldView::OnEnable() {
    backdropLayer_ = engine::Graphics::AddLayer(kBackdropLayerOrder, DrawBackdrop);
    layer_ = engine::Graphics::AddLayer(kLayerOrder, DrawField);
}

void BlockFieldView::OnDisable() {
    engine::Graphics::RemoveLayer(backdropLayer_);
    engine::Graphics::RemoveLayer(layer_);
}

void BlockFieldView::Update() {
    if (engine::Time::time < nextSummary_) return;
    nextSummary_ = engine::Time::time + kSummaryIntervalSeconds;
    engine::Debug::Log(Summary());
}

void BlockFieldView::OnApplicationQuit() { engine::Debug::Log(Summary()); }

std::string BlockFieldView::Summary() {
    const Biome& biome = BiomeController::CurrentBiome();
    std::string line = "Mining in " + std::string(engine::EnumName(biome.biomeLocation)) + ": ";
    int64_t broken = 0;
    for (int32_t count : GameData::totalBlocksBroken) broken += count;
    line += std::to_string(broken) + " blocks broken";
    if (biome.currentBlock)
        line += ", in front " + std::string(engine::EnumName(biome.currentBlock->BlockType)) + " " +
                WholeHealth(biome.currentBlock->BlockCurrentHealth) + "/" + WholeHealth(biome.currentBlock->BlockBaseHealth);
    line += "; inventory";
    for (const BlockRef& b : biome.currentBlocks)
        line += " " + std::string(engine::EnumName(b->BlockType)) + " " + std::to_string(GameData::GetBlockCount(b->BlockType));
    return line;
}
