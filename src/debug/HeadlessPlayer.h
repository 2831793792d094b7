#pragma once
// The player of a headless run. Nobody taps there, yet what waits for a player's tap must go on:
// a chest opening scene would stay up for ever, holding back the chests queued behind it, the
// callbacks of its opener (a boss's trophy, a gift's second chest) and the pickaxe power meter. This
// player taps every opening twice a second, as a player tapping through it does, and logs each one
// it closes. A first-time tutorial waits for taps on its overlay in the same way, so the player goes
// along with the tutorial shown twice a second too, as a new player does (the tutorial says what
// such a tap does). The program installs it for headless runs only; main thread.
#include "engine/Object.h"
#include "engine/Routine.h"

class HeadlessPlayer : public engine::Component {
public:
    static constexpr float kTapSeconds = 0.5f;

    // Makes the one player, kept across scene loads; a second call does nothing.
    static void Install();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnChestOpen();
    engine::Routine TapThroughOpenings();
    engine::Routine TapTutorials();

    bool m_tapping = false;
    static inline engine::Handle<HeadlessPlayer> s_instance{};
};
