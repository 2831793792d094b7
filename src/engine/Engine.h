#pragma once
// The frame loop. One frame:
//   time update → finished workers joined (on the manual clock: every worker, so a simulated run
//   is the same each time) and the ordered worker's due results taken up → main-thread queue
//   drained → background scene loads →
//   Start → pre-update systems → Update → routines → LateUpdate → late systems → draw →
//   end-of-frame routines → end-of-frame destroys.
#include <functional>

namespace engine {

enum class FrameStage { PreUpdate, LateUpdate };

class Engine {
public:
    // Notes the clock as the start of the first frame.
    static void Init();
    // One frame, timed by the clock (system or manual).
    static void Step();
    // Manual clock: advance it by seconds, then one frame.
    static void StepFrame(double seconds);
    static void RunFrames(int frames, double secondsPerFrame);

    // Engine services with per-frame work (tweens, the UI event system) hook in here.
    static int AddSystem(FrameStage stage, std::function<void()> step);
    static void RemoveSystem(int id);

    // Quit notifications, worker threads joined, every object destroyed.
    static void Shutdown();
    // Everything back to a fresh start, the manual clock in use: for tests.
    static void ResetForTests();
};

} // namespace engine
