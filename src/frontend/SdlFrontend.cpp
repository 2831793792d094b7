#include "frontend/SdlFrontend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Clipboard.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/PlaceholderArt.h"
#include "frontend/PngWriter.h"

namespace frontend {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::TextAlign;

constexpr SDL_Color kClearColor{16, 16, 20, 255};
constexpr int kMaxFontPx = 512;
// Text textures not drawn for this many frames are freed.
constexpr int64_t kTextCacheFrames = 120;
constexpr size_t kTextCacheMaxEntries = 4096;
// Shaping a text costs time far beyond its length (a 3 MB label took SDL_ttf minutes): a text is
// shaped at most this long, and a frame shapes new texts up to a budget; the rest wait for the
// next frames, which find the first ones cached.
constexpr size_t kMaxShapedBytes = 4096;
constexpr size_t kShapeBudgetBytes = 32 * 1024;
// Uploaded pictures not drawn for this many frames are freed (the engine keeps their pixels).
constexpr int64_t kPictureCacheFrames = 600;

// The simulated shake: while the key is held the device's x axis swings between +g and -g this
// strong, flipping every few frames, which is well past what the pickaxe counts as a strike.
constexpr engine::KeyCode kShakeKey = engine::KeyCode::S;
constexpr float kShakeG = 3.0f;
constexpr int kShakeFlipFrames = 4;
// A phone held upright and still: gravity along -y.
constexpr engine::Vector3 kRestAcceleration{0, -1, 0};

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); }

std::string FindFont() {
    if (const char* env = std::getenv("TW_FONT"); env && *env && std::filesystem::is_regular_file(env)) return env;
    const char* known[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    for (const char* path : known)
        if (std::filesystem::is_regular_file(path)) return path;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
    }
    return "";
}

std::optional<engine::KeyCode> MapKey(SDL_Keycode sym) {
    using engine::KeyCode;
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return std::nullopt;
    }
}

int MapMouseButton(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

bool IsDisplaylessDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

bool IsHeadlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && IsDisplaylessDriver(driver);
}

float HorizontalOffset(TextAlign a, float room) {
    switch (a) {
    case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return room / 2;
    case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return room;
    default: return 0;
    }
}

float VerticalOffset(TextAlign a, float room) {
    switch (a) {
    case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight: return room / 2;
    case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return room;
    default: return 0;
    }
}

int WrappedAlign(TextAlign a) {
    float probe = HorizontalOffset(a, 2);
    return probe == 0 ? TTF_WRAPPED_ALIGN_LEFT : (probe == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
}

} // namespace

