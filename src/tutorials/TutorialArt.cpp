/*
 * Paints the tutorials' pictures in code and returns each as a bilinear texture. Register ties
 * Paint to the path prefix, and Paint picks the painter by name. Within a painter the order of the
 * fills is the stacking order, so moving a line changes what covers what.
 */
#include "tutorials/TutorialArt.h"

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::art::Bitmap;
using engine::art::FromHex;

// The finger spans x 8 to 27 with its top at y 2, counted from the top left. kFingerTip, 17 across
// and 4 down, lies just inside it and the hands' pivots derive from it, so the two must move
// together.
std::shared_ptr<engine::Texture2D> PaintFinger() {
    Bitmap b(static_cast<int>(TutorialArt::kFingerSize.x), static_cast<int>(TutorialArt::kFingerSize.y));
    const engine::Color skin = FromHex(0xF4CDA5), shade = engine::art::Shade(skin, 0.86f);
    b.FillRoundRect({8, 2, 19, 56}, 9, skin, true);                                  // the pointing finger
    b.FillPolygon({{4, 58}, {12, 48}, {20, 60}, {14, 72}}, shade, true);             // the thumb
    // Left edges 26, 37 and 48, each 12 wide, so neighbours overlap by a pixel; the palm drawn
    // next covers them from y 50 down.
    for (int k = 0; k < 3; ++k) b.FillRoundRect({26.0f + 11.0f * k, 40, 12, 26}, 6, shade, true);  // curled fingers
    b.FillRoundRect({9, 50, 52, 32}, 10, skin, true);                                // the palm
    b.FillRoundRect({12, 80, 46, 14}, 4, FromHex(0x3A6FD8), true);                   // the cuff
    b.FillRoundRect({12, 6, 11, 8}, 4, FromHex(0xFBE6D2), true);                     // the nail
    b.Outline(FromHex(0x1A1A1A));
    b.Bevel(2, 1.15f, 0.8f);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

std::shared_ptr<engine::Texture2D> PaintBlink() {
    constexpr int S = 64;
    Bitmap b(S, S);
    b.FillCircle(S / 2.0f, S / 2.0f, 30, engine::Color(1, 0.92f, 0.35f, 0.9f), true);
    // The inside, fainter, so the control under it still shows.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Distances are taken from pixel centres, which keeps the disc symmetric: x 31 gives
            // -0.5 and x 32 gives 0.5.
            const float dx = x + 0.5f - S / 2.0f, dy = y + 0.5f - S / 2.0f;
            if (dx * dx + dy * dy < 22.0f * 22.0f) b.Set(x, y, engine::Color(1, 0.95f, 0.6f, 0.25f));
        }
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// A phone with motion marks on both sides: swing the device.
std::shared_ptr<engine::Texture2D> PaintDevice() {
    Bitmap b(110, 150);
    const engine::Color body = FromHex(0x2B2F3A), glass = FromHex(0x7FB6E8), marks = FromHex(0xF4F4F4);
    b.FillRoundRect({30, 15, 50, 120}, 9, body, true);
    b.FillRoundRect({35, 27, 40, 92}, 3, glass, true);
    for (int k = 0; k < 3; ++k) {
        // Marks at y 50, 72 and 94, the right ones mirroring the left about x 55.
        const float y = 50.0f + 22.0f * k;
        b.StrokeLine({6, y}, {22, y - 8}, 4, marks, true);
        b.StrokeLine({88, y - 8}, {104, y}, 4, marks, true);
    }
    b.Outline(FromHex(0x1A1A1A));
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// Null for an unknown name; a new picture needs its line here.
std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    if (rest == "Finger") return PaintFinger();
    if (rest == "Device") return PaintDevice();
    if (rest == "Blink") return PaintBlink();
    return nullptr;
}

} // namespace

void TutorialArt::Register() { engine::art::GeneratedArt::Register(kPathPrefix, Paint); }
