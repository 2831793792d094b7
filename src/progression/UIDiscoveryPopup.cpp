// The discovery wheel and its template.
// Sections: setup and building, spinning, buttons, ads, template.
#include "progression/UIDiscoveryPopup.h"

#include <algorithm>
#include <cmath>

#include "chests/rewards/PieSliceAwardCategory.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/EffectArt.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "services/Analytics.h"
#include "store/EliteSubController.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

// Null gives 0, the same value as an unturned transform. The wheel's arithmetic needs angles read
// back in 0..360, so a slice set to -108 has to come back as 252.
float ZOf(const Transform* t) { return t ? t->localRotation.EulerAngles().z : 0.0f; }
void SetZ(Transform* t, float deg) {
    if (t) t->localRotation = Quaternion::Euler(0, 0, deg);
}
void SetAlpha(const Handle<CanvasGroup>& g, float a) {
    if (CanvasGroup* c = g.get()) c->alpha = a;
}
void SetImageAlpha(const Handle<Image>& img, float a) {
    if (Image* i = img.get()) i->color = {1, 1, 1, a};
}

} // namespace

// ---- setup and building ----

void UIDiscoveryPopup::Start() {
    // The overlay starts opaque and SetupPie already starts the first spin, so the buttons stay
    // covered until EndSpin clears it.
    SetAlpha(buttonOverlay, 1);
    SetupPie();
    if (CanvasGroup* g = fadeGroup.get()) Tween::Alpha(g->gameObject(), 1, 0.5f).setEase(Ease::InCirc);
}

// Brings the wheel to its opening state and spins at once. The order matters: the awards are
// rolled before BuildPie draws them, the shuffle decides where BuildPie puts them, and StartSpin
// reads the slice angles and mappings that BuildPie leaves behind.
void UIDiscoveryPopup::SetupPie() {
    spinCount = adSpinCount = runicSpinCount = sliceDestroyedCount = totRunicSpent = 0;
    SetImageAlpha(RunicImg, 0);
    SetImageAlpha(AdImg, 1);
    if (Text* t = CostRunic.get()) t->text.clear();
    // Works on a copy, because later spins change weights, shares and deletion marks. WeightTables
    // keeps the starting values, which GetMVPWeight reads.
    WeightTablesInstance = WeightTables;
    pieSegments = static_cast<int32_t>(WeightTablesInstance.size());
    RollSliceItems();
    RollRandomArray();
    BuildPie();
    StartSpin();
}

// Runs once per wheel. DeleteQuadrant rebuilds the pie without rolling again, so the remaining
// slices keep the rewards the player has already seen.
void UIDiscoveryPopup::RollSliceItems() {
    for (WeightTable& e : WeightTablesInstance)
        if (e.Award) e.Award->RollReward();
}

