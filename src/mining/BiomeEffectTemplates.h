#pragma once
// The biome scenery templates, made in code with placeholder looks: a transition for every biome
// (a fade in the biome's colour over the whole screen; the switch after 0.5 s, the removal 1 s
// later) and the ambient effects of the Ocean, Moon, Twilight Forest, Volcano, Wasteland and
// Jungle as tinted overlays over the world, each with its behaviour.
class BiomeEffectTemplates {
public:
    static constexpr float kStartUpTime = 0.5f, kDelayBeforeDestroy = 1.0f;
    // Transitions draw over every screen.
    static constexpr int kTransitionSortingOrder = 900;

    static void Register();
};
