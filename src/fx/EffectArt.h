#pragma once
// The camera looks' and the field's light effects in the placeholder art, painted when first drawn:
//   Textures/Effects/RainDrop     a falling drop, white to take the rain's colour
//   Textures/Effects/Bubble       a bubble rising under water, white-rimmed and clear inside
//   Textures/Effects/Rocket       a firework rocket waiting to fly
//   Textures/Effects/Spark        a firework's spark, white to take its burst's colour
//   Textures/Effects/Flash        the flash where a firework bursts, white
//   Textures/Effects/Twinkle      a four-pointed glint (a teleport's sparkle), white
//   Textures/Effects/Confetti     a burst of paper flakes in five colours (a find celebrated)
//   Textures/Effects/EnchantAura  the glow around an enchanted block, on the block's own pixel
//                                 grid: its middle kEnchantBlockPixels square lies over the block
//   Textures/Effects/GoldShine    the golden light behind a golden egg: an upright halo in steps
//                                 of fading gold with its rays, as tall as an egg is
// Light is painted flat and unringed: it shines, it is not a thing. Any other path under the
// folder stays absent (the frost is the overlay's own look).
class EffectArt {
public:
    static constexpr const char* kFolder = "Textures/Effects/";
    static constexpr const char* kRainDrop = "Textures/Effects/RainDrop";
    static constexpr const char* kBubble = "Textures/Effects/Bubble";
    static constexpr const char* kRocket = "Textures/Effects/Rocket";
    static constexpr const char* kSpark = "Textures/Effects/Spark";
    static constexpr const char* kFlash = "Textures/Effects/Flash";
    static constexpr const char* kTwinkle = "Textures/Effects/Twinkle";
    static constexpr const char* kEnchantAura = "Textures/Effects/EnchantAura";
    static constexpr const char* kConfetti = "Textures/Effects/Confetti";
    static constexpr const char* kGoldShine = "Textures/Effects/GoldShine";
    // The aura's picture and the block square inside it, in the picture's pixels.
    static constexpr int kEnchantAuraPixels = 24;
    static constexpr int kEnchantBlockPixels = 16;
    static void Register();
};