// Shuffles the layout: randomArr[s] is the table index shown at slice position s. It changes only
// where an entry sits, not its odds, which come from the weight.
void UIDiscoveryPopup::RollRandomArray() {
    // Each index gets a fresh sort key; equal keys keep index order.
    std::vector<std::pair<int32_t, int32_t>> keyed;
    for (int32_t i = 0; i < static_cast<int32_t>(WeightTablesInstance.size()); ++i) keyed.emplace_back(ResourceManager::rand.Next(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    randomArr.clear();
    for (const auto& [key, index] : keyed) randomArr.push_back(index);
}

// Lays the entries of randomArr clockwise from the top, sizing each slice by its share and hanging
// a reward icon in its middle. Called again after a slice is removed, so it first destroys the old
// icons. It also writes the two things the spin code relies on: each entry's mapping and each
// slice's angle.
void UIDiscoveryPopup::BuildPie() {
    for (const auto& item : PieSliceAwardItems)
        if (UIPieSliceRewardItem* i = item.get()) Object::Destroy(i->gameObject());
    PieSliceAwardItems.clear();
    float a = 0;
    for (size_t s = 0; s < Slices.size(); ++s) {
        Image* img = Slices[s].get();
        if (!img) continue;
        // After a removal there are more slice images than entries; the spare ones are emptied
        // rather than destroyed.
        if (s >= randomArr.size()) {
            img->fillAmount = 0;
            continue;
        }
        // randomArr holds indexes of entries still on the wheel only, since DeleteQuadrant takes
        // the removed one out.
        WeightTable& e = WeightTablesInstance[static_cast<size_t>(randomArr[s])];
        // The canvas draws no rotation: each slice shows as the pie from the top to its lower
        // edge, the earlier slices drawn over the later ones.
        img->fillAmount = (-a + e.wheelPercent * FULL_REV) / FULL_REV;
        img->transform()->SetAsFirstSibling();
        // The angle is not drawn, but it must still be stored: SliceAngle reads it back as the
        // slice's starting edge.
        if (a < 0) SetZ(img->transform(), a);
        else
            SetZ(img->transform(), 0);
        if (e.Award) img->color = e.Award->sliceColor;
        if (PieSliceAwardItemPrefab && UIParent) {
            if (UIPieSliceRewardItem* item = PieSliceAwardItemPrefab(UIParent.get())) {
                item->transform()->SetAsFirstSibling();
                // EndSpin tests this key to choose between the rare and the common celebration.
                item->rarityString = e.key;
                // At the slice's middle, turned about the wheel's centre.
                const float mid = (a - e.wheelPercent * FULL_REV / 2) * 3.14159265f / 180.0f;
                if (auto* rt = RectOf(item->gameObject())) {
                    const Vector2 p = rt->anchoredPosition;
                    rt->anchoredPosition = {p.x * std::cos(mid) - p.y * std::sin(mid), p.x * std::sin(mid) + p.y * std::cos(mid)};
                }
                // Update and EndSpin index this list by slice position, so icons have to be added
                // in slice order, one for each slice in use.
                PieSliceAwardItems.emplace_back(item);
                if (e.Award) e.Award->DrawReward(item->gameObject());
            }
        }
        // Links the table entry to its slice position. A removed entry keeps its old mapping,
        // which is why lookups by mapping also check bDeleted.
        e.mapping = static_cast<int32_t>(s);
        // The angle runs from 0 down to -360. Shares of 0.30, 0.25 and 0.20 start at 0, -108 and
        // -198 and get fill amounts of 0.30, 0.55 and 0.75.
        a -= e.wheelPercent * FULL_REV;
    }
}

// Draws an entry in proportion to its weight among those not deleted. With weights 40, 30, 18, 9
// and 3 and r = 75, taking off 40 and then 30 leaves 5, which is below 18, so the third entry
// wins. The slice's width on the wheel plays no part.
int32_t UIDiscoveryPopup::GetRandomWeightedIndex() const {
    float t = 0;
    for (const WeightTable& e : WeightTablesInstance)
        if (!e.bDeleted) t += e.weight;
    float r = t * static_cast<float>(ResourceManager::rand.NextDouble());
    for (size_t i = 0; i < WeightTablesInstance.size(); ++i) {
        const WeightTable& e = WeightTablesInstance[i];
        if (e.bDeleted) continue;
        if (r < e.weight) return static_cast<int32_t>(i);
        r -= e.weight;
    }
    // Reached when rounding leaves r just past the last weight, or when no entry is left to draw.
    return static_cast<int32_t>(WeightTablesInstance.size()) - 1;
}

// The slice's starting edge in degrees counter-clockwise from the top. An unknown or missing slice
// gives 0, the same as the first slice, so callers pass positions that exist.
float UIDiscoveryPopup::SliceAngle(int32_t slice) const {
    if (slice < 0 || static_cast<size_t>(slice) >= Slices.size() || !Slices[static_cast<size_t>(slice)]) return 0;
    return ZOf(Slices[static_cast<size_t>(slice)]->transform());
}

float UIDiscoveryPopup::GetHighThresholdForSlice(int32_t slice) const { return std::fabs(SliceAngle(slice)); }

// Returns a copy, so changing the result does not touch the wheel. When no live entry sits at that
// position the result is a default entry.
UIDiscoveryPopup::WeightTable UIDiscoveryPopup::FindMappingForSlice(int32_t SliceIndex) const {
    for (const WeightTable& e : WeightTablesInstance)
        if (!e.bDeleted && e.mapping == SliceIndex) return e;
    return {};
}

// Picks the angle where the pointer stops inside the drawn entry's slice. The slice covers c down
// to c - b: one starting at 252 and 90 degrees wide reaches 162. The first slice has c = 0, so its
// result is negative, and Update brings it back into 0..360 when the spin ends.
float UIDiscoveryPopup::GetRotationInDegrees(int32_t entry) {
    const WeightTable& e = WeightTablesInstance[static_cast<size_t>(entry)];
    const float c = std::fabs(SliceAngle(e.mapping));
    const float b = e.wheelPercent * FULL_REV;
    const auto n = static_cast<float>(dramaNudgeFactor);
    float d = c - b / 2;
    bool nudged = false;
    if (bUseDramaRolls) {
        // Neighbours wrap around the wheel: position 0 has the last slice before it, and the last
        // has position 0 after it. This needs pieSegments to match the number of slices in use.
        const int32_t below = e.mapping - 1 < 0 ? pieSegments - 1 : e.mapping - 1;
        const int32_t above = e.mapping + 1 >= pieSegments ? 0 : e.mapping + 1;
        const WeightTable p = FindMappingForSlice(below);
        const WeightTable q = FindMappingForSlice(above);
        // A near miss: when the most valuable slice is this one or next to it, a draw of 0 stops
        // the pointer close to an edge. If the valuable slice comes before, that is the edge at c,
        // which the two share; otherwise it is the far edge, towards the following slice.
        if ((p.bMostValuableSlice || e.bMostValuableSlice || q.bMostValuableSlice) && ResourceManager::rand.Next(0, 10) == 0) {
            d = p.bMostValuableSlice ? c - n : c - (b - n);
            nudged = true;
        }
    }
    if (!nudged) {
        // Otherwise the stop is spread evenly around the middle, staying 2n degrees from both
        // edges. For c = 252, b = 90 and n = 2 the middle is 207 and the spread 41, giving 166 to
        // 248.
        const float spread = b / 2 - 2 * n;
        d += spread * (2 * static_cast<float>(ResourceManager::rand.NextDouble()) - 1);
    }
    // Keeps at least n degrees from either edge so the stop cannot be read as the neighbour's.
    // std::clamp needs its lower bound not above the upper, so a slice must be at least 2n degrees
    // wide.
    return std::clamp(d, c - (b - n), c - n);
}

// Finds the slice under the pointer by walking from the top, where the angles fall from 360, and
// taking the first whose lower edge lies below curRotation. At 200 a first slice ending at 252
// fails and a second ending at 162 matches. A rotation at or below the last lower edge gives -1.
int32_t UIDiscoveryPopup::GetQuadrant() const {
    for (size_t s = 0; s < Slices.size(); ++s) {
        const WeightTable e = FindMappingForSlice(static_cast<int32_t>(s));
        if (e.wheelPercent <= 0) continue;
        float z = std::fabs(SliceAngle(static_cast<int32_t>(s)));
        // The first slice is stored at 0 but starts at the top of the scale, so it is treated as
        // 360.
        if (z == 0) z = FULL_REV;
        if (z - e.wheelPercent * FULL_REV < curRotation) return static_cast<int32_t>(s);
    }
    return -1;
}

// ---- spinning ----

void UIDiscoveryPopup::TurnAxe(float deg) {
    if (RectTransform* axe = Axe.get()) SetZ(axe, deg);
    if (RectTransform* tip = AxeTip.get()) {
        const float rad = deg * 3.14159265f / 180.0f;  // counter-clockwise from the top
        // The tip is moved along its circle because turning the axe alone would not show. At 90
        // degrees it sits at (-radius, 0), the left side of the wheel.
        tip->anchoredPosition = {-axeTipRadius * std::sin(rad), axeTipRadius * std::cos(rad)};
    }
}

void UIDiscoveryPopup::FadeOverlay(float to, float seconds, bool cubic) {
    CanvasGroup* g = buttonOverlay.get();
    if (!g) return;
    // The previous fade is stopped first, otherwise two tweens would pull the same alpha in
    // different directions when a spin starts soon after another ends.
    if (buttonOverlayTweenID) Tween::Cancel(*buttonOverlayTweenID);
    buttonOverlayTweenID = Tween::Alpha(g->gameObject(), to, seconds).setEase(cubic ? Ease::OutCubic : Ease::Linear).id();
}

// Decides the result before anything moves: the entry and the stopping angle are drawn here and
// Update only plays the way there. Needs a pie already built, because the angle comes from the
// slices.
void UIDiscoveryPopup::StartSpin() {
    bSpinning = true;
    startSpinTime = Time::time;
    curvFactorLastFrame = 0;
    prevQuadrant = currentQuadrant;
    // With no slice current, OkayButton refuses to pay, and the first slice Update finds counts as
    // a change, so the highlighting is refreshed.
    currentQuadrant = -1;
    ++spinCount;
    degreesSinceLastSound = 0;
    nextSoundIndex = 0;
    for (const auto& item : PieSliceAwardItems)
        if (UIPieSliceRewardItem* i = item.get())
            if (Image* glow = i->glowRarity.get()) glow->gameObject()->SetActive(false);
    curRotInDeg = GetRotationInDegrees(GetRandomWeightedIndex());
    // Distance to travel, counted downwards: the gap to the target plus the full turns. From 300
    // to 207 with five turns it is 93 + 1800 = 1893 degrees. Revolutions per second times spin
    // time should make a whole number, or the pointer jumps to its target in the last frame.
    totRotationToQuadrant = curRotation - curRotInDeg + FULL_REV * RevolutionsPerSecond * SpinTimeInSeconds;
    // The first spin needs no fade, as Start has set the overlay opaque already.
    if (spinCount >= 2) FadeOverlay(0.5f, 0.3f, true);
}

// Moves the pointer by the share of the total distance that the curve gained since the last frame,
// then works out which slice it is over. In the last frame the pointer is set to the target before
// the slice is looked up, so EndSpin sees the slice that was drawn.
void UIDiscoveryPopup::Update() {
    if (!bSpinning) return;
    const float t = Time::time - startSpinTime;
    const float x = std::min(1.0f, t / SpinTimeInSeconds);
    const float k = AnimCurve ? AnimCurve(x) : x;
    const float step = totRotationToQuadrant * (k - curvFactorLastFrame);
    curvFactorLastFrame = k;
    const float old = curRotation;
    curRotation -= step;
    // Adds one turn after passing the top, for example from 5 with a step of 12 to 353. One turn
    // is enough for steps up to 360 degrees; on the last frame the value is replaced below anyway.
    if (curRotation < 0) curRotation = FULL_REV - (step - old);
    TurnAxe(curRotation);
    // Counts down the degrees to the next click. StartSpin sets it to 0, so a spin opens with a
    // click, and a fast frame still plays only one.
    if (degreesSinceLastSound <= 0) {
        if (!clickSound.empty()) AudioManager::Play(clickSound[nextSoundIndex++ % clickSound.size()]);
        degreesSinceLastSound = deltaDegreePerSound;
    } else {
        degreesSinceLastSound -= step;
    }
    const bool ended = t >= SpinTimeInSeconds;
    // Taking the target itself removes the rounding gathered over the frames. It may be negative
    // for the first slice: -54 becomes 306, through the axe's read-back or, without an axe, by
    // adding a turn.
    if (ended) {
        if (RectTransform* axe = Axe.get()) {
            TurnAxe(curRotInDeg);
            curRotation = ZOf(axe);  // read back in 0..360
        } else {
            curRotation = curRotInDeg < 0 ? curRotInDeg + FULL_REV : curRotInDeg;
        }
    }
    const int32_t g = GetQuadrant();
    if (g != currentQuadrant) {
        for (size_t s = 0; s < Slices.size(); ++s)
            if (Image* img = Slices[s].get()) img->color.a = static_cast<int32_t>(s) == g ? 1.0f : 0.8f;
        // No slice under the pointer gives -1, which has to be ruled out before the cast to an
        // unsigned index.
        if (g >= 0 && static_cast<size_t>(g) < PieSliceAwardItems.size())
            if (UIPieSliceRewardItem* item = PieSliceAwardItems[static_cast<size_t>(g)].get())
                Tween::Scale(item->gameObject(), {1.2f, 1.2f, 1}, 0.05f).setLoopPingPong(1);
        currentQuadrant = g;
    }
    if (ended) EndSpin();
}

// Settles a finished spin: updates the kept reward, celebrates, prepares the buttons for the next
// spin and shifts the odds. It relies on currentQuadrant as just set by Update.
void UIDiscoveryPopup::EndSpin() {
    bSpinning = false;
    int32_t before = 0;
    for (WeightTable& e : WeightTablesInstance) {
        if (e.bDeleted || e.mapping != currentQuadrant) continue;
        // Takes the count from before this landing, so a value above 0 means the pointer has
        // stopped on this entry in an earlier spin.
        before = e.countLandedOn++;
        // A held reward that IsRare accepts is only given up when it is epic and the new one
        // legendary. One that it rejects is replaced by whatever comes next, even something less
        // valuable.
        const bool better = spinCount == 1 || !curReward || !IsRare(curReward->key) || (curReward->key == "epic" && e.key == "legendary");
        if (better) {
            // Stored as a copy, so the kept reward outlasts the removal of its slice.
            curReward = e;
            if (UIPieSliceRewardItem* icon = rewardIcon.get()) {
                if (e.Award) e.Award->DrawReward(icon->gameObject());
                icon->gameObject()->SetActive(true);
            }
        }
        break;
    }
    // The buttons are revealed once, after the first spin. The second spin is meant to come from a
    // video, or free for a subscriber; with no video ready the button goes straight to the runic
    // price.
    if (spinCount == 1) {
        if (EliteSubController::isSubscriber) {
            if (Image* ad = AdImg.get()) ad->sprite = subscriberBadgeSprite;
        } else if (!AdsController::IsAdReady(AdsController::AdPlacements::ExtraDiscoverySpin)) {
            ShowRunicCostForSpin();
            ++adSpinCount;  // no video: the extra spin is skipped
        }
        if (CanvasGroup* g = buttonGroup.get()) Tween::Alpha(g->gameObject(), 1, 0.5f).setEase(Ease::InCirc);
    }
    if (currentQuadrant >= 0 && static_cast<size_t>(currentQuadrant) < PieSliceAwardItems.size())
        if (UIPieSliceRewardItem* item = PieSliceAwardItems[static_cast<size_t>(currentQuadrant)].get()) {
            Tween::Scale(item->gameObject(), {1.5f, 1.5f, 1}, 0.2f).setDelay(0.1f).setLoopPingPong(1);
            if (IsRare(item->rarityString)) {
                if (Image* glow = item->glowRarity.get()) glow->gameObject()->SetActive(true);
                AudioManager::Play(rareFindItem);
                AudioManager::Play(confettiSound);
                if (GameObject* c = confetti.get()) {
                    c->SetActive(true);
                    Handle<GameObject> shown(c);
                    Tween::Value(gameObject(), 0.0f, 1.0f, 5.0f).setOnComplete([shown] {
                        if (GameObject* g = shown.get()) g->SetActive(false);
                    });
                }
            } else {
                AudioManager::Play(commonFindItem);
            }
        }
    // Landing again on a known entry offers to remove it at once, provided fewer than two slices
    // are gone and the runic suffices.
    const int32_t cost = GetCurrentRunicCost();
    if (before > 0 && sliceDestroyedCount <= 1 && RunicDust::UIinteger() >= cost) OpenRunicConfirm(true, cost);
    // A fully white runic icon means the button already shows a price. It is written again because
    // the last paid spin may have raised it.
    if (Image* r = RunicImg.get(); r && r->color == Color::White()) ShowRunicCostForSpin();
    FadeOverlay(0, 0.5f, true);
    // Runs at the end of the third spin and of each later one, so the fourth is the first with
    // changed odds. With the template's factors common goes 40, 36, 32.4 while legendary goes 3,
    // 3.3, 3.63.
    if (spinCount >= 3)
        for (WeightTable& e : WeightTablesInstance)
            if (!e.bDeleted) e.weight *= e.weightMultiplyPerSpin;
}

// ---- buttons ----

int32_t UIDiscoveryPopup::GetCurrentRunicCost() const {
    const auto m = static_cast<int32_t>(RunicCostsPerSpin.size());
    if (m == 0) return MaxRunicCost;
    const int32_t i = runicSpinCount;
    if (i < m) return RunicCostsPerSpin[static_cast<size_t>(i)];
    const double raised = std::pow(2.0, i - m + 1) * RunicCostsPerSpin.back();
    // The cap is applied while the value is still a double, since many doublings would not fit an
    // int32_t.
    return static_cast<int32_t>(std::min(std::max(raised, 0.0), static_cast<double>(MaxRunicCost)));
}

void UIDiscoveryPopup::ShowRunicCostForSpin() {
    SetImageAlpha(RunicImg, 1);
    SetImageAlpha(AdImg, 0);
    if (Text* t = CostRunic.get()) t->text = std::to_string(GetCurrentRunicCost());
}

// Asks before runic is spent, either to remove the current slice or to spin again. Both answers
// lead to a new spin, but only the plain one raises runicSpinCount and with it the next price.
void UIDiscoveryPopup::OpenRunicConfirm(bool removal, int32_t cost) {
    // The callbacks hold a handle rather than this, because the wheel may be gone by the time the
    // player answers.
    Handle<UIDiscoveryPopup> self(this);
    popupOpen = true;
    if (removal) {
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_SPIN_DEL_TITLE", "UI_POPUP/SPENDRUNIC_SPIN_DEL_BODY", "DestroyPieSlice", cost,
                                       [self] {
                                           if (UIDiscoveryPopup* w = self.get()) w->DeleteQuadrant();
                                       });
        return;
    }
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_RETRY_SPIN_TITLE", "UI_POPUP/SPENDRUNIC_RETRY_SPIN_BODY", "DiscoveryWheelSpin", cost,
                                   [self, cost] {
                                       if (UIDiscoveryPopup* w = self.get()) {
                                           ++w->runicSpinCount;
                                           w->totRunicSpent += cost;
                                           w->StartSpin();
                                       }
                                   });
}

