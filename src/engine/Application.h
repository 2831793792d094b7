#pragma once
// Application-level facts and notifications: pause and focus from the window or the OS, the quit
// request, the target frame rate, the screen size, and where the program keeps its files.
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // Called by the front end (window minimised/restored, focus lost/gained) or by tests. The
    // notifications reach every live component (OnApplicationPause / OnApplicationFocus) at once.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    // Asks the frame loop to end after the current frame; components get OnApplicationQuit
    // when the loop shuts down.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    // The player closing the window: quits unless the close guard says no, in which case the
    // guard has taken the close over (it asks the player, say) and quits later itself, or not.
    static void RequestClose();
    // One guard; an empty one lets every close through. Main thread.
    static void SetCloseGuard(std::function<bool()> guard);
    // From now on SIGINT (Ctrl-C) and SIGTERM ask for a quit like closing the window does, so a
    // headless run ends with its quit notifications and saves; a second one ends it at once.
    static void HandleQuitSignals();
    // The signal that asked for the quit, 0 when none did.
    static int QuitSignal();

    // The device "home" action (the back key on a root screen sends the app to the background).
    static void MoveToBackground();
    static int BackgroundRequests();

    static int targetFrameRate;   // -1: as fast as the platform allows
    static std::string version;   // version name of the build, e.g. "0.1.0"
    static int versionCode;       // build number

    // The folder for saves, settings and logs ($XDG_DATA_HOME/tunnelwight by default).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // The folder of the game's text data (data/ of the source tree by default, $TW_DATA_DIR overrides).
    static const std::string& DataPath();
    static void SetDataPath(const std::string& path);

    // Where a program in programDir finds the game's text data: $TW_DATA_DIR (envValue) when set,
    // else data/ beside the program, else the installed folder (installedRelative to the
    // program's folder, share/tunnelwight beside bin/), else the source tree it was built from.
    // A folder counts when it holds blocks.json. `note` is one line to log when the data comes
    // from anywhere but the installed folder or the source tree; `found` is false when no folder
    // counts (the source tree's path is given then).
    struct DataLocation {
        std::string path;
        std::string note;
        bool found = true;
    };
    static DataLocation FindDataPath(const std::string& programDir, const char* envValue);
    static DataLocation FindDataPath(const std::string& programDir, const char* envValue, const std::string& builtIn,
                                     const std::string& installedRelative);
    // The running program's folder ("" when the system does not say).
    static std::string ProgramDirectory();
};

// The graphics quality level in use (an index of the quality table).
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int index);
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    // The size the game draws at, in pixels: the window's (the device's) size times the render
    // scale, so everything laid out in screen pixels follows a lower resolution level.
    static int width;
    static int height;
    static float dpi;
    static bool sleepTimeoutNever;  // the "keep the screen awake" request
    static ScreenOrientation orientation;  // the device's orientation (the window: from its shape)
    // The window's (the device's) own size; width and height follow it at the render scale.
    static void SetSize(int w, int h);
    // The window's size (the drawn size where no window has said its size).
    static int WindowWidth() { return windowWidth_ > 0 ? windowWidth_ : width; }
    static int WindowHeight() { return windowHeight_ > 0 ? windowHeight_ : height; }
    // The share of the window's pixels the game draws at (1 = all of them): the window draws into
    // a render target that much smaller and scales it up.
    static float RenderScale() { return renderScale_; }
    static void SetRenderScale(float scale);
    // A side drawn at a scale: the product cut to a whole number, as a phone's display mode is set
    // (a 1079-pixel side at a quarter draws 269), never below one pixel.
    static int ScaledSide(int side, float scale);

    // A window size the game asks for; the front end applies it at its next event pump.
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool pending = false;
    };
    static ResolutionRequest resolutionRequest;
    // Whether the game asked for the full screen (the window applies it with the next request).
    static bool fullScreen;
    static void SetResolution(int w, int h, bool fullScreenMode) {
        resolutionRequest = {w, h, fullScreenMode, true};
        fullScreen = fullScreenMode;
    }

private:
    static int windowWidth_, windowHeight_;
    static float renderScale_;
};

} // namespace engine