struct SdlFrontend::Impl {
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int inkW = 0;  // how wide the letters are: a wrapped surface is as wide as its wrap
        int64_t lastUsed = 0;
    };
    struct PictureEntry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<engine::Texture2D> source;  // a freed texture's address may come back
        int64_t lastUsed = 0;
    };
    // A render target's pixels, by the engine's id of it.
    struct TargetEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttfStarted = false;
    std::unordered_map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, TextEntry> texts;
    std::unordered_map<const engine::Texture2D*, PictureEntry> pictures;
    std::unordered_map<uint32_t, TargetEntry> targets;
    // Where the frame draws when it is not in a render target: the resolution level's target, or
    // the window (null).
    SDL_Texture* frameInto = nullptr;
    bool inTarget = false;
    // Reused by every pie, so drawing one allocates nothing once they have grown.
    std::vector<SDL_Vertex> pieVertices;
    std::vector<int> pieIndices;
    // A command's text as a string for the look-ups that take one, reusing its storage.
    std::string name;
    const std::string& NameOf(const engine::CommandText& text) {
        name.assign(text.view());
        return name;
    }
    engine::DrawList last;
    // The game's pixels when it draws at fewer than the window's (a lower resolution level),
    // scaled up to the window after each frame; none at the full level.
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    int64_t frame = 0;
    std::string error;
    int shakeFrame = 0;
    // The window's size before it went full screen, given back when it leaves.
    int windowedW = 0, windowedH = 0;
    uint64_t lastPumpTicks = 0;
    // What this frame has shaped so far.
    size_t shapedBytes = 0;
    int shapedTexts = 0;
    // The texts this frame could not show whole (a rectangle test per text).
    std::vector<CutText> cutTexts;
    size_t cutCount = 0;

    ~Impl() { Shutdown(); }

    void Shutdown() {
        DropTexts();
        DropTarget();
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
        if (ttfStarted) TTF_Quit();
        ttfStarted = false;
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        if (window) {
            engine::Clipboard::Connect(nullptr, nullptr);
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        window = nullptr;
    }

    void DropTarget() {
        if (target) SDL_DestroyTexture(target);
        target = nullptr;
        targetW = targetH = 0;
    }

    // The render target for the game's drawn size, or null when it draws straight into the window.
    SDL_Texture* TargetFor(int w, int h) {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || (w == ow && h == oh) || w <= 0 || h <= 0) {
            DropTarget();
            return nullptr;
        }
        if (target && targetW == w && targetH == h) return target;
        DropTarget();
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return nullptr;
        // Each of the game's pixels stays one hard square in the window.
        SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
        targetW = w;
        targetH = h;
        return target;
    }

    void DropTexts() {
        for (auto& [key, entry] : texts) SDL_DestroyTexture(entry.texture);
        texts.clear();
        for (auto& [key, entry] : pictures) SDL_DestroyTexture(entry.texture);
        pictures.clear();
        for (auto& [key, entry] : targets) SDL_DestroyTexture(entry.texture);
        targets.clear();
    }

    // One open font per size and face (TextStyle bits: SDL_ttf makes the bold and italic faces).
    TTF_Font* Font(float fontSize, uint8_t style = engine::kTextPlain) {
        if (FontPath().empty()) return nullptr;
        if (!ttfStarted) {
            if (TTF_Init() != 0) return nullptr;
            ttfStarted = true;
        }
        const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxFontPx);
        const int key = px * 4 + (style & 3);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(FontPath().c_str(), px);
        if (!font) return nullptr;
        TTF_SetFontStyle(font, ((style & engine::kTextBold) ? TTF_STYLE_BOLD : 0) |
                                   ((style & engine::kTextItalic) ? TTF_STYLE_ITALIC : 0));
        fonts.emplace(key, font);
        return font;
    }

    void UpdateScreenSize() {
        int w = 0, h = 0;
        if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
            engine::Screen::SetSize(w, h);
            // A desktop window has no sensor: its shape stands for the device's orientation.
            engine::Screen::orientation =
                w > h ? engine::ScreenOrientation::LandscapeLeft : engine::ScreenOrientation::Portrait;
        }
    }

    // Window coordinates (top-left origin, window units) to input coordinates (bottom-left, pixels).
    engine::Vector2 ToInput(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        float sx = ww > 0 ? static_cast<float>(engine::Screen::width) / static_cast<float>(ww) : 1.0f;
        float sy = wh > 0 ? static_cast<float>(engine::Screen::height) / static_cast<float>(wh) : 1.0f;
        return {static_cast<float>(x) * sx, static_cast<float>(engine::Screen::height) - static_cast<float>(y) * sy};
    }

    void Handle(const SDL_Event& e) {
        using engine::Application;
        using engine::Input;
        switch (e.type) {
        case SDL_QUIT: Application::RequestClose(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            // Window managers without the extended hints report an iconified window as hidden.
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: Application::NotifyPause(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: Application::NotifyPause(false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Input::ReleaseAll();
                Application::NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
            case SDL_WINDOWEVENT_CLOSE: Application::RequestClose(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(); break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MapMouseButton(e.button.button);
            if (button < 0) break;
            auto p = ToInput(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(p.x, p.y, button);
            else
                Input::PointerUp(p.x, p.y, button);
            break;
        }
        case SDL_MOUSEMOTION: {
            auto p = ToInput(e.motion.x, e.motion.y);
            Input::PointerMove(p.x, p.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            const auto p = ToInput(mx, my);
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            engine::ScrollRect::WheelAt({p.x, p.y}, {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_TEXTINPUT: engine::TouchScreenKeyboard::FeedText(e.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) engine::TouchScreenKeyboard::FeedBackspace();
            if (auto key = MapKey(e.key.keysym.sym)) {
                if (e.type == SDL_KEYUP)
                    Input::KeyUp(*key);
                else if (!e.key.repeat)
                    Input::KeyDown(*key);
            }
            break;
        default: break;
        }
    }

    void SetClip(const DrawCommand& cmd, bool& clipping) {
        if (!cmd.clip) {
            if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
            return;
        }
        const Rect& c = cmd.clipRect;
        int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
        int x1 = static_cast<int>(std::ceil(c.xMax())), y1 = static_cast<int>(std::ceil(c.yMax()));
        SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        SDL_RenderSetClipRect(renderer, &r);
        clipping = true;
    }

    static bool ClipIsEmpty(const DrawCommand& cmd) {
        return cmd.clip && (cmd.clipRect.width <= 0 || cmd.clipRect.height <= 0);
    }

    void SetColor(Color c) {
        SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    }

    static SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

    const TextEntry* TextTexture(const std::string& fullText, float fontSize, int wrap, TextAlign align, uint8_t style) {
        const std::string cut = fullText.size() > kMaxShapedBytes ? ShapedPart(fullText) : std::string();
        const std::string& text = cut.empty() ? fullText : cut;
        std::string key = std::to_string(static_cast<int>(std::lround(fontSize))) + '|' + std::to_string(wrap) + '|' +
                          std::to_string(static_cast<int>(align)) + '|' + std::to_string(style) + '|' + text;
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        // The first new text of a frame is always shaped, so every text shows in the end.
        if (shapedBytes > 0 && shapedBytes + text.size() > kShapeBudgetBytes) return nullptr;
        shapedBytes += text.size();
        ++shapedTexts;
        TTF_Font* font = Font(fontSize, style);
        if (!font) return nullptr;
        TTF_SetFontWrappedAlign(font, WrappedAlign(align));
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        int inkW = surface->w, inkH = 0;
        if (surface->h < TTF_FontLineSkip(font) * 3 / 2 && TTF_SizeUTF8(font, text.c_str(), &inkW, &inkH) != 0) inkW = surface->w;
        TextEntry entry{texture, surface->w, surface->h, std::min(inkW, surface->w), frame};
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return &texts.emplace(std::move(key), entry).first->second;
    }

    // Notes a drawn text that its clip (or the screen's edge) cut. A shaped line is taller than
    // its glyphs, so a little of its height may go without counting.
    void NoteCut(const std::string& text, const Rect& drawn, const DrawCommand* cmd) {
        Rect shown = drawn;
        if (cmd && cmd->clip) shown = shown.Intersection(cmd->clipRect);
        shown = shown.Intersection({0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
        const float fontSize = cmd ? cmd->fontSize : 0;
        const float slackY = fontSize * 0.3f + 1, slackX = 2;
        const bool cut = shown.width < drawn.width - slackX || shown.height < drawn.height - slackY;
        if (!cut) return;
        if (cutCount == cutTexts.size()) cutTexts.emplace_back();
        CutText& note = cutTexts[cutCount++];
        note.text = text;
        note.drawn = drawn;
        note.shown = shown;
        note.box = cmd ? cmd->rect : drawn;
        note.clip = cmd && cmd->clip ? cmd->clipRect : note.box;
        note.fontSize = fontSize;
    }

    void DrawText(const Rect& r, const std::string& text, float fontSize, Color c, TextAlign align,
                  uint8_t style = engine::kTextPlain, const DrawCommand* cmd = nullptr) {
        if (text.empty() || c.a <= 0 || fontSize <= 0) return;
        // Text wraps at the rect's width, as a label box does. Text measured for the box fits on one
        // line, also when the canvas's scale rounds its font up a pixel: a line a few per cent too
        // wide is drawn a pixel or two smaller rather than wrapped or cut.
        int wrap = r.width > 0 ? static_cast<int>(std::ceil(r.width)) + 1 : 0;
        if (wrap > 0 && text.find('\n') == std::string::npos) {
            for (int smaller = 0; smaller < 3 && fontSize > 6; ++smaller) {
                int w = 0, h = 0;
                TTF_Font* font = Font(fontSize, style);
                // A line as wide as its box (the wrap's pixel of slack aside) fits; one wider would be cut.
                if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 || static_cast<float>(w) <= r.width + 0.5f ||
                    static_cast<float>(w) > r.width * 1.1f + 2)
                    break;
                fontSize = std::floor(fontSize) - 1;
            }
        }
        const TextEntry* t = TextTexture(text, fontSize, wrap, align, style);
        if (!t) return;
        float x = r.x + HorizontalOffset(align, r.width - static_cast<float>(t->w));
        float y = r.y + VerticalOffset(align, r.height - static_cast<float>(t->h));
        SDL_SetTextureColorMod(t->texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
        SDL_SetTextureAlphaMod(t->texture, ToByte(c.a));
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t->w, t->h};
        SDL_RenderCopy(renderer, t->texture, nullptr, &dst);
        if (cmd) {
            const float inkX = static_cast<float>(dst.x) + HorizontalOffset(align, static_cast<float>(t->w - t->inkW));
            NoteCut(text, {inkX, static_cast<float>(dst.y), static_cast<float>(t->inkW), static_cast<float>(t->h)}, cmd);
        }
    }

    // The engine's texture as an SDL texture, uploaded the first time it is drawn.
    SDL_Texture* Picture(const std::shared_ptr<engine::Texture2D>& t) {
        auto it = pictures.find(t.get());
        if (it != pictures.end()) {
            if (it->second.source.lock() == t) {
                it->second.lastUsed = frame;
                return it->second.texture;
            }
            SDL_DestroyTexture(it->second.texture);
            pictures.erase(it);
        }
        const int w = t->width, h = t->height;
        if (w <= 0 || h <= 0 || t->pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) return nullptr;
        // The engine keeps the bottom row first; SDL wants the top row first.
        std::vector<engine::Color32> rows(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            std::copy_n(t->pixels.begin() + static_cast<ptrdiff_t>(h - 1 - y) * w, w, rows.begin() + static_cast<ptrdiff_t>(y) * w);
        SDL_UpdateTexture(texture, nullptr, rows.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pixel art keeps its hard pixels when scaled up.
        SDL_SetTextureScaleMode(texture, t->filterMode == engine::FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        pictures[t.get()] = {texture, t, frame};
        return texture;
    }

    // A sprite that has a picture behind its name; false when it has none.
    bool DrawPicture(const DrawCommand& cmd) {
        const auto sprite = engine::Resources::Load<engine::Sprite>(NameOf(cmd.text));
        if (!sprite || !sprite->texture) return false;
        SDL_Texture* texture = Picture(sprite->texture);
        if (!texture) return false;
        const engine::Rect& s = sprite->rect;
        // A sprite's rectangle counts its rows from the texture's bottom.
        const SDL_Rect src{static_cast<int>(s.x), static_cast<int>(static_cast<float>(sprite->texture->height) - s.y - s.height),
                           static_cast<int>(s.width), static_cast<int>(s.height)};
        const SDL_FRect dst = ToSdl(cmd.rect);
        SDL_SetTextureColorMod(texture, ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(cmd.color.a));
        // The engine turns counterclockwise; SDL turns clockwise on a screen whose y points down.
        SDL_RenderCopyExF(renderer, texture, &src, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
        return true;
    }

    void DrawSprite(const DrawCommand& cmd) {
        const Rect& r = cmd.rect;
        if (r.width <= 0 || r.height <= 0 || cmd.color.a <= 0) return;
        if (DrawPicture(cmd)) return;
        // Nothing paints this name: a rounded tile in a colour hashed from it, with its initials.
        engine::Color32 base = PlaceholderArt::ColorFor(NameOf(cmd.text));
        Color fill{base.r / 255.0f * cmd.color.r, base.g / 255.0f * cmd.color.g, base.b / 255.0f * cmd.color.b, cmd.color.a};
        SetColor(fill);
        float radius = std::min(r.width, r.height) >= 6 ? std::floor(std::min(r.width, r.height) * 0.18f) : 0;
        std::vector<SDL_FRect> spans;
        spans.push_back({r.x, r.y + radius, r.width, r.height - 2 * radius});
        for (int i = 0; i < static_cast<int>(radius); ++i) {
            float dy = radius - static_cast<float>(i) - 0.5f;
            float inset = std::round(radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy)));
            float w = r.width - 2 * inset;
            spans.push_back({r.x + inset, r.y + static_cast<float>(i), w, 1});
            spans.push_back({r.x + inset, r.yMax() - static_cast<float>(i) - 1, w, 1});
        }
        SDL_RenderFillRectsF(renderer, spans.data(), static_cast<int>(spans.size()));

        std::string initials = PlaceholderArt::Initials(NameOf(cmd.text));
        if (initials.empty()) return;
        float size = std::min(r.height * 0.42f, r.width * 0.8f / (0.62f * static_cast<float>(initials.size())));
        if (size < 6) return;
        float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
        Color ink = luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, cmd.color.a} : Color{1, 1, 1, cmd.color.a};
        DrawText(r, initials, size, ink, TextAlign::MiddleCenter);
    }

    // A pie of the ellipse inside the rect, as a fan of thin triangles from its centre.
    void DrawPie(const DrawCommand& cmd) {
        const Rect& r = cmd.rect;
        // Not a number, or nothing to sweep: nothing to draw.
        if (r.width <= 0 || r.height <= 0 || cmd.color.a <= 0 || !(std::fabs(cmd.pieSweepDeg) > 0)) return;
        const float sweep = std::clamp(cmd.pieSweepDeg, -360.0f, 360.0f);
        const int steps = std::max(3, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)));
        const SDL_Color c{ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b), ToByte(cmd.color.a)};
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, rx = r.width / 2, ry = r.height / 2;
        pieVertices.clear();
        pieIndices.clear();
        pieVertices.push_back({{cx, cy}, c, {0, 0}});
        for (int i = 0; i <= steps; ++i) {
            const float deg = cmd.pieStartDeg + sweep * static_cast<float>(i) / static_cast<float>(steps);
            const float rad = deg * 3.14159265f / 180.0f;
            pieVertices.push_back({{cx + rx * std::sin(rad), cy - ry * std::cos(rad)}, c, {0, 0}});
            if (i > 0) pieIndices.insert(pieIndices.end(), {0, i, i + 1});
        }
        SDL_RenderGeometry(renderer, nullptr, pieVertices.data(), static_cast<int>(pieVertices.size()), pieIndices.data(),
                           static_cast<int>(pieIndices.size()));
    }

    // Switching where the renderer draws drops its clip (a texture target has none, the window's
    // comes back), so the clip is let go first and set again by the next command that has one.
    void Unclip(bool& clipping) {
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
        clipping = false;
    }

    // Into the target's pixels from here, made (or made again at a new size) as it is begun.
    void BeginTarget(const DrawCommand& cmd, bool& clipping) {
        if (inTarget) EndTarget(clipping);
        const int w = std::max(1, static_cast<int>(std::lround(cmd.rect.width)));
        const int h = std::max(1, static_cast<int>(std::lround(cmd.rect.height)));
        TargetEntry& e = targets[cmd.target];
        e.lastUsed = frame;
        if (!e.texture || e.w != w || e.h != h) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
            e.w = w;
            e.h = h;
        }
        if (!e.texture) return;  // no room for it: what it would hold draws on the screen
        Unclip(clipping);
        SDL_SetRenderTarget(renderer, e.texture);
        // The commands keep their screen pixels; the target holds them at its own size.
        SDL_RenderSetScale(renderer, static_cast<float>(w) / static_cast<float>(std::max(1, engine::Screen::width)),
                           static_cast<float>(h) / static_cast<float>(std::max(1, engine::Screen::height)));
        Clear();
        inTarget = true;
    }

    void EndTarget(bool& clipping) {
        if (!inTarget) return;
        Unclip(clipping);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_SetRenderTarget(renderer, frameInto);
        inTarget = false;
    }

    void ShowTarget(const DrawCommand& cmd) {
        auto it = targets.find(cmd.target);
        if (it == targets.end() || !it->second.texture || cmd.color.a <= 0) return;  // never drawn into: nothing to show
        it->second.lastUsed = frame;
        SDL_Texture* texture = it->second.texture;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, cmd.sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(cmd.color.a));
        const SDL_FRect dst = ToSdl(cmd.rect);
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
    }

    void Clear() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    // The frame at the game's drawn size, then (through the render target, when that is smaller
    // than the window) scaled up to the whole window.
    void Draw(const engine::DrawList& list) {
        SDL_Texture* into = TargetFor(engine::Screen::width, engine::Screen::height);
        if (into) SDL_SetRenderTarget(renderer, into);
        frameInto = into;
        DrawCommands(list);
        if (!into) return;
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, into, nullptr, nullptr);
    }

    void DrawCommands(const engine::DrawList& list) {
        shapedBytes = 0;
        shapedTexts = 0;
        cutCount = 0;
        SDL_RenderSetClipRect(renderer, nullptr);
        Clear();
        bool clipping = false;
        for (const DrawCommand& cmd : list.Commands()) {
            if (ClipIsEmpty(cmd)) continue;
            SetClip(cmd, clipping);
            switch (cmd.kind) {
            case DrawCommand::Kind::FillRect:
            case DrawCommand::Kind::FrameRect: {
                if (cmd.color.a <= 0) break;
                SetColor(cmd.color);
                SDL_FRect f = ToSdl(cmd.rect);
                if (cmd.kind == DrawCommand::Kind::FillRect)
                    SDL_RenderFillRectF(renderer, &f);
                else
                    SDL_RenderDrawRectF(renderer, &f);
                break;
            }
            case DrawCommand::Kind::Text:
                DrawText(cmd.rect, NameOf(cmd.text), cmd.fontSize, cmd.color, cmd.align, cmd.textStyle, &cmd);
                break;
            case DrawCommand::Kind::Sprite: DrawSprite(cmd); break;
            case DrawCommand::Kind::Pie: DrawPie(cmd); break;
            case DrawCommand::Kind::BeginTarget: BeginTarget(cmd, clipping); break;
            case DrawCommand::Kind::EndTarget: EndTarget(clipping); break;
            case DrawCommand::Kind::ShowTarget: ShowTarget(cmd); break;
            }
        }
        EndTarget(clipping);
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
        if (engine::Handheld::IsActivityIndicatorShown()) DrawSpinner();
    }

    // The device's busy indicator: eight dots on a ring in the screen's middle, one of them bright
    // and moving round with the frames.
    void DrawSpinner() {
        const int w = engine::Screen::width, h = engine::Screen::height;
        const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
        const float ring = static_cast<float>(std::min(w, h)) * 0.04f, dot = std::max(3.0f, ring * 0.35f);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 150);
        SDL_FRect back{cx - ring * 2, cy - ring * 2, ring * 4, ring * 4};
        SDL_RenderFillRectF(renderer, &back);
        const int lit = static_cast<int>((frame / 4) % 8);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            const Uint8 v = i == lit ? 255 : 120;
            SDL_SetRenderDrawColor(renderer, v, v, v, 255);
            SDL_FRect d{cx + std::cos(a) * ring - dot / 2, cy + std::sin(a) * ring - dot / 2, dot, dot};
            SDL_RenderFillRectF(renderer, &d);
        }
    }

    void EvictTexts() {
        bool tooMany = texts.size() > kTextCacheMaxEntries;
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > kTextCacheFrames || (tooMany && it->second.lastUsed < frame)) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (frame - it->second.lastUsed > kPictureCacheFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = pictures.erase(it);
            } else {
                ++it;
            }
        }
        // A target neither drawn into nor shown this frame is done with: a camera animating its
        // resolution makes a new one every frame.
        for (auto it = targets.begin(); it != targets.end();) {
            if (it->second.lastUsed < frame) {
                SDL_DestroyTexture(it->second.texture);
                it = targets.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlFrontend::SdlFrontend() : impl_(std::make_unique<Impl>()) {}
SdlFrontend::~SdlFrontend() = default;

std::string SdlFrontend::ShapedPart(const std::string& text) {
    if (text.size() <= kMaxShapedBytes) return text;
    // Never inside a character: step back over UTF-8 continuation bytes.
    size_t end = kMaxShapedBytes - 3;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "\xE2\x80\xA6";  // an ellipsis
}

int SdlFrontend::TextsShapedLastFrame() const { return impl_->shapedTexts; }

bool SdlFrontend::IsFullScreen() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

const std::vector<SdlFrontend::CutText>& SdlFrontend::CutTextsLastFrame() const {
    impl_->cutTexts.resize(impl_->cutCount);
    return impl_->cutTexts;
}

std::string SdlFrontend::VideoDriver() const {
    const char* driver = impl_->window ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "";
}

std::optional<std::string> SdlFrontend::DisplayProblem(const std::string& driver, bool headless, const char* requested) {
    if (headless || !IsDisplaylessDriver(driver)) return std::nullopt;
    // SDL_VIDEODRIVER may list several drivers to try in turn.
    std::string list = requested ? requested : "";
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, driver) == 0 && end - start == driver.size()) return std::nullopt;
        start = end + 1;
    }
    return "no display to show the window on (SDL fell back to its \"" + driver +
           "\" video driver, which shows nothing); set DISPLAY or WAYLAND_DISPLAY, or run with --headless";
}

