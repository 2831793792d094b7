#include "engine/Render.h"

#include <algorithm>

namespace engine {

void DrawList::FillRect(Rect r, Color c) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::FillRect;
    cmd.rect = r;
    cmd.color = c;
    commands_.push_back(std::move(cmd));
}

void DrawList::FrameRect(Rect r, Color c) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::FrameRect;
    cmd.rect = r;
    cmd.color = c;
    commands_.push_back(std::move(cmd));
}

void DrawList::Text(Rect r, const std::string& text, float fontSize, Color c, TextAlign align) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = r;
    cmd.color = c;
    cmd.text = text;
    cmd.fontSize = fontSize;
    cmd.align = align;
    commands_.push_back(std::move(cmd));
}

void DrawList::Sprite(Rect r, const std::string& spriteName, Color tint) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.rect = r;
    cmd.color = tint;
    cmd.text = spriteName;
    commands_.push_back(std::move(cmd));
}

Vector2 NullRenderer::MeasureText(const std::string& text, float fontSize) {
    // Roughly DejaVu Sans: about 0.6 em per character.
    size_t glyphs = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++glyphs;
    return {static_cast<float>(glyphs) * fontSize * 0.6f, fontSize * 1.2f};
}

namespace {
struct Layer {
    int id;
    int order;
    std::function<void(DrawList&)> draw;
};
struct GraphicsState {
    NullRenderer nullRenderer;
    IRenderer* renderer = nullptr;
    std::vector<Layer> layers;
    int nextId = 1;
    DrawList frame;
};
GraphicsState& G() {
    static GraphicsState g;
    return g;
}
} // namespace

IRenderer& Graphics::Renderer() { return G().renderer ? *G().renderer : G().nullRenderer; }
void Graphics::SetRenderer(IRenderer* renderer) { G().renderer = renderer; }

int Graphics::AddLayer(int order, std::function<void(DrawList&)> draw) {
    auto& g = G();
    int id = g.nextId++;
    Layer layer{id, order, std::move(draw)};
    auto it = std::upper_bound(g.layers.begin(), g.layers.end(), order,
                               [](int o, const Layer& l) { return o < l.order; });
    g.layers.insert(it, std::move(layer));
    return id;
}

void Graphics::RemoveLayer(int id) {
    auto& layers = G().layers;
    layers.erase(std::remove_if(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; }),
                 layers.end());
}

void Graphics::RemoveAllLayers() { G().layers.clear(); }

void Graphics::RenderFrame() {
    auto& g = G();
    g.frame.Clear();
    // A layer may add or remove layers while drawing; walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(g.layers.size());
    for (auto& l : g.layers) ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(g.layers.begin(), g.layers.end(), [id](const Layer& l) { return l.id == id; });
        if (it != g.layers.end()) {
            auto draw = it->draw;
            draw(g.frame);
        }
    }
    Renderer().Render(g.frame);
}

const DrawList& Graphics::LastFrame() { return G().frame; }

} // namespace engine
