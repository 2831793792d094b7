#pragma once
// The line under the boss's HUD that tells the player what to do in the fight: each boss says its
// own, and a fight with phases says what each phase asks. It comes with the fight's start and goes
// with its end. It lies on the boss's own canvas, so in a rush (one HUD for the run) every boss
// still says its own; it takes no taps, so the fight's catcher under it gets them. It keeps just
// under the HUD's box wherever the box goes (the Witch moves hers down while she is away).
#include <string>

#include "bosses/BossType.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class Localize;
class Transform;
} // namespace engine
class BossScript;

class UIBossInstruction : public engine::Component {
public:
    engine::Handle<engine::Localize> text;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<BossScript> boss;  // whose HUD box the line keeps under

    // The line reads the term's text and fades in (a new term during the fight replaces the old).
    void Show(const std::string& term);
    void Hide(float fadeTime);
    // Draws the eye to the line: a fight met for the first time.
    void Pulse();
    const std::string& Term() const;
    bool Showing() const;

    // What a boss asks at the start of its fight.
    static std::string TermFor(BossType boss);
    // The term of one of the boss's phases ("BOSS/HOWTO_QPID_MATCH" for Qpid's "MATCH").
    static std::string PhaseTerm(BossType boss, const char* phase);

    // The line, hidden, under the HUD's box on the boss's canvas.
    static UIBossInstruction* Build(engine::Transform* bossCanvas, BossScript* boss);

    void Update() override;

private:
    int fadeTween_ = -1, pulseTween_ = -1;
    float placedUnder_ = -1;  // the box's bottom (screen pixels) the line was placed for
};
