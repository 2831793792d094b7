#include "mining/ActiveQuadManager.h"

#include <algorithm>
#include <array>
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
        l.tile = l.block.width / TapClickArea::kTilesPerBlock;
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

void ActiveQuadManager::Draw(engine::DrawList& list) {
    const WallLayout l = WallLayout::Now();
    if (!(l.tile > 0)) return;
    // The cells on the screen and outside the opening are found again only when the wall moved;
    // the materials are read from the quads at every frame, since a dressing changes only those.
    const DrawnCells::Key key{l.block,
                              l.tile,
                              l.opening,
                              engine::Screen::width,
                              engine::Screen::height,
                              {TopLayers.data(), SecondFromTopLayers.data(), RemainingQuads.data()},
                              {TopLayers.size(), SecondFromTopLayers.size(), RemainingQuads.size()}};
    if (!drawn_.valid || !(drawn_.key == key)) {
        drawn_.key = key;
        drawn_.valid = true;
        FindDrawnCells();
    }
    for (const DrawnCells::Cell& cell : drawn_.cells) {
        const BlockMaterial* m = cell.quad->sharedMaterial;
        if (!m) continue;
        if (m->texture.empty()) list.FillRect(cell.rect, Shaded(m->color));
        else list.Sprite(cell.rect, m->texture, kShade);
    }
    // A dark rim where the wall meets the opening (on whole rows) gives the tunnel its depth.
    const float top = l.tile * std::floor(l.opening.y / l.tile), bottom = l.tile * std::ceil(l.opening.yMax() / l.tile);
    list.FrameRect({l.opening.x, top, l.opening.width, bottom - top}, kOpeningEdge);
}

void ActiveQuadManager::FindDrawnCells() {
    drawn_.cells.clear();
    const DrawnCells::Key& l = drawn_.key;
    const auto width = static_cast<float>(l.screenWidth), height = static_cast<float>(l.screenHeight);
    // The grid's edges; the lists hold the rows in order (the top row, the second, then the rest
    // row by row), so a cell is found by its place.
    constexpr int32_t kColumns = kLastColumn - kFirstColumn + 1;
    std::array<float, kColumns + 1> xs;
    std::array<float, kRows + 1> ys;
    for (int32_t c = 0; c <= kColumns; ++c) xs[c] = std::round(l.block.x + l.tile * static_cast<float>(kFirstColumn + c));
    for (int32_t r = 0; r <= kRows; ++r) ys[r] = std::round(l.tile * static_cast<float>(r));
    constexpr float kEdge = 0.5f;
    for (int32_t r = 0; r < kRows && ys[r] < height; ++r) {
        const std::vector<WallQuad>& row = r == 0 ? TopLayers : r == 1 ? SecondFromTopLayers : RemainingQuads;
        const size_t first = r < 2 ? 0 : static_cast<size_t>(r - 2) * kColumns;
        if (row.size() < first + kColumns) break;
        const bool openRow = ys[r] < l.opening.yMax() - kEdge && ys[r + 1] > l.opening.y + kEdge;
        for (int32_t c = 0; c < kColumns; ++c) {
            if (xs[c + 1] <= 0 || xs[c] >= width) continue;
            if (openRow && xs[c] < l.opening.xMax() - kEdge && xs[c + 1] > l.opening.x + kEdge) continue;
            drawn_.cells.push_back({{xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]}, &row[first + static_cast<size_t>(c)]});
        }
    }
}

// ---- Dressing the wall ----

void ActiveQuadManager::ChangeSectionQuads(std::vector<WallQuad>& quads, const BlockMaterial& material) {
    BlockMaterial& worn = worn_[&quads == &TopLayers ? 0 : &quads == &SecondFromTopLayers ? 1 : 2];
    worn = material;
    for (WallQuad& q : quads) q.sharedMaterial = &worn;
    allWearFirst_ = {};
}

ActiveQuadManager::QuadLists ActiveQuadManager::Lists() const {
    return {{{TopLayers.data(), TopLayers.size()},
             {SecondFromTopLayers.data(), SecondFromTopLayers.size()},
             {RemainingQuads.data(), RemainingQuads.size()}}};
}

void ActiveQuadManager::ChangeAllQuads(const BlockMaterial& material) {
    worn_[0] = material;
    // Every block dresses the wall: the quads keep pointing at the first copy until a dressing by
    // sections or other lists of quads come.
    const QuadLists lists = Lists();
    if (lists == allWearFirst_) return;
    for (auto* quads : {&TopLayers, &SecondFromTopLayers, &RemainingQuads})
        for (WallQuad& q : *quads) q.sharedMaterial = &worn_[0];
    allWearFirst_ = lists;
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
