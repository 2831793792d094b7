/*
 * Maps each biome to its scene event and fires the matching one on a switch; biomes without an
 * entry do nothing.
 */
#include "mining/BiomeSwitchHelper.h"

#include "mining/BiomeController.h"

void BiomeSwitchHelper::Start() {
    BiomeEventDict.clear();
    // Stores pointers into BiomeEvents, so entries must not be removed afterwards. For a biome
    // listed twice, emplace keeps the first.
    for (BiomeEvent& e : BiomeEvents) BiomeEventDict.emplace(e.biomeLocation, &e.OnBiomeSwitched);
    BiomeController::BiomeChange.Remove({this, &BiomeSwitchHelper::OnBiomeChange});
    BiomeController::BiomeChange.Add({this, &BiomeSwitchHelper::OnBiomeChange});
}

void BiomeSwitchHelper::OnDestroy() { BiomeController::BiomeChange.Remove({this, &BiomeSwitchHelper::OnBiomeChange}); }

void BiomeSwitchHelper::OnBiomeChange() {
    auto it = BiomeEventDict.find(BiomeController::CurrentBiome().biomeLocation);
    if (it != BiomeEventDict.end()) it->second->Invoke();
}
