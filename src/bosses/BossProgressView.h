#pragma once
// The boss cycle as the HUD's rows show it: the blocks toward the next summon with its button, or,
// while the summon cooldown runs, the time left with the paid skips (runic, picks, and carrots
// during Easter), and the next boss's icon. The skips' confirmations live here too, so every row
// offers the same prices. The views point at parts of a row; a part the row lacks is skipped.
#include <functional>

#include "engine/Object.h"

class UIBarFill;
namespace engine {
class Image;
class Text;
} // namespace engine

struct BossProgressView {
    engine::Handle<engine::Text> countText;
    engine::Handle<UIBarFill> bar;
    engine::Handle<engine::Image> bossIcon;
    engine::Handle<engine::GameObject> progressIcon, summonButton;
    engine::Handle<engine::GameObject> resetRunic, resetPicks, resetCarrots;

    // From the boss cycle's counters (the caller leaves the view alone during a fight).
    void Update() const;
    void HideResetOffers() const;

    // The paid skips; `paid` runs once the price is paid.
    static void PromptRunicReset(std::function<void()> paid);
    static void PromptPicksReset(std::function<void()> paid);
    static void PromptCarrotReset(std::function<void()> paid);
    // What a row's skip does once paid: the row's ResetBossTimer, or the bare reset when the row
    // has gone by the time the price is paid (the skip is never lost).
    template <class Row>
    static std::function<void()> ResetTimerFor(Row* row) {
        engine::Handle<Row> self(row);
        return [self] {
            if (Row* r = self.get()) r->ResetBossTimer();
            else ResetTimer();
        };
    }

private:
    static void ResetTimer();
};
