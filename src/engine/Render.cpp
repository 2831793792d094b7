#include "engine/Render.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <type_traits>

#include "engine/Camera.h"
#include "engine/Texture.h"

namespace engine {

// Frames hold thousands of these: kept flat and small (see docs/engine.md, "Drawing").
static_assert(sizeof(DrawCommand) <= 80 && std::is_trivially_destructible_v<DrawCommand>);

std::ostream& operator<<(std::ostream& out, const CommandText& t) { return out << t.view(); }

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    Clear();
    commands_ = other.commands_;
    for (DrawCommand& cmd : commands_) SetText(cmd, cmd.text);  // into this list's own blocks
    return *this;
}

void DrawList::FillRect(Rect r, Color c) { commands_.emplace_back(DrawCommand::Kind::FillRect, r, c); }

void DrawList::FrameRect(Rect r, Color c) { commands_.emplace_back(DrawCommand::Kind::FrameRect, r, c); }

void DrawList::Text(Rect r, std::string_view text, float fontSize, Color c, TextAlign align) {
    DrawCommand& cmd = Emplace(DrawCommand::Kind::Text, r, c);
    SetText(cmd, text);
    cmd.fontSize = fontSize;
    cmd.align = align;
}

void DrawList::Sprite(Rect r, std::string_view spriteName, Color tint) {
    SetText(Emplace(DrawCommand::Kind::Sprite, r, tint), spriteName);
}

void DrawList::BeginTarget(const RenderTexture& target) {
    DrawCommand& cmd = Emplace(DrawCommand::Kind::BeginTarget,
                               {0, 0, static_cast<float>(target.width), static_cast<float>(target.height)}, Color::Clear());
    cmd.target = target.id();
}

void DrawList::EndTarget() { Emplace(DrawCommand::Kind::EndTarget, {}, Color::Clear()); }

DrawCommand& DrawList::ShowTarget(Rect r, const RenderTexture& target, Color tint) {
    DrawCommand& cmd = Emplace(DrawCommand::Kind::ShowTarget, r, tint);
    cmd.target = target.id();
    cmd.sharp = target.filterMode == FilterMode::Point;
    return cmd;
}

void DrawList::Add(const DrawCommand& cmd) { Add(cmd, cmd.text); }

void DrawList::Add(const DrawCommand& cmd, std::string_view text) {
    const CommandText kept = Keep(text);  // before the push: text may lie in one of this list's commands
    commands_.push_back(cmd);
    commands_.back().text = kept;
}

void DrawList::Append(const DrawCommand* commands, size_t count) {
    if (count == 0) return;
    const size_t first = commands_.size();
    commands_.insert(commands_.end(), commands, commands + count);
    // The texts, copied one after another into the block being filled: its place is held here
    // rather than in the list, which the copies could otherwise be overwriting as far as the
    // compiler knows.
    DrawCommand* cmd = commands_.data() + first;
    DrawCommand* const end = commands_.data() + commands_.size();
    char* block = blocks_.empty() ? nullptr : blocks_[block_].chars.get();
    size_t used = used_, capacity = blocks_.empty() ? 0 : blocks_[block_].capacity;
    for (; cmd != end; ++cmd) {
        const char* from = cmd->text.data_;
        const size_t n = CommandText::Length(from);
        if (n == 0) continue;
        const size_t need = sizeof(CommandText::Length32) + n + 1;
        if (used + need > capacity) {
            used_ = used;
            NextBlock(need);
            block = blocks_[block_].chars.get();
            used = used_;
            capacity = blocks_[block_].capacity;
        }
        char* at = block + used;
        const auto length = static_cast<CommandText::Length32>(n);
        __builtin_memcpy(at, &length, sizeof length);
        at += sizeof length;
        CopyFinding<false>(at, from, n, '\0');
        at[n] = '\0';
        used += need;
        cmd->text.data_ = at;
    }
    used_ = used;
}

