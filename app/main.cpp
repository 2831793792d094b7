// Tunnelwight: the game program. Opens the window (or runs headless) and drives the frame loop.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameModule.h"
#include "core/GameScenes.h"
#include "DevelopmentBuild.h"
#include "core/RandomSources.h"
#if TW_DEVELOPMENT_BUILD
#include "debug/DebugCommands.h"
#endif
#include "debug/HeadlessPlayer.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/FramePacer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "frontend/PngWriter.h"
#include "frontend/SdlAudio.h"
#include "frontend/SdlFrontend.h"
#include "platform/Browser.h"
#include "platform/LocalServices.h"
#include "platform/Service.h"
#include "save/SaveSystem.h"
#include "state/GameDataItems.h"

namespace {

// The exit status of a run whose last save failed (bad options give 2, no window or a folder in
// use 1).
constexpr int kExitSaveFailed = 3;

struct Options {
    bool headless = false;
    bool realtime = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string dataDir;
    std::string backendUrl;  // empty: the stored setting, else the embedded backend
    std::string screenshot;
    std::optional<uint64_t> seed;
    // Where a simulated run's clock starts (default: now). Day and night follow it, so a run that
    // must print the same log twice fixes it along with the seed.
    std::optional<engine::DateTime> startTime;
#if TW_DEVELOPMENT_BUILD
    // Debug commands to run once the main scene is up, such as "gear LEVEL".
    std::vector<std::pair<std::string, DebugCommands::Args>> debugCommands;
#endif
};

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: tunnelwight [options]\n"
                 "  --headless          run the game loop without a window\n"
                 "  --seconds S         stop after S game seconds (headless: simulated at 60 frames per second)\n"
                 "  --frames N          stop after N frames\n"
                 "  --realtime          headless: follow the wall clock instead of simulating\n"
                 "  --data-dir DIR      where saves, settings and logs go (default: $XDG_DATA_HOME/tunnelwight)\n"
                 "  --backend URL       play against the backend server at URL (default: the setting BackendUrl,\n"
                 "                      else the backend embedded in the game)\n"
                 "  --screenshot FILE   write the last frame as PNG\n"
                 "  --seed N            seed every random generator with N\n"
                 "  --start-time T      headless: start the simulated clock at T (UTC, as 2026-01-01T12:00:00Z)\n"
                 "                      instead of now; with --seed, a simulated run is then the same each time\n"
#if TW_DEVELOPMENT_BUILD
                 "  --gear LEVEL        start with the first idle-income gear item at LEVEL (turns the idle hit on)\n"
                 "  --chest KIND        put a chest of KIND (iron, tutorial...) into a slot and start its unlock\n"
                 "  --open-chests K,K   roll and grant chests of these kinds in turn, logging what each gave\n"
                 "  --award-chests K,K  give chests of these kinds as a reward does: each opens into its scene\n"
                 "                      (headless, the program taps through the scenes)\n"
                 "  --craft BLOCK N     start the furnace on N blocks of BLOCK (Pumpkin...), its ingredients given\n"
                 "  --artifact LEVEL    hand over a new artifact of power LEVEL (repeat for more)\n"
                 "  --pearls N          award N ender pearls\n"
                 "  --event KIND        run the special event KIND (Winter, Halloween...) from 25 hours ago to 25 hours ahead\n"
                 "  --test-menu         turn the developer's test menu on (a right click brings it up)\n"
                 "  --log-panel         show the developer's log and artifact test panel\n"
#endif
                 "  --help              show this text\n");
}

#if TW_DEVELOPMENT_BUILD
// Options that run a debug command once the main scene is up (only in builds with the developer
// tools: a release build refuses them as unknown); a comma in the value separates the command's
// arguments.
constexpr std::pair<std::string_view, const char*> kCommandOptions[] = {
    {"--gear", "gear"}, {"--chest", "chest"}, {"--open-chests", "openchests"}, {"--award-chests", "awardchests"},
    {"--artifact", "artifact"}, {"--pearls", "pearls"}, {"--event", "event"}};

DebugCommands::Args SplitArgs(std::string_view value) {
    DebugCommands::Args args;
    for (size_t start = 0;;) {
        const size_t comma = value.find(',', start);
        args.emplace_back(value.substr(start, comma - start));
        if (comma == std::string_view::npos) return args;
        start = comma + 1;
    }
}
#endif

bool ParseNumber(std::string_view text, double& out) {
    char* end = nullptr;
    std::string s(text);
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= 0 && out < 1e9;
}

