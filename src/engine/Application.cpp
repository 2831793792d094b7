/*
 * Keeps the process-wide state behind Application, Screen and QualitySettings in plain static
 * variables, so one set serves the whole program. Window events and signals end up as flags here:
 * pause and focus changes are passed on to World at once, while a quit is only recorded until
 * something asks QuitRequested. Screen sizes flow from the window's size through the render scale
 * into width and height. The data and save folders are worked out on first use unless a setter has
 * named them before.
 */
#include "engine/Application.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/World.h"

#ifndef TW_DATA_DIR
// The macro is the built-in fallback folder; the environment variable of the same name is read at
// run time and wins over it.
#define TW_DATA_DIR "data"
#endif
#ifndef TW_INSTALLED_DATA
#define TW_INSTALLED_DATA "../share/tunnelwight"
#endif
#ifndef TW_VERSION_NAME
#define TW_VERSION_NAME "0.0.0"
#endif

namespace engine {
namespace {
bool g_paused = false;
bool g_focused = true;
// Set from signal handlers too, so lock-free atomics only.
std::atomic<bool> g_quit{false};
std::atomic<int> g_quitSignal{0};
std::atomic<int> g_quitSignals{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) {
    // The first asks for a normal quit (notifications, settings saved); a second one means the
    // quit is not wanted to wait: the default action ends the program at once.
    if (g_quitSignals.fetch_add(1) > 0) {
        // The default action has to be back before the raise, or the raised signal would come into
        // this handler again.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    // Stored before the quit flag, so whoever sees the flag set by a signal also finds that
    // signal's number.
    g_quitSignal = signal;
    g_quit = true;
}
int g_background = 0;
std::string g_persistentPath;
std::string g_dataPath;

std::string DefaultPersistentPath() {
    std::string base;
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // /home/u/.local/share/tunnelwight; with neither variable it is a folder under the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/tunnelwight";
}
} // namespace

int Application::targetFrameRate = -1;

namespace {
int qualityLevel = 2;  // the highest of the three levels, as a new install starts
} // namespace

int QualitySettings::GetQualityLevel() { return qualityLevel; }
void QualitySettings::SetQualityLevel(int index) { qualityLevel = index; }
std::string Application::version = TW_VERSION_NAME;
int Application::versionCode = 1;

int Screen::width = 540;
int Screen::height = 960;
float Screen::dpi = 160.0f;
bool Screen::sleepTimeoutNever = false;
ScreenOrientation Screen::orientation = ScreenOrientation::Portrait;
Screen::ResolutionRequest Screen::resolutionRequest;
bool Screen::fullScreen = false;
int Screen::windowWidth_ = 0;
int Screen::windowHeight_ = 0;
float Screen::renderScale_ = 1.0f;

int Screen::ScaledSide(int side, float scale) {
    // The lower bound matters for tiny sides: 3 pixels at 0.25 is 0.75, which is cut to 0 and
    // raised to 1.
    return std::max(1, legacy::TruncToInt32(static_cast<float>(side) * scale));
}

void Screen::SetSize(int w, int h) {
    windowWidth_ = w;
    windowHeight_ = h;
    // At scale 1 the size passes through as it is, without the trip through float or the one-pixel
    // minimum.
    width = renderScale_ == 1.0f ? w : ScaledSide(w, renderScale_);
    height = renderScale_ == 1.0f ? h : ScaledSide(h, renderScale_);
}

void Screen::SetRenderScale(float scale) {
    // Anything outside (0, 1], NaN included, falls back to full size.
    renderScale_ = scale > 0 && scale <= 1 ? scale : 1.0f;
    // Starts from the window's size, not the drawn one, so changes of scale do not pile up: 1080
    // at 0.5 draws 540, and then at 0.25 draws 270, not 135.
    SetSize(WindowWidth(), WindowHeight());
}

void Application::NotifyPause(bool paused) {
    // Repeated reports of the same state stop here, so components hear of changes only. The flag
    // is set before the broadcast, so a component asking IsPaused in its handler gets the new
    // state.
    if (g_paused == paused) return;
    g_paused = paused;
    Debug::Log(paused ? "Application paused" : "Application resumed");
    World::BroadcastPause(paused);
}

void Application::NotifyFocus(bool focused) {
    if (g_focused == focused) return;
    g_focused = focused;
    World::BroadcastFocus(focused);
}

bool Application::IsPaused() { return g_paused; }
bool Application::IsFocused() { return g_focused; }
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }

namespace {
std::function<bool()>& CloseGuard() {
    static std::function<bool()> guard;
    return guard;
}
} // namespace

void Application::RequestClose() {
    if (auto& guard = CloseGuard(); guard && !guard()) return;
    // Quit itself does not ask the guard, so a guard that answered false can call it later to end
    // the program.
    Quit();
}

void Application::SetCloseGuard(std::function<bool()> guard) { CloseGuard() = std::move(guard); }

void Application::HandleQuitSignals() {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, OnQuitSignal);
}

