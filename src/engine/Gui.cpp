#include "engine/Gui.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/TouchScreenKeyboard.h"

namespace engine {

Color Gui::color = Color::White();
int Gui::depth = 0;
bool Gui::enabled = true;

namespace {

struct Group {
    Vector2 offset;
    Rect clip;  // screen space
};

struct GuiState {
    std::weak_ptr<int> running;
    bool repaint = false;
    DrawList* list = nullptr;
    std::vector<Group> groups;
    // The pointer's press, and a finished tap waiting for a button.
    bool pressed = false;
    Vector2 pressAt;
    bool tapWaiting = false;
    Vector2 tapFrom, tapTo;
    // A press belongs to the behaviour whose button was under it when it went down (found by the
    // input pass of the press's frame), and only that behaviour's buttons may take its tap: a
    // popup opened by the canvas's answer to the release must not see it. Input never downs and
    // ups a button in one frame, so the press's frame comes before the canvas answers.
    bool claimPending = false;
    Handle<GuiBehaviour> pressOwner;
    GuiBehaviour* drawing = nullptr;
    // The buttons of the last drawn frame (screen rectangles, top-left origin), and this frame's.
    std::vector<Rect> buttonsShown, buttonsDrawing;
    // A press that went down in this frame, for the text fields.
    bool pressedNow = false;
    // The focused text field (its behaviour and its place among that behaviour's fields) and the
    // keyboard it opened; the count of fields the behaviour now drawing has drawn in this pass.
    Handle<GuiBehaviour> focusOwner;
    int focusIndex = -1;
    std::shared_ptr<TouchScreenKeyboard> keyboard;
    int fieldsDrawn = 0;
};

GuiState& TheGui() {
    static GuiState s;
    return s;
}

// In creation order; the list outlives resets of the layer's state.
std::vector<GuiBehaviour*>& Behaviours() {
    static std::vector<GuiBehaviour*> list;
    return list;
}

Vector2 ToGui(Vector2 input) { return {input.x, static_cast<float>(Screen::height) - input.y}; }

Rect ToScreen(Rect r) {
    auto& s = TheGui();
    if (s.groups.empty()) return r;
    Vector2 o = s.groups.back().offset;
    return {r.x + o.x, r.y + o.y, r.width, r.height};
}

// While the GUI is disabled everything is drawn greyed, at half its opacity, so a control that
// cannot act does not look as if it could.
constexpr float kDisabledAlpha = 0.5f;

Color Tinted(Color c) {
    const float a = Gui::enabled ? Gui::color.a : Gui::color.a * kDisabledAlpha;
    return {c.r * Gui::color.r, c.g * Gui::color.g, c.b * Gui::color.b, c.a * a};
}

// A command that clips already (a clipped label) is clipped by its group as well.
void Emit(DrawCommand cmd, std::string_view text = {}) {
    auto& s = TheGui();
    if (!s.repaint || !s.list) return;
    if (!s.groups.empty()) {
        cmd.clipRect = cmd.clip ? cmd.clipRect.Intersection(s.groups.back().clip) : s.groups.back().clip;
        cmd.clip = true;
    }
    s.list->Add(cmd, text);
}

void DrawBackground(Rect screen, const GUIStyle& style) {
    DrawCommand cmd;
    cmd.rect = screen;
    if (!style.backgroundTexture.empty()) {
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.color = Tinted(Color::White());
    } else if (style.background.a > 0) {
        cmd.kind = DrawCommand::Kind::FillRect;
        cmd.color = Tinted(style.background);
    } else {
        return;
    }
    Emit(cmd, cmd.kind == DrawCommand::Kind::Sprite ? std::string_view(style.backgroundTexture) : std::string_view());
}

void DrawText(Rect screen, const std::string& text, const GUIStyle& style) {
    if (text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = screen;
    // Without word wrap and clipping a text runs past its rectangle on one line, from the side
    // its alignment holds (a hint centred on a one-pixel point, a counter right-aligned at an
    // edge); the renderer wraps every text at its rectangle's width, so the rectangle grows.
    if (!style.wordWrap && !style.clipping && TheGui().repaint) {
        const float width = style.CalcSize(text).x;
        if (width > screen.width) {
            const int column = static_cast<int>(style.alignment) % 3;  // left, centre, right
            cmd.rect.x = column == 0 ? screen.x : column == 1 ? screen.center().x - width / 2 : screen.xMax() - width;
            cmd.rect.width = width;
        }
    }
    cmd.fontSize = style.fontSize;
    cmd.align = style.alignment;
    cmd.color = Tinted(style.textColor);
    if (style.clipping) {
        cmd.clip = true;
        cmd.clipRect = screen;
    }
    Emit(cmd, text);
}

bool InsideClip(Vector2 p) {
    auto& s = TheGui();
    return s.groups.empty() || s.groups.back().clip.Contains(p);
}

void DropFocus() {
    auto& s = TheGui();
    if (s.keyboard) s.keyboard->set_active(false);
    s.keyboard.reset();
    s.focusOwner = {};
    s.focusIndex = -1;
}

// The text cut to at most `limit` characters (UTF-8 continuation bytes belong to their character).
std::string CutToCharacters(const std::string& text, int limit) {
    if (limit <= 0) return text;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (++characters > limit) return text.substr(0, i);
    }
    return text;
}

} // namespace

bool Gui::ButtonAt(Vector2 input) {
    const auto& s = TheGui();
    if (s.running.expired()) return false;  // the buttons of a layer gone with a reset are not shown
    const Vector2 p = ToGui(input);
    for (const Rect& r : s.buttonsShown)
        if (r.Contains(p)) return true;
    return false;
}

Vector2 GUIStyle::CalcSize(const std::string& text) const { return Graphics::Renderer().MeasureText(text, fontSize); }

GUIStyle GUIStyle::none() {
    GUIStyle style;
    style.plain = true;
    return style;
}

GuiBehaviour::GuiBehaviour() { Behaviours().push_back(this); }

GuiBehaviour::~GuiBehaviour() {
    auto& list = Behaviours();
    list.erase(std::find(list.begin(), list.end(), this));
}

void GuiBehaviour::OnEnable() { Gui::EnsureRunning(); }

void Gui::EnsureRunning() {
    auto& s = TheGui();
    if (!s.running.expired()) return;
    s = GuiState{};
    auto token = std::make_shared<int>(0);
    s.running = token;
    // The layer owns the token: a reset of the engine drops the layer, and the next behaviour
    // starts a fresh one.
    Graphics::AddLayer(kLayerOrder, [token](DrawList& list) { Gui::RunFrame(list); });
}

void Gui::Label(Rect r, const std::string& text, const GUIStyle& style) {
    Rect screen = ToScreen(r);
    DrawBackground(screen, style);
    DrawText(screen, text, style);
}

void Gui::Box(Rect r, const std::string& text, const GUIStyle& style) {
    GUIStyle boxed = style;
    if (!boxed.plain && boxed.background.a <= 0 && boxed.backgroundTexture.empty()) boxed.background = {0.2f, 0.2f, 0.2f, 0.8f};
    Label(r, text, boxed);
}

bool Gui::Button(Rect r, const std::string& text, const GUIStyle& style) {
    Rect screen = ToScreen(r);
    auto& s = TheGui();
    if (s.repaint) {
        GUIStyle look = style;
        if (!look.plain && look.background.a <= 0 && look.backgroundTexture.empty()) look.background = {0.3f, 0.3f, 0.35f, 1};
        if (enabled && s.pressed && screen.Contains(s.pressAt) && InsideClip(s.pressAt))
            look.background = {look.background.r * 0.8f, look.background.g * 0.8f, look.background.b * 0.8f, look.background.a};
        DrawBackground(screen, look);
        DrawText(screen, text, look);
        if (enabled) s.buttonsDrawing.push_back(s.groups.empty() ? screen : screen.Intersection(s.groups.back().clip));
        return false;
    }
    if (!enabled) return false;
    if (s.claimPending && screen.Contains(s.pressAt) && InsideClip(s.pressAt)) {
        s.claimPending = false;
        s.pressOwner = Handle<GuiBehaviour>(s.drawing);
    }
    if (!s.tapWaiting || !(s.pressOwner == s.drawing)) return false;
    if (!screen.Contains(s.tapFrom) || !screen.Contains(s.tapTo) || !InsideClip(s.tapFrom)) return false;
    s.tapWaiting = false;  // taken: buttons further back do not see it
    return true;
}

std::string Gui::TextField(Rect r, const std::string& text, int maxLength, const GUIStyle& style) {
    Rect screen = ToScreen(r);
    auto& s = TheGui();
    const int index = s.fieldsDrawn++;
    bool focused = s.focusOwner == s.drawing && s.focusIndex == index && s.keyboard && s.keyboard->active();
    if (!s.repaint && enabled && s.pressedNow) {
        // A press a button further front took is not this field's.
        const bool ours = s.claimPending || s.pressOwner == s.drawing;
        const bool inside = ours && screen.Contains(s.pressAt) && InsideClip(s.pressAt);
        if (inside && !focused) {
            DropFocus();
            s.focusOwner = Handle<GuiBehaviour>(s.drawing);
            s.focusIndex = index;
            s.keyboard = TouchScreenKeyboard::Open(CutToCharacters(text, maxLength), TouchScreenKeyboard::KeyboardType::Default,
                                                   false);
            focused = true;
        } else if (!inside && focused) {
            DropFocus();
            focused = false;
        }
        // The press is the field's: the buttons behind it do not take its tap.
        if (inside) {
            s.claimPending = false;
            s.pressOwner = Handle<GuiBehaviour>(s.drawing);
        }
    }
    if (focused && !s.repaint && Input::GetKeyDown(KeyCode::Return)) {
        DropFocus();
        focused = false;
    }
    std::string edited = text;
    if (focused) {
        edited = CutToCharacters(s.keyboard->text, maxLength);
        s.keyboard->text = edited;
    }
    if (s.repaint) {
        GUIStyle look = style;
        if (!look.plain && look.background.a <= 0 && look.backgroundTexture.empty()) look.background = {0.15f, 0.15f, 0.15f, 1};
        DrawBackground(screen, look);
        // The caret shows which field takes the typing.
        DrawText(screen, focused ? edited + "|" : edited, look);
        if (enabled) s.buttonsDrawing.push_back(s.groups.empty() ? screen : screen.Intersection(s.groups.back().clip));
    }
    return edited;
}

bool Gui::TextFieldFocused() {
    auto& s = TheGui();
    return s.focusOwner && s.keyboard && s.keyboard->active();
}

void Gui::DrawTexture(Rect r, const std::string& texture) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.rect = ToScreen(r);
    cmd.color = Tinted(Color::White());
    Emit(cmd, texture);
}

