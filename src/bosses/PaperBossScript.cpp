/*
 * Lays out the Paper fight's cards and counts the tries. SpawnGestures starts CardRoutine, which
 * chooses pool, card count and health by the player's record, then gives each card a random
 * pattern and the recognizer the same one. The cards are hidden and revealed in turn before
 * OnGestureSpawnComplete fires. The stroke methods stand apart from this and share just
 * StrokesRemain and the stroke images.
 */
#include "bosses/PaperBossScript.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "progression/RecordsController.h"

using namespace engine;

namespace {
constexpr int32_t kAdvancedHealth = 50, kBeginnerHealth = 30;
constexpr float kAdvancedCell = 50;
constexpr float kRevealStep = 0.5f;
constexpr float kDotSize = 0.09f;  // of the card's side
} // namespace

void GesturePatternView::SetPattern(std::shared_ptr<GesturePattern> p) {
    pattern = std::move(p);
    Transform* t = transform();
    // Runs from the last child to the first, so the indices still to visit hold even if a child
    // leaves the list at once.
    for (int i = t->childCount() - 1; i >= 0; --i) Object::Destroy(t->GetChild(i)->gameObject());
    if (!pattern) return;
    const std::vector<Vector2> points = GestureRecognizer::Normalize(pattern->points);
    for (size_t i = 0; i < points.size(); i += points.size() / kDots) {
        GameObject* dot = CreateUIObject("Dot", t);
        auto* image = dot->AddComponent<Image>();
        // The start of the stroke darker, so the card shows where to begin.
        image->color = i == 0 ? Color{0.7f, 0.1f, 0.1f, 1} : Color{0.15f, 0.15f, 0.2f, 1};
        image->raycastTarget = false;
        RectTransform* r = RectOf(dot);
        // A point at 0 lands in the card's middle and one at 0.5 lands at 0.9; the factor 0.8
        // keeps a margin for the dots.
        const Vector2 at{0.5f + points[i].x * 0.8f, 0.5f + points[i].y * 0.8f};
        // The dot reaches 0.09 to either side of its centre, and with zero offsets it fills
        // exactly its anchors, so it scales with the card.
        r->SetAnchors({at.x - kDotSize, at.y - kDotSize}, {at.x + kDotSize, at.y + kDotSize});
        r->set_offsetMin({0, 0});
        r->set_offsetMax({0, 0});
    }
}

bool PaperBossScript::IsAdvancedMode() const {
    // The comparison is strict: with the default of 3, a player with 3 wins still gets the
    // beginner fight and the fourth win opens the advanced one.
    return RecordsController::GetIntRecord(Record::BossPaperWins) > AdvancedLevelRequirementBossKills;
}

void PaperBossScript::SpawnGestures() { StartCoroutine(CardRoutine()); }

Routine PaperBossScript::CardRoutine() {
    if (engine::GridLayoutGroup* grid = GridLayoutGroup.get()) grid->set_enabled(true);
    const bool advanced = IsAdvancedMode();
    // Must be a reference: the erase below takes patterns out of the boss's own pool, and a copy
    // would let a later spawn repeat them.
    auto& pool = advanced ? AdvancedGesturePatterns : BeginnerGesturePatterns;
    const int32_t cards = advanced ? AdvancedSlots : BeginnerSlots;
    if (advanced) {
        if (engine::GridLayoutGroup* grid = GridLayoutGroup.get()) grid->cellSize = {kAdvancedCell, kAdvancedCell};
        CurrentBossHealth = TotalBossHealth = kAdvancedHealth;
    } else {
        CurrentBossHealth = TotalBossHealth = kBeginnerHealth;
    }
    GestureRecognizer* recognizer = RecognizerInstance.get();
    if (recognizer) recognizer->patterns.clear();
    // Ends early when the pool runs dry, so 2 patterns for 3 slots make 2 cards.
    for (int32_t i = 0; i < cards && !pool.empty() && ChildGestureViewPrefab; ++i) {
        GameObject* card = Object::Instantiate(*ChildGestureViewPrefab, ChildGestureViewRoot.get());
        if (!card) continue;
        const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(pool.size())));
        std::shared_ptr<GesturePattern> pattern = pool[pick];
        if (auto* view = card->GetComponentInChildren<GesturePatternView>(true)) view->SetPattern(pattern);
        CurrentGesturesSpawned.emplace_back(card);
        if (recognizer) recognizer->patterns.push_back(pattern);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    co_await WaitForEndOfFrame{};
    for (auto& card : CurrentGesturesSpawned)
        if (GameObject* c = card.get()) c->SetActive(false);
    // Counted from the hiding, card one shows at 0.5 s and card two at 1 s; with three cards the
    // event fires at 2 s, with five at 3 s.
    co_await WaitForSeconds{kRevealStep};
    for (auto& card : CurrentGesturesSpawned) {
        if (GameObject* c = card.get()) c->SetActive(true);
        co_await WaitForSeconds{kRevealStep};
    }
    OnGestureSpawnComplete.Invoke();
}

void PaperBossScript::StrikeOnePencilStroke() {
    if (StrokesRemain <= 0) return;
    // Strokes go out from the last image to the first: with 3 left, index 2 turns black. The count
    // drops even if that image is missing.
    const size_t index = static_cast<size_t>(StrokesRemain - 1);
    if (index < PencilStrokes.size())
        if (Image* stroke = PencilStrokes[index].get()) stroke->color = Color::Black();
    --StrokesRemain;
}

void PaperBossScript::RestoreAllStrokeImages() {
    for (auto& s : PencilStrokes)
        if (Image* stroke = s.get()) stroke->color = Color::White();
    StrokesRemain = 3;
}