int Application::QuitSignal() { return g_quitSignal; }

// Puts pause, focus and the background count back too, without telling any component. With the
// signal count at 0, the next signal is again a first one that asks for a normal quit. The close
// guard stays.
void Application::ClearQuitRequest() {
    g_quit = false;
    g_quitSignal = 0;
    g_quitSignals = 0;
    g_paused = false;
    g_focused = true;
    g_background = 0;
}

void Application::MoveToBackground() {
    ++g_background;
    Debug::Log("Application moved to the background");
}
int Application::BackgroundRequests() { return g_background; }

const std::string& Application::PersistentDataPath() {
    // The first read may therefore create the folder on disk.
    if (g_persistentPath.empty()) SetPersistentDataPath(DefaultPersistentPath());
    return g_persistentPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    g_persistentPath = path;
    std::error_code ec;
    // A folder that already exists is no error. When creation fails the path is kept all the same,
    // and only the log tells of it.
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::LogError("Cannot create the data folder " + path + ": " + ec.message());
}

const std::string& Application::DataPath() {
    if (g_dataPath.empty()) {
        const char* env = std::getenv("TW_DATA_DIR");
        g_dataPath = (env && *env) ? env : TW_DATA_DIR;
    }
    return g_dataPath;
}

void Application::SetDataPath(const std::string& path) { g_dataPath = path; }

Application::DataLocation Application::FindDataPath(const std::string& programDir, const char* envValue) {
    return FindDataPath(programDir, envValue, TW_DATA_DIR, TW_INSTALLED_DATA);
}

Application::DataLocation Application::FindDataPath(const std::string& programDir, const char* envValue,
                                                    const std::string& builtIn, const std::string& installedRelative) {
    namespace fs = std::filesystem;
    // The player's explicit choice is taken without looking for blocks.json in it, and is reported
    // as found.
    if (envValue && *envValue) return {envValue, std::string("Game data from TW_DATA_DIR: ") + envValue};
    // The error code overload turns a folder that cannot be examined into a plain "no" instead of
    // an exception.
    auto holdsData = [](const fs::path& dir) {
        std::error_code ec;
        return fs::is_regular_file(dir / "blocks.json", ec);
    };
    // Works on the text alone: /opt/tw/bin/../share/tunnelwight becomes /opt/tw/share/tunnelwight
    // without touching the disk.
    auto clean = [](const fs::path& p) { return p.lexically_normal().string(); };
    if (!programDir.empty()) {
        const fs::path beside = fs::path(programDir) / "data";
        if (holdsData(beside)) return {clean(beside), "Game data beside the program: " + clean(beside)};
        const fs::path installed = fs::path(programDir) / installedRelative;
        if (holdsData(installed)) return {clean(installed), ""};
    }
    if (holdsData(builtIn)) return {builtIn, ""};
    std::string looked = programDir.empty() ? "" : clean(fs::path(programDir) / "data") + ", " +
                                                       clean(fs::path(programDir) / installedRelative) + ", ";
    return {builtIn, "No game data found (looked in " + looked + builtIn + "); blocks and texts will be missing", false};
}

// Reads Linux's link to the running executable. An empty result makes FindDataPath skip the two
// folders that depend on the program's place.
std::string Application::ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

} // namespace engine
