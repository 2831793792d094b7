#pragma once
// The tunnel wall around the block: flat square quads that show the material of the block in
// front, so the scene takes that block's look. Each new block dresses the wall by its break type:
// one material over everything, one of several alternatives drawn at random (recorded on the
// block, whose broken pieces then take it too), three stacked sections, or an animation through
// its materials. One manager lives in the main scene (a second removes its own object); it draws
// the wall over the biome's backdrop and under the block.
//
// The quads are cells of a grid whose rows run down from the top of the screen and whose columns
// line up with the block's edges, four to the block's width: the top row, the row below it and
// all the others are the three lists. Cells around the block (a tile on each side, one above, and
// down past its labels) are the tunnel's opening and are not drawn.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "mining/BlockScriptableObject.h"

class Block;
namespace engine {
class DrawList;
}

// One quad of the wall: its cell and the material it shows (none before the first dressing).
struct WallQuad {
    int32_t column = 0;  // tiles from the block's left edge
    int32_t row = 0;     // tiles from the top of the screen
    const BlockMaterial* sharedMaterial = nullptr;  // one of the wall's own copies
};

class ActiveQuadManager : public engine::Component {
public:
    static inline engine::SingleInstance<ActiveQuadManager> Instance;

    // Layer order: over the biome's backdrop, under the block.
    static constexpr int kLayerOrder = 98;
    // Columns the grid spans beside the block, and rows down from the top of the screen.
    static constexpr int32_t kFirstColumn = -8, kLastColumn = 11, kRows = 16;
    static constexpr float kFrameSeconds = 0.25f;
    // The wall is shaded so the lit block stands out from it.
    static constexpr engine::Color kShade{0.62f, 0.62f, 0.62f, 1};

    std::vector<WallQuad> TopLayers;
    std::vector<WallQuad> SecondFromTopLayers;
    std::vector<WallQuad> RemainingQuads;
    // The last material index drawn.
    int32_t randomBlockFormationRoll = 0;

    // Dresses the wall for the block (none: the wall stays), then the game hears that the block
    // material changed.
    static void ChangeBlockWallMaterial(Block* blockToUse);
    void ChangeAllQuads(const BlockMaterial& material);
    void ChangeSectionQuads(std::vector<WallQuad>& quads, const BlockMaterial& material);
    // Cycles the wall through the materials, 0.25 game seconds each, until the next dressing.
    engine::Routine AnimateTexture(std::vector<BlockMaterial> materials);
    void StopAnimatingTexture();

    // The screen rectangle of a quad now (origin top-left), and whether it is drawn (it lies in
    // the wall, not in the tunnel's opening).
    static engine::Rect QuadRect(const WallQuad& quad);
    static bool InOpening(const WallQuad& quad);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Dress(Block& block);
    bool ReportShortList(const Block& block, size_t needed);
    void Draw(engine::DrawList& list);
    void FindDrawnCells();
    // The materials the wall wears, one a section (only the first when it wears one): a dressing
    // copies a material once and sets a pointer per quad.
    std::array<BlockMaterial, 3> worn_;
    // The lists of quads (start and length) when all were last pointed at the first copy; empty
    // once a dressing by sections pointed them elsewhere.
    using QuadLists = std::array<std::pair<const WallQuad*, size_t>, 3>;
    QuadLists Lists() const;
    QuadLists allWearFirst_{};
    std::vector<bool> reported_;  // kinds whose short material list was logged
    // The cells drawn, in order, with their screen rectangles, and the wall's place they were
    // found for (the block's square, the tile, the opening, the screen, the lists of quads).
    struct DrawnCells {
        struct Key {
            engine::Rect block;
            float tile = 0;
            engine::Rect opening;
            int32_t screenWidth = 0, screenHeight = 0;
            std::array<const WallQuad*, 3> lists{};
            std::array<size_t, 3> sizes{};
            bool operator==(const Key&) const = default;
        };
        struct Cell {
            engine::Rect rect;
            const WallQuad* quad;
        };
        Key key;
        bool valid = false;
        std::vector<Cell> cells;
    };
    DrawnCells drawn_;
    int layer_ = 0;
};
