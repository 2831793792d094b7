#pragma once
// The local notifications that bring the player back. Going to the background (and quitting)
// schedules them anew from the game's state: a chest unlocked, free chests, offline production
// full, abilities and the pickaxe power ready, the furnace done, a boss to summon, the snowman,
// the subscriber's refill, the end of the ad boost, the first tutorials and daily reminders, all
// on one pool of 64 ids. Starting and coming back cancel the pool again, one id every half
// second of play. Texts are "NOTIFY/" terms in the language of the moment, emoji markers
// replaced. Main thread.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Routine.h"

class Notifications {
public:
    static constexpr int32_t kFirstId = 12345;
    static constexpr int32_t kIdCount = 64;
    static constexpr float kCancelStepSeconds = 0.5f;
    // 12345 to 12408, taken from the front by each schedule.
    static const std::array<int32_t, kIdCount>& ScheduledIds();

    // A routine: clears the shown notifications and cancels the pool, the first id at once and
    // each further one half a second of game time later.
    static engine::Routine ClearLocalNotifications();
    // Starts the clearing (on the game's root) and schedules from the current state.
    static void PublishLocalNotifications();
    // One notification at the installed notification service, `delay` seconds from now.
    static void scheduleNotification(const std::string& title, const std::string& body, int64_t delay, int32_t id);
};