namespace {
// On these systems SDL hands the link to xdg-open in a child process and reports success whether
// or not the program exists; without it nothing opens, so that is said instead.
bool DesktopOpenerPresent() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "xdg-open";
        std::error_code ec;
        if (end > start && std::filesystem::is_regular_file(candidate, ec)) return true;
        start = end + 1;
    }
    return false;
#else
    return true;
#endif
}
} // namespace

bool SdlFrontend::OpenUrl(const std::string& url) { return DesktopOpenerPresent() && SDL_OpenURL(url.c_str()) == 0; }

const std::string& SdlFrontend::FontPath() {
    static const std::string path = FindFont();
    return path;
}

bool SdlFrontend::Open(int width, int height, bool hidden) {
    Close();
    Impl& m = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m.error = std::string("SDL could not start its video: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    m.window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                                std::max(1, height), flags);
    if (!m.window) {
        m.error = std::string("SDL could not open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Without a display the window's pixels need no GPU copy; asking for one only loads GL drivers.
    if (IsHeadlessDriver()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Hidden and display-less windows draw in software, which also keeps screenshots reproducible.
    if (!hidden && !IsHeadlessDriver())
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        m.error = std::string("SDL could not create a renderer: ") + SDL_GetError();
        m.Shutdown();
        return false;
    }
    // The renderer stands for the device's graphics chip (the low-end check reads its name).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m.renderer, &info) == 0 && info.name) engine::Device::graphicsDeviceName = info.name;
    m.UpdateScreenSize();
    m.lastPumpTicks = SDL_GetTicks64();
    m.error.clear();
    // The window plays a phone: its motion sensors are the shake key (see PumpEvents).
    engine::Device::supportsAccelerometer = engine::Device::supportsGyroscope = true;
    // Copied texts (a shared link, a code) go to the desktop's clipboard while the window is open.
    engine::Clipboard::Connect([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                               [] {
                                   char* text = SDL_GetClipboardText();
                                   std::string copy = text ? text : "";
                                   SDL_free(text);
                                   return copy;
                               });
    return true;
}

void SdlFrontend::Close() { impl_->Shutdown(); }
bool SdlFrontend::IsOpen() const { return impl_->window != nullptr; }
const std::string& SdlFrontend::LastError() const { return impl_->error; }

void SdlFrontend::PumpEvents() {
    Impl& m = *impl_;
    engine::Input::BeginFrame();
    if (!m.window) return;
    auto& request = engine::Screen::resolutionRequest;
    if (request.pending) {
        request.pending = false;
        const bool wasFull = IsFullScreen();
        int w = request.width, h = request.height;
        if (request.fullScreen) {
            // A size asked in full screen (the screen turned) is the window's for when it leaves.
            if (w > 0 && h > 0) {
                m.windowedW = w;
                m.windowedH = h;
            } else if (!wasFull) {
                SDL_GetWindowSize(m.window, &m.windowedW, &m.windowedH);
            }
        } else if (wasFull && (w <= 0 || h <= 0)) {
            // Leaving full screen gives the window its size back: not every window manager does.
            w = m.windowedW;
            h = m.windowedH;
        }
        SDL_SetWindowFullscreen(m.window, request.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (w > 0 && h > 0) SDL_SetWindowSize(m.window, w, h);
        m.UpdateScreenSize();
    }
    // The desktop's keyboard types into the on-screen keyboard while the game shows one.
    if (engine::TouchScreenKeyboard::visible() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (engine::TouchScreenKeyboard::visible()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) m.Handle(e);

    uint64_t now = SDL_GetTicks64();
    float dt = static_cast<float>(now - m.lastPumpTicks) / 1000.0f;
    m.lastPumpTicks = now;
    engine::Vector3 reading = kRestAcceleration;
    // An S typed into a code is a letter, not a shake of the device.
    if (engine::Input::GetKey(kShakeKey) && !engine::Input::KeysTypeText()) {
        bool left = (m.shakeFrame++ / kShakeFlipFrames) % 2 == 1;
        reading.x = left ? -kShakeG : kShakeG;
    } else {
        m.shakeFrame = 0;
    }
    engine::Input::SetAcceleration(reading, dt);
    // The simulated phone's gyroscope reports gravity the same way the accelerometer feels it.
    engine::Input::SetGyroscope(reading.Normalized());
}

void SdlFrontend::Render(const engine::DrawList& list) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    ++m.frame;
    m.Draw(list);
    SDL_RenderPresent(m.renderer);
    m.last = list;
    m.EvictTexts();
}

bool SdlFrontend::WriteScreenshot(const std::string& path) {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    // The back buffer is undefined after a present on some renderers, so the last frame is drawn
    // again (without presenting) and read back.
    m.Draw(m.last);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        m.error = std::string("SDL could not read the frame: ") + SDL_GetError();
        return false;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no transparency
    if (!PngWriter::Write(path, w, h, pixels.data())) {
        m.error = "could not write " + path + ": " + PngWriter::CheckWritable(path).value_or("the image did not encode");
        return false;
    }
    return true;
}

engine::Vector2 SdlFrontend::MeasureText(const std::string& text, float fontSize) {
    return MeasureText(text, fontSize, engine::kTextPlain);
}

engine::Vector2 SdlFrontend::MeasureText(const std::string& text, float fontSize, uint8_t style) {
    TTF_Font* font = fontSize > 0 ? impl_->Font(fontSize, style) : nullptr;
    if (!font) return engine::NullRenderer().MeasureText(text, fontSize);
    if (text.size() > kMaxShapedBytes) return MeasureText(ShapedPart(text), fontSize, style);
    int width = 0, lines = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) width = std::max(width, w);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace frontend
