#pragma once
// What a boss fight asks of the player, said on the line along the foot of the boss's HUD box:
// each boss says its own, and a fight with phases says what each phase asks. It is said from the
// fight's start and taken back at its end. The component sits on the boss; in a rush (one HUD for
// the run) each boss says its own on the shared line while it is the one fought.
#include <string>

#include "bosses/BossType.h"
#include "engine/Object.h"

class BossScript;
class UIBossTimer;

class UIBossInstruction : public engine::Component {
public:
    engine::Handle<BossScript> boss;

    // The line reads the term's text (a new term during the fight replaces the old).
    void Show(const std::string& term);
    void Hide();
    // Draws the eye to the line: a fight met for the first time.
    void Pulse();
    const std::string& Term() const { return term_; }
    // The boss's HUD shows the line with this fight's words now.
    bool Showing() const;

    // What a boss asks at the start of its fight.
    static std::string TermFor(BossType boss);
    // The term of one of the boss's phases ("BOSS/HOWTO_QPID_MATCH" for Qpid's "MATCH").
    static std::string PhaseTerm(BossType boss, const char* phase);

    // The boss's instruction, nothing said yet.
    static UIBossInstruction* AddTo(BossScript* boss);

    // The HUD is made when the fight's clock starts, or is the rush's: the line is written once
    // this boss's HUD is there and whenever it differs.
    void Update() override;

private:
    UIBossTimer* Hud() const;
    void Say();
    std::string term_;
    bool shown_ = false;
    int pulseTween_ = -1;
};
