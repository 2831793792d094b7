#pragma once
// The featured-pickaxe offer: for a window the server sets (the start-up check's "PickaxeData"),
// a chest whose pickaxe drop is the featured pickaxe while the player lacks it. The offer is
// judged against the estimated server time, counted down each second by the timer
// "PickaxeFeature", and bought at most once per end time (the bought end times are saved).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Delegate.h"
#include "pickaxes/Pickaxe.h"

struct PickaxeFeaturePayload {
    int64_t startTime = 0;
    int64_t endTime = 0;
    Pickaxe pickaxeFeatured = Pickaxe::Wood;
};

class PickaxeFeatureController {
public:
    static constexpr const char* kTimer = "PickaxeFeature";

    static inline engine::Event<> OnPickaxeFeatureUpdated{};
    // The pickaxe of the last offer found active, which the pickaxe chest gives while it is
    // locked; before any offer, the starting pickaxe, which is never locked.
    static inline Pickaxe FeaturedPickaxe = Pickaxe::Wood;
    static inline int64_t FeatureSecondsRemaining = -1;
    static inline std::optional<PickaxeFeaturePayload> currentPayload{};

    // The offer of the server's text; an empty text is ignored, and a text that is no JSON
    // object or names no pickaxe is logged and keeps the offer in force.
    static void SetupPickaxeFeatureFromPayload(const std::string& payload);
    static bool FeatureActive();
    // Judges the offer again, restarts the countdown while it runs and tells the listeners.
    static void UpdatePickaxeFeature();
    // Marks the current offer as bought (by its end time).
    static void FeaturePurchased();
    static void TimerTick();
    static void ResetForTests();

private:
    static int64_t ServerNow();
};
