#include "fx/EffectArt.h"

#include <string>

#include "engine/Texture.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"

namespace {

std::shared_ptr<engine::Texture2D> PaintEffect(const std::string& name) {
    using engine::art::Figure;
    const engine::Color white = engine::Color::White();
    if (name == "RainDrop") {
        // Flat and unringed: a streak of light, not a thing.
        engine::art::Bitmap b(4, 16);
        b.FillPolygon({{2, 0}, {3.5f, 12}, {2, 16}, {0.5f, 12}}, engine::art::WithAlpha(white, 0.8f), false);
        b.FillCircle(2, 13, 1.5f, white, false);
        return b.ToTexture(engine::FilterMode::Point);
    }
    if (name == "Bubble") {
        Figure f(10, 10);
        f.Flat().Circle(5, 5, 4.5f, engine::art::WithAlpha(white, 0.9f)).Circle(5, 5, 3.5f, engine::Color::Clear());
        f.Circle(5, 5, 3.5f, engine::art::WithAlpha(white, 0.18f)).Pixel(3, 3, white).Flat(false);
        return f.Finished().ToTexture(engine::FilterMode::Point);
    }
    if (name == "Rocket") {
        using engine::art::FromHex;
        Figure f(9, 24);
        f.Mirror().Poly({{0.5f, 21}, {3, 15}, {3, 21}}, FromHex(0x3A6AD0)).Mirror(false);  // fins
        f.Box(2.5f, 6, 4, 15, FromHex(0xE03040));
        f.Flat().Box(2.5f, 11, 4, 2, white).Flat(false);
        f.Poly({{2.5f, 6.5f}, {6.5f, 6.5f}, {4.5f, 1}}, FromHex(0xF2C232));  // the cone
        f.Flat().Line({4.5f, 21}, {4.5f, 24}, 1, FromHex(0x5A4A30)).Flat(false);  // the fuse
        return f.Paint();
    }
    return nullptr;
}

} // namespace

void EffectArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintEffect); }
