// Frames of the main scene with the developer's test menu shown over it (its grid of immediate-mode
// buttons drawn every frame), with a tap on the game beside the menu every frame: the cost of
// routing a press between the legacy buttons and the canvases.
#include "BootedGame.h"

#include "DevelopmentBuild.h"
#include "engine/Application.h"
#include "engine/Input.h"

#if TW_DEVELOPMENT_BUILD
#include "debug/GUITest.h"

namespace {

void BM_TestMenuFrameWithTap(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.Boot(state)) return;
    GUITest* menu = GUITest::Instance.get();
    if (!menu) {
        state.SkipWithError("no test menu");
        return;
    }
    menu->gameObject()->SetActive(true);
    menu->hidebuttons = false;
    bench::BootedGame::PastStartUp();
    // The middle of the mining field, below the menu's grid.
    const float x = static_cast<float>(engine::Screen::width) / 2, y = static_cast<float>(engine::Screen::height) / 3;
    for (auto _ : state) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(x, y);
        bench::Frame();
        engine::Input::BeginFrame();
        engine::Input::PointerUp(x, y);
        bench::Frame();
    }
}
BENCHMARK(BM_TestMenuFrameWithTap)->Unit(benchmark::kMicrosecond);

} // namespace
#endif
