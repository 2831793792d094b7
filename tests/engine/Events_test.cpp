/*
 * Checks how calls are passed on, first through delegates and events within a thread, then from
 * worker threads back to the main one. Workers do not deliver results themselves: these are queued
 * and run when a frame is stepped, so the tests join the workers, see that nothing has arrived,
 * and then step frames. Ordered jobs add a fixed delay in frames on the manual clock, which makes
 * their arrival repeatable however fast the worker is.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/OrderedWorker.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Listener {
    std::vector<int>* out;
    int id;
    // The number records both who was called and with what: listener 2 raised with 5 writes 205.
    void On(int v) { out->push_back(id * 100 + v); }
    void Other(int v) { out->push_back(-v); }
};
std::vector<int> g_free;
void FreeHandler(int v) { g_free.push_back(v); }
} // namespace

TEST(Delegate, EqualityIsObjectAndMethod) {
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    using D = Delegate<void(int)>;
    EXPECT_TRUE(D(&a, &Listener::On) == D(&a, &Listener::On));
    EXPECT_FALSE(D(&a, &Listener::On) == D(&b, &Listener::On));
    EXPECT_FALSE(D(&a, &Listener::On) == D(&a, &Listener::Other));
    EXPECT_TRUE(D(&FreeHandler) == D(&FreeHandler));
    // A lambda cannot be compared by object and method, so an anonymous delegate equals its own
    // copies but not another one made from the same text. Code that wants to unsubscribe one has
    // to keep it.
    auto anon = D::Anonymous([](int) {});
    auto copy = anon;
    EXPECT_TRUE(anon == copy);
    EXPECT_FALSE(anon == D::Anonymous([](int) {}));
}

TEST(Event, RemovesTheLastOccurrenceAndRaisesASnapshot) {
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    Event<int> e;
    e += {&a, &Listener::On};
    e += {&b, &Listener::On};
    e += {&a, &Listener::On};
    // The list is a, b, a, and the last a goes, leaving 105 before 205. Removing the first one
    // would give 205 before 105.
    e -= {&a, &Listener::On};
    e.Invoke(5);
    EXPECT_EQ(out, (std::vector<int>{105, 205}));
    EXPECT_FALSE(e.AddUnique({&b, &Listener::On}));
    EXPECT_FALSE(e.Remove({&b, &Listener::Other}));

    // A handler that unsubscribes another during a raise does not change that raise.
    out.clear();
    Event<int> f;
    Listener c{&out, 3};
    auto remover = Delegate<void(int)>::Anonymous([&](int) { f.Remove({&c, &Listener::On}); });
    f += remover;
    f += {&c, &Listener::On};
    // The remover runs first and takes c off the list, but this raise still calls c and writes
    // 301. The second raise no longer reaches it, so there is no 302.
    f.Invoke(1);
    f.Invoke(2);
    EXPECT_EQ(out, (std::vector<int>{301}));
}

TEST(Event, SubscribingFromManyThreadsLosesNothing) {
    Event<int> e;
    // The vector has its full size from the start, because the event holds pointers to its
    // elements and growing it would move them. Each thread subscribes its own hundred, and nothing
    // is raised, so out is not shared between threads.
    std::vector<Listener> listeners(400);
    std::vector<int> out;
    for (int i = 0; i < 400; ++i) listeners[i] = {&out, i};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = t * 100; i < (t + 1) * 100; ++i) e.Add({&listeners[i], &Listener::On});
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.Count(), 400u);
}

class QueueTest : public tw::test::EngineTest {};

TEST_F(QueueTest, WorkerResultsComeBackOnTheMainThreadInOrder) {
    std::vector<int> got;
    std::thread::id mainId = std::this_thread::get_id();
    std::atomic<bool> onMain{true};
    WorkerThreads::Run([&] {
        for (int i = 0; i < 3; ++i)
            MainThreadQueue::Enqueue([&, i] {
                if (std::this_thread::get_id() != mainId) onMain = false;
                got.push_back(i);
            });
    });
    WorkerThreads::JoinAll();
    // The worker has finished, but its three calls are still waiting in the queue until the next
    // frame.
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
    MainThreadQueue::SetAccepting(false);
    EXPECT_FALSE(MainThreadQueue::Enqueue([] {}));
}

TEST_F(QueueTest, OrderedJobsRunOneAtATimeInOrderAndLandInTheirOwnFrameOnTheManualClock) {
    std::mutex mutex;
    std::vector<int> ran, landed;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::string> failures;
    // Builds a job: the outer function runs on the worker, and the function it returns is what
    // lands later. A counter that was not zero on entry means two jobs overlapped.
    auto job = [&](int i) {
        return [&, i]() -> std::function<void()> {
            if (running.fetch_add(1) != 0) overlapped = true;
            {
                std::lock_guard lock(mutex);
                ran.push_back(i);
            }
            running.fetch_sub(1);
            // The throw comes after the counter is lowered, so the failing job does not look like
            // an overlap to the next one.
            if (i == 2) throw std::runtime_error("disk full");
            return [&landed, i] { landed.push_back(i); };
        };
    };
    auto failed = [&failures](const std::string& error) { failures.push_back(error); };
    for (int i = 0; i < 3; ++i) OrderedWorker::Run(job(i), failed);
    Frames(1);
    OrderedWorker::Run(job(3), failed);  // a frame later: it lands a frame later
    // With k for the constant, k - 1 frames have now passed since jobs 0 to 2 were queued, one too
    // few. The next frame lands 0 and 1 and reports the failure of 2; job 3 was queued a frame
    // later and lands at k + 1.
    Frames(OrderedWorker::kFramesOnManualClock - 2);
    EXPECT_TRUE(landed.empty()) << "finished or not, nothing lands before its frame";
    Frames(1);
    EXPECT_EQ(landed, (std::vector<int>{0, 1}));
    EXPECT_EQ(failures, std::vector<std::string>{"disk full"});
    Frames(1);
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(overlapped);

    // Joining every worker hands every result over, to land in the next frame.
    landed.clear();
    OrderedWorker::Run(job(4), failed);
    // Joining cuts the usual wait short, yet the result is still not delivered inside the join.
    WorkerThreads::JoinAll();
    EXPECT_EQ(OrderedWorker::Pending(), 0u);
    EXPECT_TRUE(landed.empty());
    Frames(1);
    EXPECT_EQ(landed, std::vector<int>{4});
}

TEST_F(QueueTest, AWorkerThatThrowsStillReportsOnTheMainThread) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string error;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("disk gone"); }, "disk gone"},
        {"anything else", [] { throw 42; }, "unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> failures;
        std::thread::id mainId = std::this_thread::get_id(), reportedOn;
        // The callback writes to variables of this loop pass, so it has to run before the pass
        // ends; the join and the single frame below see to that.
        WorkerThreads::Run(c.action, [&](const std::string& error) {
            failures.push_back(error);
            reportedOn = std::this_thread::get_id();
        });
        WorkerThreads::JoinAll();
        EXPECT_TRUE(failures.empty()) << "not on the worker";
        Frames(1);
        EXPECT_EQ(failures, std::vector<std::string>{c.error});
        EXPECT_EQ(reportedOn, mainId);
        EXPECT_TRUE(Debug::Contains("Worker thread failed: " + c.error));
    }
}
