/*
 * Maps each boss type to a localisation term and runs the small line of text that shows it. Build
 * makes the panel and its label on the boss's canvas, unseen at first; Show sets the term and
 * fades the panel in, Hide fades it out and Pulse swells it for a moment. Show and Hide share one
 * tween id, so a new fade replaces the one still running. Update keeps the panel just under the
 * boss's HUD box once that box exists.
 */
#include "bosses/UIBossInstruction.h"

#include "bosses/BossScript.h"
#include "bosses/UIBossTimer.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"

using namespace engine;

namespace {
constexpr float kFadeIn = 0.4f;
// Just under the HUD's box (its top 186 below the canvas's top, 118 high), as wide, until the box
// shows and the line follows it.
constexpr float kTop = 306, kWidth = 460, kHeight = 38, kGap = 2;
constexpr int kFontSize = 22, kMinFontSize = 13;
} // namespace

// A boss's other looks (the birthday, spooky, heart and lucky ones) fight as it does and say its words.
std::string UIBossInstruction::TermFor(BossType boss) {
    // There is no default case: a value without a case of its own leaves the switch and gets the
    // return after it.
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

// The phase is joined to the shared term, so SpookyWitch with "MATCH" gives
// "BOSS/HOWTO_WITCH_MATCH", the same as Witch.
std::string UIBossInstruction::PhaseTerm(BossType boss, const char* phase) { return TermFor(boss) + "_" + phase; }

const std::string& UIBossInstruction::Term() const {
    // The method returns a reference, so the empty fallback has to outlive the call; a plain local
    // string would leave the caller with a dangling one.
    static const std::string none;
    const Localize* l = text.get();
    return l ? l->Term() : none;
}

// True from the first step of the fade-in to the last of the fade-out. Hide leaves the term in
// place, so after a fade-out it is the alpha that makes this false.
bool UIBossInstruction::Showing() const {
    const CanvasGroup* g = fadeGroup.get();
    return g && g->alpha > 0 && !Term().empty();
}

void UIBossInstruction::Show(const std::string& term) {
    if (Localize* l = text.get()) l->SetTerm(term);
    // A Hide still under way would go on writing the alpha against this fade, so it is cancelled
    // first. A negative id stands for no tween.
    if (fadeTween_ >= 0 && Tween::IsTweening(fadeTween_)) Tween::Cancel(fadeTween_);
    fadeTween_ = Tween::Alpha(gameObject(), 1, kFadeIn).id();
}

void UIBossInstruction::Hide(float fadeTime) {
    if (fadeTween_ >= 0 && Tween::IsTweening(fadeTween_)) Tween::Cancel(fadeTween_);
    fadeTween_ = Tween::Alpha(gameObject(), 0, fadeTime).id();
}

void UIBossInstruction::Pulse() {
    // A pulse already running is left to finish, so two never drive the scale at once.
    if (pulseTween_ >= 0 && Tween::IsTweening(pulseTween_)) return;
    pulseTween_ = Tween::Scale(gameObject(), {1.08f, 1.08f, 1}, 0.25f).setLoopPingPong(2).id();
}

void UIBossInstruction::Update() {
    const BossScript* b = boss.get();
    const UIBossTimer* hud = b ? b->TimerWidget() : nullptr;
    const RectTransform* box = hud ? hud->rootTransform.get() : nullptr;
    RectTransform* self = RectOf(gameObject());
    const RectTransform* parent = self && self->parent() ? RectOf(self->parent()->gameObject()) : nullptr;
    const Canvas* canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    // Until the HUD box and a canvas are there the line stays where Build put it. The scale factor
    // is a divisor below, so zero is turned away here too.
    if (!box || !canvas || canvas->scaleFactor() <= 0) return;
    const float bottom = box->ScreenRectTopLeft().yMax();
    if (bottom == placedUnder_) return;
    placedUnder_ = bottom;
    // Screen rects run downwards in pixels while the anchored y runs upwards in canvas units,
    // hence the minus and the division. With the parent's top at 0, the box's bottom at 608 and a
    // scale of 2, this gives -304 - 2 = -306, which is Build's -kTop.
    self->anchoredPosition.y = -(bottom - parent->ScreenRectTopLeft().y) / canvas->scaleFactor() - kGap;
}

UIBossInstruction* UIBossInstruction::Build(Transform* bossCanvas, BossScript* boss) {
    GameObject* box = ScreenTemplates::Panel(bossCanvas, "Instruction", 0, -kTop, kWidth, kHeight);
    RectTransform* r = RectOf(box);
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->pivot = {0.5f, 1};
    // Under the boss's box, ahead of the HUD's strips, which make way for it.
    UIHUDStrips::Join({.moved = r, .rank = 1});
    auto* back = box->GetComponent<Image>();
    back->color = {0.08f, 0.05f, 0.1f, 0.8f};  // the HUD box's colour: the line reads as part of it
    back->raycastTarget = false;
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Text", "", kFontSize), kMinFontSize);
    RectOf(label)->SetAnchors({0, 0}, {1, 1});
    RectOf(label)->sizeDelta = {-16, 0};
    label->GetComponent<Text>()->color = {1, 0.97f, 0.88f, 1};
    auto* line = box->AddComponent<UIBossInstruction>();
    line->boss = boss;
    line->text = label->GetComponent<Localize>();
    line->fadeGroup = box->AddComponent<CanvasGroup>();
    // Unseen until the first Show, and the group never takes taps, so those on the line reach what
    // lies under it.
    line->fadeGroup->alpha = 0;
    line->fadeGroup->blocksRaycasts = false;
    line->fadeGroup->interactable = false;
    return line;
}
