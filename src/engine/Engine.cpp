#include "engine/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/BackKey.h"
#include "engine/AudioMixer.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/OrderedWorker.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/World.h"

namespace engine {
namespace {
struct System {
    int id;
    FrameStage stage;
    std::function<void()> step;
};
struct LoopState {
    double lastFrame = 0;
    bool initialised = false;
    std::vector<System> systems;
    int nextId = 1;
};
LoopState& L() {
    static LoopState l;
    return l;
}
void RunSystems(FrameStage stage) {
    auto& l = L();
    for (size_t i = 0; i < l.systems.size(); ++i)
        if (l.systems[i].stage == stage) {
            auto step = l.systems[i].step;
            step();
        }
}
} // namespace

void Engine::Init() {
    L().lastFrame = Clock::RealSecondsSinceStart();
    L().initialised = true;
}

void Engine::Step() {
    auto& l = L();
    if (!l.initialised) Init();
    double now = Clock::RealSecondsSinceStart();
    double unscaled = std::max(0.0, now - l.lastFrame);
    l.lastFrame = now;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(unscaled);
    Time::deltaTime = static_cast<float>(unscaled * Time::timeScale);
    Time::timeAsDouble += static_cast<double>(Time::deltaTime);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTimeAsDouble = now;
    Time::unscaledTime = static_cast<float>(now);

    // On the simulated clock a frame takes no time, so a worker would finish after a number of
    // frames that changes from run to run: there, every worker started in the last frame is
    // waited for, and its result lands in this one; the ordered worker's results land in their
    // own fixed frame.
    const bool manual = Clock::IsManual();
    if (manual) WorkerThreads::JoinThreads();
    else WorkerThreads::ReapFinished();
    OrderedWorker::HandOverDue(manual);
    MainThreadQueue::Drain();
    SceneManager::Step();
    World::RunStarts();
    RunSystems(FrameStage::PreUpdate);
    World::RunUpdates();
    RoutineScheduler::RunFramePass();
    World::RunLateUpdates();
    RunSystems(FrameStage::LateUpdate);
    Graphics::RenderFrame();
    RoutineScheduler::RunEndOfFramePass();
    World::ProcessDestroyQueue();
}

void Engine::StepFrame(double seconds) {
    Clock::Advance(seconds);
    Step();
}

void Engine::RunFrames(int frames, double secondsPerFrame) {
    for (int i = 0; i < frames; ++i) StepFrame(secondsPerFrame);
}

int Engine::AddSystem(FrameStage stage, std::function<void()> step) {
    int id = L().nextId++;
    L().systems.push_back({id, stage, std::move(step)});
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& s = L().systems;
    s.erase(std::remove_if(s.begin(), s.end(), [id](const System& x) { return x.id == id; }), s.end());
}

void Engine::Shutdown() {
    World::BroadcastQuit();
    // Settings changed during the run are kept even when nothing saved them explicitly.
    PlayerPrefs::Save();
    MainThreadQueue::SetAccepting(false);
    WorkerThreads::JoinAll();
    RoutineScheduler::Reset();
    World::Reset();
    RoutineScheduler::Reset();
}

void Engine::ResetForTests() {
    WorkerThreads::JoinAll();
    RoutineScheduler::Reset();
    World::Reset();
    // Destruction callbacks may have tried to start routines; drop whatever they left.
    RoutineScheduler::Reset();
    SceneManager::ResetForTests();
    MainThreadQueue::ResetForTests();
    Graphics::RemoveAllLayers();
    Graphics::SetRenderer(nullptr);
    Resources::ResetForTests();
    Time::ResetForTests();
    Application::ClearQuitRequest();
    Input::ResetForTests();
    BackKey::ResetForTests();
    TouchScreenKeyboard::ResetForTests();
    AudioMixer::ResetForTests();
    PlayerPrefs::ResetForTests();
    Device::ResetForTests();
    L().systems.clear();
    Clock::UseManual();
    Init();
}

} // namespace engine
