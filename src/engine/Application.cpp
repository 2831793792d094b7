#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/World.h"

#ifndef TW_DATA_DIR
#define TW_DATA_DIR "data"
#endif
#ifndef TW_VERSION_NAME
#define TW_VERSION_NAME "0.0.0"
#endif

namespace engine {
namespace {
bool g_paused = false;
bool g_focused = true;
bool g_quit = false;
int g_background = 0;
std::string g_persistentPath;
std::string g_dataPath;

std::string DefaultPersistentPath() {
    std::string base;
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
std::string Application::version = TW_VERSION_NAME;
int Application::versionCode = 1;

int Screen::width = 540;
int Screen::height = 960;
float Screen::dpi = 160.0f;
bool Screen::sleepTimeoutNever = false;
ScreenOrientation Screen::orientation = ScreenOrientation::Portrait;
Screen::ResolutionRequest Screen::resolutionRequest;

void Application::NotifyPause(bool paused) {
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
void Application::ClearQuitRequest() {
    g_quit = false;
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
    if (g_persistentPath.empty()) SetPersistentDataPath(DefaultPersistentPath());
    return g_persistentPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    g_persistentPath = path;
    std::error_code ec;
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

} // namespace engine