std::optional<engine::DateTime> ParseUtcTime(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    const std::string s(text);
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &sec, &used) != 6 ||
        used != static_cast<int>(s.size()))
        return std::nullopt;
    try {
        return engine::DateTime(y, mo, d, h, mi, sec, 0, engine::DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        return std::nullopt;  // a day or an hour that does not exist
    }
}

// Returns an error message, or nothing when the options are good.
std::optional<std::string> Parse(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string_view(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--seconds") {
            auto v = value("--seconds");
            double s = 0;
            if (!v || !ParseNumber(*v, s)) return "--seconds needs a number of seconds (0 or more)";
            o.seconds = s;
        } else if (a == "--frames") {
            auto v = value("--frames");
            double n = 0;
            if (!v || !ParseNumber(*v, n) || n != static_cast<long>(n)) return "--frames needs a whole number";
            o.frames = static_cast<long>(n);
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v || v->empty()) return "--data-dir needs a folder";
            o.dataDir = std::string(*v);
        } else if (a == "--backend") {
            auto v = value("--backend");
            if (!v || (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0))
                return "--backend needs a server address such as http://127.0.0.1:8765";
            o.backendUrl = std::string(*v);
#if TW_DEVELOPMENT_BUILD
        } else if (auto command = std::find_if(std::begin(kCommandOptions), std::end(kCommandOptions),
                                               [a](const auto& c) { return c.first == a; });
                   command != std::end(kCommandOptions)) {
            DebugCommands::Args args;
            if (auto v = value(command->second)) args = SplitArgs(*v);
            if (auto error = DebugCommands::Validate(command->second, args)) return "--" + *error;
            o.debugCommands.emplace_back(command->second, std::move(args));
        } else if (a == "--test-menu") {
            o.debugCommands.emplace_back("testmenu", DebugCommands::Args{});
        } else if (a == "--log-panel") {
            o.debugCommands.emplace_back("logpanel", DebugCommands::Args{});
        } else if (a == "--craft") {
            DebugCommands::Args args;
            for (int k = 0; k < 2; ++k)
                if (auto v = value("--craft")) args.emplace_back(*v);
            if (auto error = DebugCommands::Validate("craft", args)) return "--" + *error;
            o.debugCommands.emplace_back("craft", std::move(args));
#endif
        } else if (a == "--seed") {
            auto v = value("--seed");
            uint64_t n = 0;
            auto [end, ec] = v ? std::from_chars(v->data(), v->data() + v->size(), n) : std::from_chars_result{};
            if (!v || v->empty() || ec != std::errc() || end != v->data() + v->size())
                return "--seed needs a whole number from 0 to 18446744073709551615";
            o.seed = n;
        } else if (a == "--start-time") {
            auto v = value("--start-time");
            if (v) o.startTime = ParseUtcTime(*v);
            if (!o.startTime) return "--start-time needs a UTC time such as 2026-01-01T12:00:00Z";
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v || v->empty()) return "--screenshot needs a file name";
            o.screenshot = std::string(*v);
        } else {
            return "unknown option: " + std::string(a);
        }
    }
    return std::nullopt;
}

bool Done(const Options& o, long frames, double startSeconds) {
    if (engine::Application::QuitRequested()) return true;
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && engine::Time::timeAsDouble - startSeconds >= *o.seconds - 1e-9) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
#if TW_DEVELOPMENT_BUILD
    GameModules::RegisterDebugCommands();