void Gui::DrawTexture(Rect r, const Texture2D& texture) {
    if (texture.width != 1 || texture.height != 1 || texture.pixels.empty()) return;
    const Color32 p = texture.pixels[0];
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::FillRect;
    cmd.rect = ToScreen(r);
    cmd.color = Tinted({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f});
    Emit(cmd);
}

void Gui::BeginGroup(Rect r) {
    auto& s = TheGui();
    Rect screen = ToScreen(r);
    Rect clip = screen;
    if (!s.groups.empty()) clip = clip.Intersection(s.groups.back().clip);
    s.groups.push_back({{screen.x, screen.y}, clip});
}

void Gui::EndGroup() {
    auto& s = TheGui();
    if (!s.groups.empty()) s.groups.pop_back();
}

Vector2 Gui::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect) {
    auto keep = [](float v, float room) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, std::max(room, 0.0f)); };
    const Vector2 scroll{keep(scrollPosition.x, viewRect.width - position.width),
                         keep(scrollPosition.y, viewRect.height - position.height)};
    auto& s = TheGui();
    const Rect screen = ToScreen(position);
    Rect clip = screen;
    if (!s.groups.empty()) clip = clip.Intersection(s.groups.back().clip);
    // The content's own origin lands on the area's corner when the list is not scrolled.
    s.groups.push_back({{screen.x - viewRect.x - scroll.x, screen.y - viewRect.y - scroll.y}, clip});
    return scroll;
}

