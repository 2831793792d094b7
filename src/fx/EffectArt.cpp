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
    return nullptr;
}

} // namespace

void EffectArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintEffect); }
