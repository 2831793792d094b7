// A frame of the runic shower at its largest: 500 crystals in the air, drawn into a frame's draw
// list by the null renderer, with their landings raised.
#include <benchmark/benchmark.h>

#include "GameStateReset.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "state/GameDataSettings.h"

namespace {

void BM_RunicShowerFrame(benchmark::State& state) {
    bench::ResetGameState();
    engine::Screen::SetSize(540, 960);
    RunicPurchasedParticleSystem::RegisterTemplate();
    GameData::gfxQualitySetting = 2;
    RunicPurchasedParticleSystem::ShowerOrPulse(4800);
    auto* shower = engine::Object::FindObjectOfType<RunicPurchasedParticleSystem>();
    // Into the fall: past the half-second wait, before the first crystal lands.
    for (int i = 0; i < 40; ++i) engine::Engine::StepFrame(1.0 / 60.0);
    // Frames of no length stay at that moment of the fall.
    for (auto _ : state) engine::Engine::StepFrame(0.0);
    if (!shower || !shower->runicParticleSystem->isPlaying()) state.SkipWithError("the shower is not falling");
    ResetAllGameState();
}
BENCHMARK(BM_RunicShowerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
