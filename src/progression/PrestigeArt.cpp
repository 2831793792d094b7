/*
 * Paints the frames of an eye set in a stone block and serves them by name through GeneratedArt.
 * FramePath and the loader in Register must agree on the naming, since the loader parses what
 * FramePath builds.
 */
#include "progression/PrestigeArt.h"

#include <string_view>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"

namespace {

constexpr int kPrestigeArtSize = 32;

// Frame 0 is empty; the eye's glow grows to the middle frame and fades again.
std::shared_ptr<engine::Texture2D> PaintEndFrame(int frame) {
    using engine::art::FromHex;
    using engine::art::Mix;
    const engine::Color stone = FromHex(0xDCD8A0), top = FromHex(0x3E7A62), socket = FromHex(0x12201C);
    engine::art::Figure f(kPrestigeArtSize, kPrestigeArtSize);
    f.Box(1, 1, 30, 30, stone, 2);
    f.Flat().Box(5, 5, 22, 22, top, 2);
    f.Mirror().Box(7, 7, 2, 2, Mix(top, stone, 0.5f)).Box(7, 23, 2, 2, Mix(top, stone, 0.5f)).Mirror(false);
    f.Circle(16, 16, 7, socket).Flat(false);
    if (frame > 0) {
        const int half = PrestigeArt::kFrames / 2;
        // The swell rises and falls symmetrically: if kFrames were 8, frames 4 and 5 would both
        // give 4, and frames 1 and 8 both 1.
        const float swell = static_cast<float>(frame <= half ? frame : PrestigeArt::kFrames + 1 - frame);
        f.Flat().Circle(16, 16, 6 + swell, engine::art::WithAlpha(FromHex(0x9AF0E0), 0.45f)).Flat(false);
        f.Circle(16, 16, 5.5f, FromHex(0x1E8A7A));
        f.Flat().Ellipse(16, 16, 1.5f, 3.5f, FromHex(0x0A1A16)).Pixel(14, 13, Mix(FromHex(0x9AF0E0), engine::Color::White(), 0.5f));
        f.Flat(false);
    }
    return f.Paint();
}

} // namespace

std::string PrestigeArt::FramePath(int frame) {
    // Frame 0 carries no number, which the loader reads back as the empty frame.
    return std::string(kFolder) + kFrameName + (frame > 0 ? std::to_string(frame) : std::string());
}

void PrestigeArt::Register() {
    engine::art::GeneratedArt::Register(kFolder, [](const std::string& rest) -> std::shared_ptr<engine::Texture2D> {
        const std::string_view name = kFrameName;
        if (rest.compare(0, name.size(), name) != 0) return nullptr;
        const std::string number = rest.substr(name.size());
        if (number.empty()) return PaintEndFrame(0);
        // Accepts one digit from 1 to kFrames, so this check relies on kFrames being at most 9;
        // "0" is refused because frame 0 has the bare name.
        if (number.size() != 1 || number[0] < '1' || number[0] > '0' + kFrames) return nullptr;
        return PaintEndFrame(number[0] - '0');
    });
}
