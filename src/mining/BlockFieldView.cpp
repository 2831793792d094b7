#include "mining/BlockFieldView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "state/GameData.h"
#include "ui/GUIUtil.h"

namespace {

// Crack segments as fractions of the block's side (x, y, width, height); frame k draws the first k.
constexpr float kCracks[9][4] = {
    {0.45f, 0.42f, 0.18f, 0.025f}, {0.60f, 0.30f, 0.025f, 0.14f}, {0.30f, 0.48f, 0.16f, 0.025f},
    {0.30f, 0.50f, 0.025f, 0.20f}, {0.60f, 0.44f, 0.025f, 0.22f}, {0.12f, 0.68f, 0.20f, 0.025f},
    {0.62f, 0.64f, 0.24f, 0.025f}, {0.60f, 0.14f, 0.22f, 0.025f}, {0.20f, 0.20f, 0.025f, 0.28f},
};

void DrawField(engine::DrawList& list) {
    const Biome& biome = BiomeController::CurrentBiome();
    const BlockRef& block = biome.currentBlock;
    if (!block) return;
    const engine::Rect r = TapClickArea::BlockRect(engine::Screen::width, engine::Screen::height);
    list.FillRect(r, block->DisplayColor());
    list.FrameRect(r, {0.1f, 0.08f, 0.05f, 1.0f});
    const int32_t frame = BlockLevelManager::Instance ? BlockLevelManager::Instance->crackFrameShown : 0;
    for (int32_t k = 0; k < frame && k < 9; ++k)
        list.FillRect({r.x + kCracks[k][0] * r.width, r.y + kCracks[k][1] * r.height, kCracks[k][2] * r.width,
                       kCracks[k][3] * r.height},
                      {0.08f, 0.06f, 0.04f, 0.9f});
    const std::string name(engine::EnumName(block->BlockType));
    const std::string health = GUIUtil::SuffixifyDouble(std::max(0.0, block->BlockCurrentHealth)) + " / " +
                               GUIUtil::SuffixifyDouble(block->BlockBaseHealth);
    list.Text({r.x, r.yMax() + 8, r.width, 24}, name + "  " + health, 18, engine::Color::White(),
              engine::TextAlign::UpperCenter);
    // The inventory of the biome's kinds, four to a line.
    std::string line;
    float y = r.yMax() + 36;
    for (size_t i = 0; i < biome.currentBlocks.size(); ++i) {
        const Block& kind = *biome.currentBlocks[i];
        if (!line.empty()) line += "   ";
        line += std::string(engine::EnumName(kind.BlockType)) + " " + std::to_string(GameData::GetBlockCount(kind.BlockType));
        if (i % 4 == 3 || i + 1 == biome.currentBlocks.size()) {
            list.Text({0, y, static_cast<float>(engine::Screen::width), 20}, line, 15, {0.85f, 0.85f, 0.8f, 1.0f},
                      engine::TextAlign::UpperCenter);
            line.clear();
            y += 22;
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

void BlockFieldView::OnEnable() { layer_ = engine::Graphics::AddLayer(kLayerOrder, DrawField); }

void BlockFieldView::OnDisable() { engine::Graphics::RemoveLayer(layer_); }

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
