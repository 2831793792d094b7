#include "mining/ActiveQuadManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "mining/BiomeController.h"
#include "mining/Block.h"
#include "mining/BlockFieldView.h"
#include "mining/TapClickArea.h"

namespace {

constexpr engine::Color kOpeningEdge{0.03f, 0.02f, 0.02f, 0.9f};

// Where the wall lies now: the block's square, the tile size and the tunnel's opening around the
// block (a tile beside and above it, and down to the bottom of its labels; screen pixels, origin
// top-left).
struct WallLayout {
    engine::Rect block;
    float tile = 0;
    engine::Rect opening;

    static WallLayout Now() {
        WallLayout l;
        l.block = TapClickArea::rectTransform();
        l.tile = l.block.width / 4;
        const engine::Rect labels = BlockFieldView::LabelBand(l.block, BiomeController::CurrentBiome().currentBlocks.size());
        const float top = l.block.y - l.tile;
        l.opening = {l.block.x - l.tile, top, l.block.width + 2 * l.tile, labels.yMax() - top};
        return l;
    }
    // Edges on whole pixels, shared by neighbours, so no seam shows between quads.
    engine::Rect Cell(const WallQuad& q) const {
        const float x0 = std::round(block.x + tile * static_cast<float>(q.column));
        const float x1 = std::round(block.x + tile * static_cast<float>(q.column + 1));
        const float y0 = std::round(tile * static_cast<float>(q.row)), y1 = std::round(tile * static_cast<float>(q.row + 1));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Cells that only touch the opening's edge belong to the wall.
    bool InOpening(const engine::Rect& q) const {
        constexpr float kEdge = 0.5f;
        return q.x < opening.xMax() - kEdge && q.xMax() > opening.x + kEdge && q.y < opening.yMax() - kEdge &&
               q.yMax() > opening.y + kEdge;
    }
};

engine::Color Shaded(engine::Color c) {
    const engine::Color s = ActiveQuadManager::kShade;
    return {c.r * s.r, c.g * s.g, c.b * s.b, c.a};
}

} // namespace

// ---- The quads and their drawing ----

void ActiveQuadManager::Awake() {
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    for (int32_t row = 0; row < kRows; ++row) {
        auto& list = row == 0 ? TopLayers : row == 1 ? SecondFromTopLayers : RemainingQuads;
        for (int32_t column = kFirstColumn; column <= kLastColumn; ++column) list.push_back({column, row, nullptr});
    }
}

void ActiveQuadManager::Start() {
    // Which material was chosen is not kept: a new wall is dressed for the block in front.
    if (Instance == this) ChangeBlockWallMaterial(BiomeController::CurrentBiome().currentBlock.get());
}

void ActiveQuadManager::OnEnable() {
    layer_ = engine::Graphics::AddLayer(kLayerOrder, [this](engine::DrawList& list) { Draw(list); });
}

void ActiveQuadManager::OnDisable() { engine::Graphics::RemoveLayer(layer_); }

void ActiveQuadManager::OnDestroy() { Instance.Release(this); }

engine::Rect ActiveQuadManager::QuadRect(const WallQuad& quad) { return WallLayout::Now().Cell(quad); }

bool ActiveQuadManager::InOpening(const WallQuad& quad) {
    const WallLayout l = WallLayout::Now();
    return l.InOpening(l.Cell(quad));
}

void ActiveQuadManager::Draw(engine::DrawList& list) const {
    const WallLayout l = WallLayout::Now();
    if (!(l.tile > 0)) return;
    const auto width = static_cast<float>(engine::Screen::width), height = static_cast<float>(engine::Screen::height);
    for (const auto* quads : {&TopLayers, &SecondFromTopLayers, &RemainingQuads})
        for (const WallQuad& quad : *quads) {
            if (!quad.sharedMaterial) continue;
            const engine::Rect q = l.Cell(quad);
            if (q.xMax() <= 0 || q.x >= width || q.yMax() <= 0 || q.y >= height || l.InOpening(q)) continue;
            const BlockMaterial& m = *quad.sharedMaterial;
            if (m.texture.empty()) list.FillRect(q, Shaded(m.color));
            else list.Sprite(q, m.texture, kShade);
        }
    // A dark rim where the wall meets the opening (on whole rows) gives the tunnel its depth.
    const float top = l.tile * std::floor(l.opening.y / l.tile), bottom = l.tile * std::ceil(l.opening.yMax() / l.tile);
    list.FrameRect({l.opening.x, top, l.opening.width, bottom - top}, kOpeningEdge);
}

// ---- Dressing the wall ----

void ActiveQuadManager::ChangeSectionQuads(std::vector<WallQuad>& quads, const BlockMaterial& material) {
    auto shared = std::make_shared<const BlockMaterial>(material);
    for (WallQuad& q : quads) q.sharedMaterial = shared;
}

void ActiveQuadManager::ChangeAllQuads(const BlockMaterial& material) {
    // One shared copy for every quad: a dressing costs a pointer per quad, not a material.
    auto shared = std::make_shared<const BlockMaterial>(material);
    for (auto* quads : {&TopLayers, &SecondFromTopLayers, &RemainingQuads})
        for (WallQuad& q : *quads) q.sharedMaterial = shared;
}

engine::Routine ActiveQuadManager::AnimateTexture(std::vector<BlockMaterial> materials) {
    // The copy is the routine's own: the block's list may change while it runs.
    if (materials.empty()) co_return;
    for (;;)
        for (const BlockMaterial& m : materials) {
            ChangeAllQuads(m);
            co_await engine::WaitForSeconds{kFrameSeconds};
        }
}

void ActiveQuadManager::StopAnimatingTexture() { StopAllCoroutines(); }

bool ActiveQuadManager::ReportShortList(const Block& block, size_t needed) {
    if (block.BlockWallMaterial.size() >= needed) return false;
    const auto kind = static_cast<size_t>(block.BlockType);
    if (reported_.size() <= kind) reported_.resize(kind + 1, false);
    if (!reported_[kind]) {
        reported_[kind] = true;
        engine::Debug::LogError("Block " + std::string(engine::EnumName(block.BlockType)) + " has " +
                                std::to_string(block.BlockWallMaterial.size()) + " wall materials; its break type " +
                                std::string(engine::EnumName(block.BlockBreakType)) + " uses " + std::to_string(needed));
    }
    return true;
}

void ActiveQuadManager::ChangeBlockWallMaterial(Block* blockToUse) {
    ActiveQuadManager* wall = Instance.get();
    if (wall && blockToUse) wall->Dress(*blockToUse);
    // Whoever follows the block's material (the rare-block sparkle) refreshes now.
    BiomeController::SignalBlockMaterialUpdate();
}

void ActiveQuadManager::Dress(Block& block) {
    StopAnimatingTexture();
    const auto& m = block.BlockWallMaterial;
    const auto n = static_cast<int32_t>(m.size());
    const bool shortList = ReportShortList(block, block.BlockBreakType == BlockBreakType::ThreeStiched ? 3 : 1);
    // A block without a wall material leaves the wall as it is.
    if (n == 0) return;
    switch (block.BlockBreakType) {
    case BlockBreakType::Alternative: {
        randomBlockFormationRoll = engine::Random::Range(0, n);
        ChangeAllQuads(m[static_cast<size_t>(randomBlockFormationRoll)]);
        block.LastBlockWallSet = m[static_cast<size_t>(randomBlockFormationRoll)];
        break;
    }
    case BlockBreakType::ThreeStiched: {
        randomBlockFormationRoll = engine::Random::Range(0, n);
        int32_t r = randomBlockFormationRoll;
        // With fewer than three materials the sections are never shown.
        if (r == 1 && !shortList) {
            ChangeSectionQuads(TopLayers, m[0]);
            ChangeSectionQuads(SecondFromTopLayers, m[1]);
            ChangeSectionQuads(RemainingQuads, m[2]);
            break;
        }
        // The blacklisted material never covers the whole wall.
        if (block.BlockWallMaterialBlacklist && m[static_cast<size_t>(r)] == *block.BlockWallMaterialBlacklist)
            r = r == 0 ? n - 1 : 0;
        ChangeAllQuads(m[static_cast<size_t>(r)]);
        break;
    }
    case BlockBreakType::Animated:
        ChangeAllQuads(m[0]);
        StartCoroutine(AnimateTexture(m));
        break;
    default:
        ChangeAllQuads(m[0]);
        break;
    }
}
