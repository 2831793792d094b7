// Painting the placeholder art: every block tile (each kind's own picture, its other wall
// materials and its break material) and every pickaxe picture (112 pickaxes at nine texture
// levels), together and apart; and the pictures the main scene's first frame shows, which is all
// a start-up waits for (the rest are painted when first drawn).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameStateReset.h"

#include "engine/Texture.h"
#include "engine/art/BackdropArt.h"
#include "engine/art/Pictograms.h"
#include "engine/art/TileArt.h"
#include "engine/art/ToolArt.h"
#include "mining/BiomeArt.h"
#include "mining/BlockArt.h"
#include "pickaxes/PickaxeArt.h"
#include "ui/IconArt.h"

namespace {

std::vector<engine::art::TileLook> AllBlockLooks() {
    std::vector<engine::art::TileLook> looks;
    const std::string prefix = BlockCatalog::kTexturePathPrefix;
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        const std::string name(engine::EnumName(b));
        auto record = engine::Resources::Load<BlockScriptableObject>(BlockCatalog::kResourcePathPrefix + name);
        std::vector<std::string> paths{prefix + name};
        for (const BlockMaterial& m : record->BlockWallMaterial)
            if (m.texture != paths.front()) paths.push_back(m.texture);
        for (const BlockMaterial& m : record->BlockBreakMaterial) paths.push_back(m.texture);
        for (const std::string& path : paths) looks.push_back(*BlockArt::LookFor(path.substr(prefix.size())));
    }
    return looks;
}

std::vector<engine::art::ToolLook> AllPickaxeLooks() {
    std::vector<engine::art::ToolLook> looks;
    const size_t folder = std::string(PickaxeArt::kFolder).size();
    for (Pickaxe p : engine::EnumValues<Pickaxe>())
        for (int32_t t = 1; t <= PickaxeArt::kTextureLevels; ++t)
            looks.push_back(*PickaxeArt::LookFor(PickaxeArt::PicturePath(p, t, false).substr(folder)));
    return looks;
}

void BM_PaintAllBlockTiles(benchmark::State& state) {
    bench::ResetGameState();
    const auto looks = AllBlockLooks();
    for (auto _ : state)
        for (const auto& look : looks) benchmark::DoNotOptimize(engine::art::PaintTile(look));
    state.counters["tiles"] = static_cast<double>(looks.size());
    bench::ResetGameState();
}
BENCHMARK(BM_PaintAllBlockTiles)->Unit(benchmark::kMillisecond);

void BM_PaintAllPickaxePictures(benchmark::State& state) {
    bench::ResetGameState();
    PickaxeArt::Register();
    const auto looks = AllPickaxeLooks();
    for (auto _ : state)
        for (const auto& look : looks) benchmark::DoNotOptimize(engine::art::PaintTool(look));
    state.counters["pictures"] = static_cast<double>(looks.size());
    bench::ResetGameState();
}
BENCHMARK(BM_PaintAllPickaxePictures)->Unit(benchmark::kMillisecond);

// The goal: all of them in under 100 ms.
void BM_PaintAllBlockTilesAndPickaxePictures(benchmark::State& state) {
    bench::ResetGameState();
    PickaxeArt::Register();
    const auto blocks = AllBlockLooks();
    const auto pickaxes = AllPickaxeLooks();
    for (auto _ : state) {
        for (const auto& look : blocks) benchmark::DoNotOptimize(engine::art::PaintTile(look));
        for (const auto& look : pickaxes) benchmark::DoNotOptimize(engine::art::PaintTool(look));
    }
    bench::ResetGameState();
}
BENCHMARK(BM_PaintAllBlockTilesAndPickaxePictures)->Unit(benchmark::kMillisecond);

// What the first frame of the main scene paints: Plain's backdrop, the block in front and the
// six HUD buttons.
void BM_PaintFirstFramePictures(benchmark::State& state) {
    bench::ResetGameState();
    const auto dirt = *BlockArt::LookFor("Dirt");
    const auto backdrop = BiomeArt::LookOf(Biomes::Plain);
    const engine::art::Pictogram buttons[] = {engine::art::Pictogram::Inventory, engine::art::Pictogram::Store,
                                              engine::art::Pictogram::Gear,      engine::art::Pictogram::Chest,
                                              engine::art::Pictogram::Map,       engine::art::Pictogram::Settings};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::art::PaintBackdrop(backdrop));
        benchmark::DoNotOptimize(engine::art::PaintTile(dirt));
        for (auto glyph : buttons) benchmark::DoNotOptimize(engine::art::PaintButton(IconArt::LookOf(glyph), {0.2f, 0.2f, 0.25f, 1}, false));
    }
    bench::ResetGameState();
}
BENCHMARK(BM_PaintFirstFramePictures)->Unit(benchmark::kMillisecond);

} // namespace