void DrawList::NextBlock(size_t need) {
    if (!blocks_.empty()) ++block_;
    used_ = 0;
    if (block_ < blocks_.size() && blocks_[block_].capacity >= need) return;
    // A text longer than a block gets one of its own, put in before the ones kept for later.
    const size_t capacity = std::max(need, kBlockBytes);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(std::min(block_, blocks_.size())),
                   Block{std::make_unique<char[]>(capacity), capacity});
}

void DrawList::Clear() {
    commands_.clear();
    // Blocks this frame did not reach go: one frame with an unusual crowd of long texts does not
    // hold their memory for good, and a steady frame reuses what it had.
    if (!blocks_.empty()) blocks_.resize(block_ + 1);
    block_ = 0;
    used_ = 0;
}

void NullRenderer::Render(const DrawList& list) {
    // The frame's own list stays as it is until the next frame is drawn, so it is not copied.
    lastIsFrame_ = &list == &Graphics::LastFrame();
    if (lastIsFrame_) last_.Clear();
    else last_ = list;
}

const DrawList& NullRenderer::Last() const { return lastIsFrame_ ? Graphics::LastFrame() : last_; }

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
    // Each layer stays where it was made, so a frame calls its function in place; a layer removed
    // while the frame draws (often by its own function) is kept alive until the frame is drawn.
    std::vector<std::unique_ptr<Layer>> layers;
    std::vector<std::unique_ptr<Layer>> removedWhileDrawing;
    std::vector<Layer*> drawing;  // the layers there were when this frame began
    bool inFrame = false;
    int nextId = 1;
    DrawList frame;
};
GraphicsState& G() {
    static GraphicsState g;
    return g;
}
// Where the main camera draws, when not to the screen.
const RenderTexture* CameraTarget() {
    const Camera* camera = Camera::main();
    const RenderTexture* target = camera ? camera->targetTexture.get() : nullptr;
    if (!target || target->released || target->width <= 0 || target->height <= 0) return nullptr;
    return target;
}
void Retire(GraphicsState& g, std::unique_ptr<Layer>& layer) {
    layer->id = 0;  // not drawn again, even later in this frame
    if (g.inFrame) g.removedWhileDrawing.push_back(std::move(layer));
}
} // namespace

IRenderer& Graphics::Renderer() { return G().renderer ? *G().renderer : G().nullRenderer; }
void Graphics::SetRenderer(IRenderer* renderer) { G().renderer = renderer; }

int Graphics::AddLayer(int order, std::function<void(DrawList&)> draw) {
    auto& g = G();
    int id = g.nextId++;
    auto it = std::upper_bound(g.layers.begin(), g.layers.end(), order,
                               [](int o, const std::unique_ptr<Layer>& l) { return o < l->order; });
    g.layers.insert(it, std::make_unique<Layer>(Layer{id, order, std::move(draw)}));
    return id;
}

void Graphics::RemoveLayer(int id) {
    auto& g = G();
    auto it = std::find_if(g.layers.begin(), g.layers.end(), [id](const std::unique_ptr<Layer>& l) { return l->id == id; });
    if (it == g.layers.end()) return;
    Retire(g, *it);
    g.layers.erase(it);
}

void Graphics::RemoveAllLayers() {
    auto& g = G();
    for (auto& layer : g.layers) Retire(g, layer);
    g.layers.clear();
}

void Graphics::RenderFrame() {
    auto& g = G();
    g.frame.Clear();
    // Layers added while the frame draws wait for the next frame.
    g.drawing.clear();
    for (auto& l : g.layers) g.drawing.push_back(l.get());
    g.inFrame = true;
    // The world goes into the main camera's target while it has one; the interface stays on the
    // screen, where a raw image may show that target.
    const RenderTexture* target = CameraTarget();
    if (target) g.frame.BeginTarget(*target);
    for (Layer* layer : g.drawing) {
        if (target && layer->order >= kCameraLayersEnd) {
            g.frame.EndTarget();
            target = nullptr;
        }
        if (layer->id != 0) layer->draw(g.frame);
    }
    if (target) g.frame.EndTarget();
    g.inFrame = false;
    g.removedWhileDrawing.clear();
    Renderer().Render(g.frame);
}

const DrawList& Graphics::LastFrame() { return G().frame; }

} // namespace engine
