#pragma once
// One worker that runs its jobs one at a time, in the order they were given: for writes whose
// order on disk matters (the save files, where a later load trusts the newest). A job runs on the
// worker and returns what the main thread then does with its result. The frame loop hands that
// to the main-thread queue: on the system clock in the first frame after the job finished; on the
// manual clock exactly kFramesOnManualClock frames after the job was given, waiting for it there
// if it still runs, so a simulated run is the same every time without each frame waiting for the
// disk. WorkerThreads::JoinAll waits for every job and hands every result over at once.
// Jobs are given on the main thread; they never read the live game, only what they were given.
#include <cstddef>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class OrderedWorker {
public:
    using Job = std::function<std::function<void()>()>;
    // Half a minute of frames at sixty a second: a simulated run that saves every half minute or
    // so seldom waits for a write at all.
    static constexpr int32_t kFramesOnManualClock = 1800;

    // When the job throws, `onFailure` gets the error on the main thread in place of its result.
    static void Run(Job job, std::function<void(const std::string& error)> onFailure = {});
    // The frame loop's call: results due in this frame (manual clock) or finished (system clock).
    static void HandOverDue(bool manualClock);
    // Waits for every job given so far and hands all their results over.
    static void Finish();
    // Waits until every job given before that frame (by default: every job given so far) has run,
    // before reading or deleting what they wrote; their results still land in their own frames.
    static void WaitForJobs(int32_t givenBeforeFrame = INT32_MAX);
    // Jobs given whose results are not handed over yet.
    static size_t Pending();
};

} // namespace engine
