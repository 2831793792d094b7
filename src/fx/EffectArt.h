#pragma once
// The camera looks' pictures in the placeholder art, painted as figures when first drawn:
//   Textures/Effects/RainDrop   a falling drop, white to take the rain's colour
//   Textures/Effects/Bubble     a bubble rising under water, white-rimmed and clear inside
//   Textures/Effects/Rocket     a firework rocket waiting to fly
// Any other path under the folder stays absent (the frost is the overlay's own look).
class EffectArt {
public:
    static constexpr const char* kFolder = "Textures/Effects/";
    static constexpr const char* kRainDrop = "Textures/Effects/RainDrop";
    static constexpr const char* kBubble = "Textures/Effects/Bubble";
    static constexpr const char* kRocket = "Textures/Effects/Rocket";
    static void Register();
};