#endif
    Options o;
    bool help = false;
    if (auto err = Parse(argc, argv, o, help)) {
        std::fprintf(stderr, "tunnelwight: %s\n", err->c_str());
        Usage(stderr);
        return 2;
    }
    if (help) {
        Usage(stdout);
        return 0;
    }
    if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
    // Checked now, not after a long run.
    if (!o.screenshot.empty())
        if (auto why = frontend::PngWriter::CheckWritable(o.screenshot)) {
            std::fprintf(stderr, "tunnelwight: cannot write the screenshot to %s: %s\n", o.screenshot.c_str(), why->c_str());
            return 2;
        }
    // A second game on the same folder would race this one's saves: it stops here instead.
    std::string lockError;
    const auto folderLock = engine::DataFolderLock::Acquire(engine::Application::PersistentDataPath(), &lockError);
    if (!folderLock) {
        std::fprintf(stderr, "tunnelwight: %s\n", lockError.c_str());
        return 1;
    }
    // Ctrl-C and SIGTERM quit as closing the window does, so settings and saves are kept.
    engine::Application::HandleQuitSignals();
    engine::Debug::OpenLogFile(engine::Application::PersistentDataPath());
    const auto data = engine::Application::FindDataPath(engine::Application::ProgramDirectory(), std::getenv("TW_DATA_DIR"));
    engine::Application::SetDataPath(data.path);
    if (!data.found) engine::Debug::LogError(data.note);
    else if (!data.note.empty()) engine::Debug::Log(data.note);

    bool simulated = o.headless && !o.realtime;
    if (o.startTime && !simulated) {
        std::fprintf(stderr, "tunnelwight: --start-time needs a simulated run (--headless without --realtime)\n");
        return 2;
    }
    if (simulated) engine::Clock::UseManual(o.startTime.value_or(engine::DateTime::UtcNow()));

    frontend::SdlFrontend window;
    // Headless runs that want a screenshot still draw, into a hidden window.
    bool wantWindow = !o.headless || !o.screenshot.empty();
    if (wantWindow) {
        if (!window.Open(frontend::SdlFrontend::kDefaultWidth, frontend::SdlFrontend::kDefaultHeight, o.headless)) {
            std::fprintf(stderr, "tunnelwight: cannot open the window: %s\n", window.LastError().c_str());
            return 1;
        }
        if (auto problem = frontend::SdlFrontend::DisplayProblem(window.VideoDriver(), o.headless, std::getenv("SDL_VIDEODRIVER"))) {
            std::fprintf(stderr, "tunnelwight: %s\n", problem->c_str());
            return 1;
        }
        engine::Graphics::SetRenderer(&window);
    }

    // Every "Audio/..." path resolves to a generated placeholder sound from the start.
    engine::AudioClip::RegisterPlaceholderLoader();
    frontend::SdlAudioOutput audio;
    if (!o.headless && !audio.Open())
        engine::Debug::LogWarning("No sound device (" + audio.LastError() + "); the game plays on silently");

    platform::InstallLocalServices(engine::Application::PersistentDataPath(), o.backendUrl);
    // Links leave the game only where a player sits at the window.
    if (!o.headless) platform::Service<platform::Browser>::Install(platform::SystemBrowser(&frontend::SdlFrontend::OpenUrl));

    if (o.seed) RandomSources::Seed(*o.seed);
    else RandomSources::Reset();
    engine::Debug::Log("Random seed " + std::to_string(RandomSources::RunSeed()));
    engine::Engine::Init();
    GameScenes::Boot();
    // Nobody taps a headless run: its player taps through what would otherwise wait for ever.
    if (o.headless) HeadlessPlayer::Install();
#if TW_DEVELOPMENT_BUILD
    for (const auto& [name, args] : o.debugCommands) DebugCommands::RunInMainScene(name, args);
#endif

    const double frameSeconds = 1.0 / 60.0;
    engine::FramePacer pacer;
    long frames = 0;
    double start = engine::Time::timeAsDouble;
    while (!Done(o, frames, start)) {
        if (window.IsOpen()) {
            window.PumpEvents();
        } else {
            engine::Input::BeginFrame();
        }
        if (simulated) {
            engine::Engine::StepFrame(frameSeconds);
        } else {
            engine::Engine::Step();
            // The game's frame rate: 60, or 30 with the battery saver.
            std::this_thread::sleep_for(pacer.WaitAfterFrame(std::chrono::steady_clock::now().time_since_epoch(),
                                                             engine::Application::targetFrameRate));
        }
        ++frames;
    }

    if (int signal = engine::Application::QuitSignal())
        engine::Debug::Log(std::string("Quitting on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                           "; a second one ends the program at once");
    // A phone sends an app to the background before it closes it: leaving goes through the
    // pause, so its saves (the local file and the cloud copy) run here too.
    engine::Application::NotifyPause(true);
    int rc = 0;
    if (!o.screenshot.empty()) {
        if (window.WriteScreenshot(o.screenshot)) {
            engine::Debug::Log("Screenshot written to " + o.screenshot);
        } else {
            std::fprintf(stderr, "tunnelwight: %s\n", window.LastError().c_str());
            rc = 1;
        }
    }
    engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames, " +
                       std::to_string(engine::Time::timeAsDouble) + " game seconds in scene " +
                       engine::SceneManager::GetActiveScene().name);
    audio.Close();
    engine::Engine::Shutdown();
    // Every write has run now: when the last one failed, the progress since the last good save
    // is lost, and whoever started the program hears so.
    if (const std::string failure = SaveSystem::LastWriteFailure(); !failure.empty()) {
        std::fprintf(stderr, "tunnelwight: the game could not be saved when it quit: %s\n", failure.c_str());
        if (rc == 0) rc = kExitSaveFailed;
    }
    // The store's rows hold prices that follow the store discount; they must let go of it now,
    // not while the program's statics are destroyed in an order no file decides.
    GameData::GearStoreItemList.clear();
    engine::Graphics::SetRenderer(nullptr);
    window.Close();
    return rc;
}