void Gui::EndScrollView() { EndGroup(); }

bool Gui::IsRepaint() { return TheGui().repaint; }

Vector2 Gui::MousePosition() {
    Vector3 m = Input::mousePosition();
    Vector2 p = ToGui({m.x, m.y});
    auto& s = TheGui();
    if (!s.groups.empty()) p = p - s.groups.back().offset;
    return p;
}

void Gui::RunFrame(DrawList& list) {
    auto& s = TheGui();
    s.pressedNow = false;
    // A field whose keyboard went down (hidden by the game, or its behaviour gone) has no focus.
    if (s.focusIndex >= 0 && (!s.focusOwner || !s.keyboard || !s.keyboard->active())) DropFocus();
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.button != 0) continue;
        if (e.kind == PointerEvent::Kind::Down) {
            s.pressedNow = true;
            s.pressed = true;
            s.pressAt = ToGui(e.position);
            s.pressOwner = {};
            s.claimPending = true;
        } else if (e.kind == PointerEvent::Kind::Up && s.pressed) {
            s.pressed = false;
            s.tapWaiting = true;
            s.tapFrom = s.pressAt;
            s.tapTo = ToGui(e.position);
        }
    }
    // The two orders are total (ties go by creation, and in the repaint pass by the input pass's
    // depth), so an unstable sort gives the stable order without a buffer each frame.
    struct Drawer {
        Handle<GuiBehaviour> behaviour;
        size_t created;       // place in the creation-ordered list
        int inputDepth = 0;   // its depth in the input pass
        int Depth() const {
            const GuiBehaviour* b = behaviour.get();
            return b ? b->guiDepth : 0;
        }
    };
    static std::vector<Drawer> drawers;
    drawers.clear();
    const auto& all = Behaviours();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->isActiveAndEnabled()) drawers.push_back({Handle<GuiBehaviour>(all[i]), i});
    auto pass = [&](bool repaint) {
        if (repaint) {
            std::sort(drawers.begin(), drawers.end(), [](const Drawer& a, const Drawer& b) {
                const int da = a.Depth(), db = b.Depth();
                if (da != db) return da > db;
                return a.inputDepth != b.inputDepth ? a.inputDepth < b.inputDepth : a.created < b.created;
            });
        } else {
            for (Drawer& d : drawers) d.inputDepth = d.Depth();
            std::sort(drawers.begin(), drawers.end(), [](const Drawer& a, const Drawer& b) {
                return a.inputDepth != b.inputDepth ? a.inputDepth < b.inputDepth : a.created < b.created;
            });
        }
        s.repaint = repaint;
        s.list = &list;
        for (auto& d : drawers) {
            const Handle<GuiBehaviour>& h = d.behaviour;
            GuiBehaviour* b = h.get();
            if (!b || !b->isActiveAndEnabled()) continue;
            depth = b->guiDepth;
            color = Color::White();
            enabled = true;
            s.groups.clear();
            s.drawing = b;
            s.fieldsDrawn = 0;
            b->OnGUI();
            s.drawing = nullptr;
            if (GuiBehaviour* still = h.get()) still->guiDepth = depth;
        }
        s.groups.clear();
    };
    pass(false);
    s.claimPending = false;  // a press on no button belongs to none
    s.tapWaiting = false;    // a tap no button took is gone
    s.buttonsDrawing.clear();
    pass(true);
    std::swap(s.buttonsShown, s.buttonsDrawing);
    s.repaint = false;
    s.list = nullptr;
    drawers.clear();  // no handle outlives the frame
}

} // namespace engine