// One button with three stages: the opening spin, one extra spin for a video or a subscription,
// then spins for runic. A press while the wheel turns is ignored.
void UIDiscoveryPopup::SpinButton() {
    if (bSpinning) return;
    if (spinCount < 1) {
        StartSpin();
        return;
    }
    if (adSpinCount < 1) {
        if (EliteSubController::isSubscriber) {
            // The price appears now because the extra spin is used up by this press and the next
            // one has to be paid.
            ShowRunicCostForSpin();
            StartSpin();
            ++adSpinCount;
        } else {
            ShowAd();
        }
        return;
    }
    const int32_t cost = GetCurrentRunicCost();
    // Too little runic leads to the offer to buy more, which is made only with a connection;
    // offline the player just hears the error sound.
    if (RunicDust::GetCount() < cost) {
        if (platform::Service<platform::Reachability>::Get().IsReachable()) UISpendRunicPopup::CreateBuyMorePopup(cost, true);
        else
            AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    // The first two paid spins are plain. After that the button offers a removal until two slices
    // are gone, then plain spins again.
    OpenRunicConfirm(!(runicSpinCount < 2 || sliceDestroyedCount > 1), cost);
}

// Takes the slice under the pointer off the wheel, widens the others and spins again. The removed
// entry also leaves the draw, so its weight no longer counts.
void UIDiscoveryPopup::DeleteQuadrant() {
    totRunicSpent += sliceDestroyedCount == 1 ? 250 : 50;
    // A copy, because its share is still needed below while the table's entries are being changed.
    const WeightTable e = FindMappingForSlice(currentQuadrant);
    int32_t deleted = -1;
    for (size_t i = 0; i < WeightTablesInstance.size(); ++i)
        if (!WeightTablesInstance[i].bDeleted && WeightTablesInstance[i] == e) {
            // Marked rather than erased: randomArr stores table indexes, and erasing would shift
            // those behind it.
            WeightTablesInstance[i].bDeleted = true;
            deleted = static_cast<int32_t>(i);
            break;
        }
    if (deleted < 0) return;
    // Counts the entries left. Removing a share of 0.30 with four left gives each 0.075 more, so
    // 0.25 becomes 0.325 and the total stays 1.
    const auto k = static_cast<float>(std::count_if(WeightTablesInstance.begin(), WeightTablesInstance.end(), [](const WeightTable& w) { return !w.bDeleted; }));
    // The others share the removed slice, so the wheel stays full.
    if (k > 0)
        for (WeightTable& w : WeightTablesInstance)
            if (!w.bDeleted) w.wheelPercent += e.wheelPercent / k;
    // Erases by value, not by position, so the other slices keep their order around the wheel.
    std::erase(randomArr, deleted);
    --pieSegments;
    ++sliceDestroyedCount;
    BuildPie();
    StartSpin();
    AudioManager::Play(removePieSlice);
}

// Pays the kept reward, which need not be the slice last landed on, logs the wheel's totals and
// closes the screen. It does nothing during a spin, since the result is not settled yet.
void UIDiscoveryPopup::OkayButton() {
    if (bSpinning || currentQuadrant == -1) return;
    AudioManager::Play(collectItem);
    if (curReward && curReward->Award) {
        curReward->Award->AwardReward();
        DiscoveryStats stats{curReward->Award->ToString(), totRunicSpent, adSpinCount > 0, spinCount, sliceDestroyedCount, curReward->key};
        const std::string type = "{\"reward\":\"" + stats.reward + "\",\"runicCost\":" + std::to_string(stats.runicCost) +
                                 ",\"adWatch\":" + (stats.adWatch ? "true" : "false") + ",\"spins\":" + std::to_string(stats.spins) +
                                 ",\"slicesDestroyed\":" + std::to_string(stats.slicesDestroyed) + ",\"rewardRarity\":\"" +
                                 stats.rewardRarity + "\"}";
        Analytics::LogEvent("DiscoveryWheel", "Collect", type);
    }
    // A confirm opened from the wheel is closed with it, otherwise it would go on offering a spin
    // on a wheel that is gone.
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        if (popupOpen)
            if (UIScreen* confirm = screens->LoadedScreen(ScreenNames::SpendRunicPopup)) confirm->RemoveSelf();
    RemoveSelf();
}

// Pays out an open wheel when the player leaves without collecting. While a video is showing the
// wheel is left alone unless the game is really quitting, so the player can still return to the
// extra spin.
void UIDiscoveryPopup::CollectBeforeLeaving(bool quitting) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    UIScreen* shown = screens ? screens->LoadedScreen(kScreenName) : nullptr;
    auto* wheel = shown ? shown->GetComponent<UIDiscoveryPopup>() : nullptr;
    if (!wheel || (wheel->videoShowing && !quitting)) return;
    // OkayButton refuses a turning wheel, so the spin is brought to its end first: the start is
    // moved back by a whole spin and Update is run by hand, which lets EndSpin settle the reward.
    if (wheel->bSpinning) {
        wheel->startSpinTime = Time::time - wheel->SpinTimeInSeconds;
        wheel->Update();
    }
    wheel->OkayButton();
}

