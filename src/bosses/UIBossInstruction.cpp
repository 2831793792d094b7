#include "bosses/UIBossInstruction.h"

#include "bosses/BossScript.h"
#include "bosses/UIBossTimer.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

using namespace engine;

// A boss's other looks (the birthday, spooky, heart and lucky ones) fight as it does and say its words.
std::string UIBossInstruction::TermFor(BossType boss) {
    switch (boss) {
    case BossType::Bunny: return "BOSS/HOWTO_BUNNY";
    case BossType::Witch:
    case BossType::SpookyWitch: return "BOSS/HOWTO_WITCH";
    case BossType::Meatloaf:
    case BossType::BdayMeatloaf: return "BOSS/HOWTO_MEATLOAF";
    case BossType::Riptide:
    case BossType::RipTideLucky: return "BOSS/HOWTO_RIPTIDE";
    case BossType::QPID:
    case BossType::QPIDHeart: return "BOSS/HOWTO_QPID";
    case BossType::BoleMole: return "BOSS/HOWTO_BOLEMOLE";
    case BossType::GORG: return "BOSS/HOWTO_GORG";
    case BossType::Radiv: return "BOSS/HOWTO_RADIV";
    case BossType::Paper: return "BOSS/HOWTO_PAPER";
    case BossType::Chronos: return "BOSS/HOWTO_CHRONOS";
    case BossType::Sono: return "BOSS/HOWTO_SONO";
    case BossType::FrankPie: return "BOSS/HOWTO_FRANKPIE";
    }
    return "BOSS/HOWTO_MEATLOAF";  // the plain fight's words
}

std::string UIBossInstruction::PhaseTerm(BossType boss, const char* phase) { return TermFor(boss) + "_" + phase; }

UIBossInstruction* UIBossInstruction::AddTo(BossScript* boss) {
    auto* line = boss->gameObject()->AddComponent<UIBossInstruction>();
    line->boss = boss;
    return line;
}

// This boss's HUD: its own, or the rush's while this boss is the one it shows.
UIBossTimer* UIBossInstruction::Hud() const {
    const BossScript* b = boss.get();
    UIBossTimer* hud = b ? b->TimerWidget() : nullptr;
    return hud && hud->CurrentBoss() == b ? hud : nullptr;
}

bool UIBossInstruction::Showing() const {
    const UIBossTimer* hud = Hud();
    const Localize* line = hud ? hud->instruction.get() : nullptr;
    const CanvasGroup* fade = hud ? hud->fadeGroup.get() : nullptr;
    return shown_ && line && line->Term() == term_ && fade && fade->alpha > 0;
}

void UIBossInstruction::Say() {
    UIBossTimer* hud = Hud();
    Localize* line = hud ? hud->instruction.get() : nullptr;
    if (!line) return;
    const std::string& want = shown_ ? term_ : std::string();
    if (line->Term() == want) return;
    line->SetTerm(want);
    // No term is no words (a term's text is looked up; none leaves the last text standing).
    if (want.empty())
        if (auto* text = line->GetComponent<Text>()) text->text.clear();
}

void UIBossInstruction::Show(const std::string& term) {
    term_ = term;
    shown_ = true;
    Say();
}

void UIBossInstruction::Hide() {
    shown_ = false;
    Say();
}

void UIBossInstruction::Update() { Say(); }

void UIBossInstruction::Pulse() {
    UIBossTimer* hud = Hud();
    Localize* line = hud ? hud->instruction.get() : nullptr;
    if (!line || (pulseTween_ >= 0 && Tween::IsTweening(pulseTween_))) return;
    pulseTween_ = Tween::Scale(line->gameObject(), {1.08f, 1.08f, 1}, 0.25f).setLoopPingPong(2).id();
}
