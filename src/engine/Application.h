#pragma once
// Application-level facts and notifications: pause and focus from the window or the OS, the quit
// request, the target frame rate, the screen size, and where the program keeps its files.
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
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    static int width;
    static int height;
    static float dpi;
    static bool sleepTimeoutNever;  // the "keep the screen awake" request
    static ScreenOrientation orientation;  // the device's orientation (the window: from its shape)
    static void SetSize(int w, int h) { width = w; height = h; }

    // A window size the game asks for; the front end applies it at its next event pump.
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool pending = false;
    };
    static ResolutionRequest resolutionRequest;
    static void SetResolution(int w, int h, bool fullScreen) { resolutionRequest = {w, h, fullScreen, true}; }
};

} // namespace engine