// Reads the starting table, so the answer does not follow the weight changes made during play. It
// is 0 when no entry is marked most valuable.
float UIDiscoveryPopup::GetMVPWeight() const {
    for (const WeightTable& e : WeightTables)
        if (e.bMostValuableSlice) return e.weight;
    return 0;
}

// ---- ads ----

void UIDiscoveryPopup::ShowAd() {
    videoShowing = true;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kAdClickBlock);
    const Event<AdsController::AdPlacements>::Handler success(this, &UIDiscoveryPopup::OnAdSuccess);
    // Each handler is removed before it is added, so a second attempt after a video closed without
    // success does not subscribe twice and grant two spins.
    AdsController::AdCompletedEvent.Remove(success);
    AdsController::AdCompletedEvent.Add(success);
    AdsController::AdClosedEvent.Remove(Action(this, &UIDiscoveryPopup::AdClosed));
    AdsController::AdClosedEvent.Add(Action(this, &UIDiscoveryPopup::AdClosed));
    AdsController::AdFailedEvent.Remove(Action(this, &UIDiscoveryPopup::AdCleanup));
    AdsController::AdFailedEvent.Add(Action(this, &UIDiscoveryPopup::AdCleanup));
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::ExtraDiscoverySpin);
}

// The event is shared by other placements, hence the check. Cleaning up first makes the grant
// happen once per video.
void UIDiscoveryPopup::OnAdSuccess(AdsController::AdPlacements placement) {
    if (placement != AdsController::AdPlacements::ExtraDiscoverySpin) return;
    AdCleanup();
    ++adSpinCount;
    ShowRunicCostForSpin();
    StartSpin();
}

