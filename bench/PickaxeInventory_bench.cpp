// One refresh of the inventory's pickaxe tab (the stats, the sort and every item's update with its
// texts and pictures) for a player who owns every pickaxe at level 1,500, in the booted main
// scene. The tab's stats refresh runs after every equip and paid upgrade.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include "mining/UIInventoryMenuScreen.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPickaxes.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

void BM_PickaxeTabRefresh(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.Boot(state)) return;
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = PrestigeController::MaxLevel;
    }
    PrestigeController::SetPrestigeLevel(PrestigeController::MaxLevel);
    UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
    bench::Frame();
    auto* menu = UIScreenManager::Instance->GetScreenComponent<UIInventoryMenuScreen>();
    if (!menu) {
        state.SkipWithError("no inventory screen");
        return;
    }
    menu->tabWindowController->ShowTabIndex(UIInventoryMenuScreen::kPickaxeTab);
    bench::Frame();
    auto* tab = menu->tabWindowController->tabChildren[UIInventoryMenuScreen::kPickaxeTab]->GetComponent<UIPickaxeInventoryTab>();
    for (auto _ : state) {
        tab->OnPickaxeChange();
        benchmark::DoNotOptimize(tab->m_items.data());
        // A frame between refreshes lets the split's tweens and routines end, as in play.
        state.PauseTiming();
        bench::Frame();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(tab->m_items.size());
}
BENCHMARK(BM_PickaxeTabRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
