#include "mining/BlockFieldView.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Camera.h"
#include "engine/CameraShaker.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/art/Bitmap.h"
#include "mining/BiomeArt.h"
#include "mining/BiomeController.h"
#include "mining/BlockArt.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "state/GameDataInventory.h"
#include "ui/GUIUtil.h"
#include "ui/UIHUDController.h"
#include "ui/UIHUDStrips.h"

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

} // namespace

// The labels are made again only when what they say changed: most frames draw the same block
// with the same health and the same counts.
void BlockFieldView::Labels::Follow(const Block& block, const std::vector<BlockRef>& kinds) {
    const double health = std::max(0.0, block.BlockCurrentHealth);
    if (!nameValid || nameKind != block.BlockType || std::bit_cast<uint64_t>(health) != healthBits ||
        std::bit_cast<uint64_t>(block.BlockBaseHealth) != baseHealthBits) {
        nameValid = true;
        nameKind = block.BlockType;
        healthBits = std::bit_cast<uint64_t>(health);
        baseHealthBits = std::bit_cast<uint64_t>(block.BlockBaseHealth);
        // Health left counts whole hits' worth, rounded up: a block shows 0 only once it breaks,
        // and a fraction of a point ("24.8") says nothing to the player.
        name = std::string(engine::EnumName(block.BlockType)) + "  " + GUIUtil::SuffixifyDouble(std::ceil(health)) + " / " +
               GUIUtil::SuffixifyDouble(std::ceil(block.BlockBaseHealth));
    }
    bool same = counts.size() == kinds.size();
    for (size_t i = 0; same && i < kinds.size(); ++i)
        same = counts[i].first == kinds[i]->BlockType && counts[i].second == GameData::GetBlockCount(kinds[i]->BlockType);
    if (same) return;
    counts.clear();
    lines.clear();
    // The inventory of the biome's kinds, four to a line.
    std::string line;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Block& kind = *kinds[i];
        const int32_t count = GameData::GetBlockCount(kind.BlockType);
        counts.emplace_back(kind.BlockType, count);
        if (!line.empty()) line += "   ";
        line += std::string(engine::EnumName(kind.BlockType)) + " " + std::to_string(count);
        if (i % TapClickArea::kKindsPerLine == TapClickArea::kKindsPerLine - 1 || i + 1 == kinds.size())
            lines.push_back(std::exchange(line, {}));
    }
}

namespace {
// The block is drawn in screen space, so it follows the camera's shake itself: a camera moved
// right shows the block further left.
engine::Rect Shaken(engine::Rect r) {
    const engine::CameraShaker* shaker = engine::CameraShaker::Instance();
    if (!shaker) return r;
    const engine::Vector3 offset = shaker->positionOffset();
    if (offset.x == 0 && offset.y == 0) return r;
    const engine::CameraView view = engine::CameraView::MainOrDefault();
    const float unitsPerPixel = view.WorldUnitsPerPixel(std::fabs(view.position.z));
    if (!(unitsPerPixel > 0)) return r;
    return {r.x - offset.x / unitsPerPixel, r.y + offset.y / unitsPerPixel, r.width, r.height};
}
} // namespace

void BlockFieldView::DrawField(engine::DrawList& list) {
    const Biome& biome = BiomeController::CurrentBiome();
    const BlockRef& block = biome.currentBlock;
    if (!block) return;
    const engine::Rect r = Shaken(TapClickArea::BlockRect());
    shownBlock_ = r;
    list.FillRect({r.x + r.width * 0.03f, r.y + r.height * 0.04f, r.width, r.height}, kBlockShadow);
    const BlockMaterial* shown = ShownMaterial(*block);
    if (shown && !shown->texture.empty()) list.Sprite(r, shown->texture, engine::Color::White());
    else list.FillRect(r, block->DisplayColor());
    list.FrameRect(r, kBlockEdge);
    const int32_t frame = BlockLevelManager::Instance ? BlockLevelManager::Instance->crackFrameShown : 0;
    if (frame > 0) list.Sprite(r, CrackPath(frame), engine::Color::White());
}

void BlockFieldView::DrawLabels(engine::DrawList& list) {
    const Biome& biome = BiomeController::CurrentBiome();
    const BlockRef& block = biome.currentBlock;
    if (!block) return;
    const engine::Rect r = shownBlock_;  // where this frame drew the block
    list.FillRect(LabelBand(r, biome.currentBlocks.size()), kLabelPlate);
    labels_.Follow(*block, biome.currentBlocks);
    // The lines below the block take the room TapClickArea::BlockRect leaves for them.
    using Tap = TapClickArea;
    const float s = Tap::LineScale();
    list.Text({r.x, r.yMax() + Tap::kGap * s, r.width, (Tap::kNameLine - 4) * s}, labels_.name, kNameSize * s, kNameColor,
              engine::TextAlign::UpperCenter);
    float y = r.yMax() + (Tap::kGap + Tap::kNameLine) * s;
    const engine::Rect band = UIHUDController::FieldBand();
    for (const std::string& line : labels_.lines) {
        list.Text({band.x, y, band.width, (Tap::kInventoryLine - 2) * s}, line, kCountSize * s, kCountColor,
                  engine::TextAlign::UpperCenter);
        y += Tap::kInventoryLine * s;
    }
}

namespace {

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
    const engine::Rect band = UIHUDController::FieldBand();
    const float s = Tap::LineScale();
    return {band.x, block.yMax() + Tap::kGap / 2 * s, band.width, (Tap::kGap / 2 + Tap::kNameLine + Tap::kInventoryLine * lines) * s};
}

void BlockFieldView::OnEnable() {
    backdropLayer_ = engine::Graphics::AddLayer(kBackdropLayerOrder, DrawBackdrop);
    layer_ = engine::Graphics::AddLayer(kLayerOrder, [this](engine::DrawList& list) { DrawField(list); });
    labelLayer_ = engine::Graphics::AddLayer(kLabelLayerOrder, [this](engine::DrawList& list) { DrawLabels(list); });
    // The block's name and counts under it: the chest quest and the tutorials' captions keep off
    // them (ranked after the ability bar and the power button, which stand clear of them), and the
    // top stack ends above them.
    UIHUDStrips::Keep(this, UIHUDStrips::Stack::Bottom, 68, [] {
        const Biome& biome = BiomeController::CurrentBiome();
        return biome.currentBlock ? LabelBand(TapClickArea::BlockRect(), biome.currentBlocks.size()) : engine::Rect{};
    });
}

void BlockFieldView::OnDisable() {
    UIHUDStrips::Release(this);
    engine::Graphics::RemoveLayer(backdropLayer_);
    engine::Graphics::RemoveLayer(layer_);
    engine::Graphics::RemoveLayer(labelLayer_);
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