// Only lifts the click block and leaves the handlers attached, so a success reported after the
// closing still grants the spin.
void UIDiscoveryPopup::AdClosed() {
    videoShowing = false;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kAdClickBlock);
}

void UIDiscoveryPopup::AdCleanup() {
    AdsController::AdCompletedEvent.Remove(Event<AdsController::AdPlacements>::Handler(this, &UIDiscoveryPopup::OnAdSuccess));
    AdsController::AdClosedEvent.Remove(Action(this, &UIDiscoveryPopup::AdClosed));
    AdsController::AdFailedEvent.Remove(Action(this, &UIDiscoveryPopup::AdCleanup));
    AdClosed();
}

// On return to the game the click block is lifted even if no closing event arrived, so the wheel
// cannot stay locked.
void UIDiscoveryPopup::OnApplicationPause(bool paused) {
    if (!paused) AdClosed();
}

// The ad events hold handlers bound to this object, so they must be detached before it goes.
void UIDiscoveryPopup::OnDestroy() {
    AdCleanup();
    UIScreen::OnDestroy();
}

// ---- template ----

namespace {

constexpr Color kDiscoveryPopupPanel{0.12f, 0.1f, 0.2f, 0.97f};
// Width and height of the wheel. The pointer tip runs at half of it, 190, and the reward icons sit
// at 0.32 of it, about 122 from the centre.
constexpr float kWheel = 380;

// weight sets the odds and share the drawn width, and the two are independent: legendary takes 10%
// of the wheel but has 3 chances in 100 at first. The shares have to add up to 1, or the slices
// leave a gap or overlap.
struct SliceSpec {
    const char* key;
    const char* category;
    float weight, share;
    bool mostValuable;
    float perSpin;
};
// Common slices grow less likely from the third spin on, so a patient player's odds rise.
constexpr SliceSpec kSlices[] = {
    {"common", "Common", 40, 0.30f, false, 0.9f},  {"uncommon", "Uncommon", 30, 0.25f, false, 0.95f},
    {"rare", "Rare", 18, 0.20f, false, 1.0f},      {"epic", "Epic", 9, 0.15f, false, 1.05f},
    {"legendary", "Epic", 3, 0.10f, true, 1.1f},
};

// Builds an icon placed distance above its parent's centre; BuildPie then turns that position to
// the middle of a slice. The kept reward uses the same icon with distance 0.
UIPieSliceRewardItem* RewardItem(Transform* parent, float distance) {
    GameObject* go = ScreenTemplates::Panel(parent, "PieSliceItem", 0, distance, 64, 64);
    go->GetComponent<Image>()->raycastTarget = false;
    auto* item = go->AddComponent<UIPieSliceRewardItem>();
    item->img = go->GetComponent<Image>();
    GameObject* glow = ScreenTemplates::Panel(go->transform(), "Glow", 0, 0, 76, 76);
    glow->GetComponent<Image>()->color = {1, 0.85f, 0.3f, 0.45f};
    glow->GetComponent<Image>()->raycastTarget = false;
    glow->transform()->SetAsFirstSibling();
    glow->SetActive(false);
    item->glowRarity = glow->GetComponent<Image>();
    GameObject* count = ScreenTemplates::Label(go->transform(), "Count", "", 16);
    ScreenTemplates::Place(count, {0.5f, 0}, {0, -10}, {90, 22});
    item->text = count->GetComponent<Text>();
    return item;
}

// Builds the popup switched off, so that the component finds its slices, tables and sounds in
// place when it wakes and sets up the pie.
GameObject* BuildDiscoveryPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIDiscoveryPopup::kScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* w = root->AddComponent<UIDiscoveryPopup>();
    w->isModal = true;
    w->useLandscapeModalRoot = true;
    auto* fade = root->AddComponent<CanvasGroup>();
    // Starts invisible; Start fades it in.
    fade->alpha = 0;
    w->fadeGroup = fade;
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.7f};
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 800);
    box->GetComponent<Image>()->color = kDiscoveryPopupPanel;
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/DISCOVERY_TITLE", 32)),
                           {0.5f, 1}, {0, -40}, {460, 50});

    GameObject* wheel = ScreenTemplates::Panel(box->transform(), "Wheel", 0, 90, kWheel, kWheel, false);
    for (size_t s = 0; s < std::size(kSlices); ++s) {
        GameObject* slice = ScreenTemplates::Panel(wheel->transform(), "Slice" + std::to_string(s), 0, 0, kWheel, kWheel);
        Image* img = slice->GetComponent<Image>();
        img->type = Image::Type::Filled;
        img->fillMethod = Image::FillMethod::Radial360;
        img->fillOrigin = 2;  // from the top, clockwise
        img->raycastTarget = false;
        w->Slices.emplace_back(img);
        UIDiscoveryPopup::WeightTable e;
        e.key = kSlices[s].key;
        e.weight = kSlices[s].weight;
        e.wheelPercent = kSlices[s].share;
        e.Award = Resources::Load<PieSliceAwardCategory>(std::string(PieSliceAwardCategory::kPathPrefix) + kSlices[s].category);
        e.bMostValuableSlice = kSlices[s].mostValuable;
        e.weightMultiplyPerSpin = kSlices[s].perSpin;
        w->WeightTables.push_back(e);
    }
    // Made after the slices, as are the axe and hub. BuildPie sends the slices to the front of the
    // sibling order, so these stay drawn on top.
    GameObject* items = CreateUIObject("Items", wheel->transform());
    ScreenTemplates::Place(items, {0.5f, 0.5f}, {0, 0}, {0, 0});
    w->UIParent = items->transform();
    w->PieSliceAwardItemPrefab = [](Transform* p) { return RewardItem(p, kWheel * 0.32f); };
    // An empty holder whose rotation stores the current angle; the visible pointer is its child,
    // which TurnAxe moves.
    GameObject* axe = CreateUIObject("Axe", wheel->transform());
    ScreenTemplates::Place(axe, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* pointer = ScreenTemplates::Panel(axe->transform(), "Pointer", 0, kWheel * 0.5f, 26, 26);
    pointer->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Pointer);
    pointer->GetComponent<Image>()->raycastTarget = false;
    GameObject* hub = ScreenTemplates::Panel(wheel->transform(), "Hub", 0, 0, 30, 30);
    hub->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Hub);
    hub->GetComponent<Image>()->raycastTarget = false;
    w->Axe = RectOf(axe);
    w->AxeTip = RectOf(pointer);
    w->axeTipRadius = kWheel * 0.5f;

    GameObject* kept = CreateUIObject("Kept", box->transform());
    ScreenTemplates::Place(kept, {0.5f, 0.5f}, {0, -160}, {0, 0});
    ScreenTemplates::Place(ScreenTemplates::Label(box->transform(), "KeptTitle", "UI_POPUP/DISCOVERY_KEPT", 18), {0.5f, 0.5f}, {-130, -160},
                           {200, 30});
    w->rewardIcon = RewardItem(kept->transform(), 0);
    w->rewardIcon->gameObject()->SetActive(false);  // until the first find

    GameObject* buttons = CreateUIObject("Buttons", box->transform());
    ScreenTemplates::Place(buttons, {0.5f, 0}, {0, 90}, {460, 90});
    auto* group = buttons->AddComponent<CanvasGroup>();
    // Hidden until the first spin has ended, when EndSpin fades the buttons in.
    group->alpha = 0;
    w->buttonGroup = group;
    GameObject* spin = ScreenTemplates::ButtonWithLabel(buttons->transform(), "SpinButton", "UI_POPUP/DISCOVERY_SPIN", -115, 0, 210, 70);
    spin->GetComponent<Image>()->color = {0.3f, 0.5f, 0.9f, 1};
    spin->GetComponent<Button>()->onClick.Add(Action(w, &UIDiscoveryPopup::SpinButton));
    GameObject* ad = ScreenTemplates::Panel(spin->transform(), "AdImg", 80, 0, 34, 34);
    ad->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Video);
    ad->GetComponent<Image>()->raycastTarget = false;
    w->AdImg = ad->GetComponent<Image>();
    GameObject* runic = ScreenTemplates::Panel(spin->transform(), "RunicImg", 62, 0, 26, 26);
    runic->GetComponent<Image>()->sprite = std::string(IconArt::kGuiFolder) + "RunicIcon";
    runic->GetComponent<Image>()->raycastTarget = false;
    w->RunicImg = runic->GetComponent<Image>();
    GameObject* cost = ScreenTemplates::Label(spin->transform(), "CostRunic", "", 16);
    ScreenTemplates::Place(cost, {0.5f, 0}, {62, 10}, {60, 20});
    w->CostRunic = cost->GetComponent<Text>();
    GameObject* collect = ScreenTemplates::ButtonWithLabel(buttons->transform(), "OkayButton", "UI_POPUP/DISCOVERY_COLLECT", 115, 0, 210, 70);
    collect->GetComponent<Image>()->color = {0.85f, 0.62f, 0.15f, 1};
    collect->GetComponent<Button>()->onClick.Add(Action(w, &UIDiscoveryPopup::OkayButton));
    GameObject* overlay = ScreenTemplates::Panel(buttons->transform(), "ButtonOverlay", 0, 0, 460, 90);
    overlay->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    auto* over = overlay->AddComponent<CanvasGroup>();
    w->buttonOverlay = over;  // over the buttons while the wheel turns

    // Slows towards the end: halfway through the time, 0.875 of the way is done. A replacement
    // must also give 0 at 0 and 1 at 1, because Update adds up its differences to cover the exact
    // distance.
    w->AnimCurve = [](float x) { return 1 - (1 - x) * (1 - x) * (1 - x); };
    for (const char* c : {"Audio/gui/snap", "Audio/gui/snap2"}) w->clickSound.push_back(Resources::Load<AudioClip>(c));
    w->rareFindItem = Resources::Load<AudioClip>("Audio/chest/rareitemchest");
    w->collectItem = Resources::Load<AudioClip>("Audio/chest/chestitem");
    w->commonFindItem = Resources::Load<AudioClip>("Audio/chest/chestitemspecial");
    w->confettiSound = Resources::Load<AudioClip>("Audio/gui/confetti");
    w->removePieSlice = Resources::Load<AudioClip>("Audio/gui/gui-slam");
    GameObject* confetti = ScreenTemplates::Panel(box->transform(), "Confetti", 0, 90, kWheel, kWheel);
    confetti->GetComponent<Image>()->sprite = EffectArt::kConfetti;
    confetti->GetComponent<Image>()->raycastTarget = false;
    confetti->SetActive(false);
    w->confetti = confetti;
    root->SetActive(true);
    return root;
}

} // namespace

void UIDiscoveryPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildDiscoveryPopup);
}
