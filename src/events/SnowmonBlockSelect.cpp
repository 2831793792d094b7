/*
 * Follows GameData::snowmonBlockList as it grows and turns its length into the picker's state:
 * title, highlighted slot, icons and, at three blocks, the snowman scene. Show empties the list
 * and starts a coroutine that compares the list's size with m_seen once a frame and calls
 * UpdateTitle when they differ. UpdateTitle redraws the header from the list, then has Papa Klawz
 * nod and a dig sound play. The builder at the end creates the header's objects and fills the
 * handles these methods use, which they test before touching.
 */
#include "events/SnowmonBlockSelect.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SnowmanArt.h"
#include "events/ViriDezuAnimation.h"
#include "mining/Block.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockScriptableObject.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

namespace {

// Indexed by the number of blocks already picked: 0 asks for the bottom, 2 for the top.
constexpr const char* kPickTitles[] = {"SEASONAL_WINTER/TITLE_BUILD_BOTTOM", "SEASONAL_WINTER/TITLE_BUILD_MIDDLE", "SEASONAL_WINTER/TITLE_BUILD_TOP"};
const Color kSlotPicking = Color::White(), kSlotWaiting{0.45f, 0.47f, 0.55f, 1};

std::string PickedIcon(BlockIndex b) {
    const BlockData* d = BlockCatalog::GetBlockData(b);
    return d ? d->Icon : std::string();
}

// A block without a resource gives an empty list, which PlayDigSound treats as silence.
std::vector<std::string> PickedDigSounds(BlockIndex b) {
    const auto resource = BlockCatalog::GetBlockResource(b);
    return resource ? resource->BlockDigAudio : std::vector<std::string>{};
}

// Does nothing for an empty handle or a part already in the wanted state, so callers may repeat a
// call freely.
void SetPickerPartOn(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

} // namespace

void SnowmonBlockSelect::Show() {
    showMythicals = false;
    disableRowCollapse = true;
    // Must come before the picks are counted: a block left from an earlier visit would make the
    // first tap count as the middle segment.
    GameData::snowmonBlockList.clear();
    UIFurnaceBlockSelectScreen::Show();
    SetPickerPartOn(baseIndicator, true);
    SetPickerPartOn(midIndicator, false);
    SetPickerPartOn(headIndicator, false);
    for (const Handle<UIBlockBiomeGroup>& g : m_widgetList)
        if (g && g->gameObject()->activeSelf()) g->ExpandView(true);
    rotDirection = ResourceManager::RollForChance(0.5);
    // The head has no icon to hide, as the third pick leaves the picker at once.
    for (const Handle<Image>& icon : {baseBlockImage, midBlockImage})
        if (icon) SetPickerPartOn(Handle<GameObject>(icon->gameObject()), false);
    m_seen = 0;
    UpdateTitle();
    // Reopening the screen must not leave two watchers running side by side.
    if (m_watch) StopCoroutine(m_watch);
    m_watch = StartCoroutine(WatchPicks());
}

Routine SnowmonBlockSelect::WatchPicks() {
    while (true) {
        // Comparing sizes rather than contents lets the same block picked twice in a row count as
        // two picks.
        if (GameData::snowmonBlockList.size() != m_seen) {
            m_seen = GameData::snowmonBlockList.size();
            UpdateTitle();
        }
        // Hands control back until the next frame; without it the loop would never return.
        co_await NextFrame{};
    }
}

void SnowmonBlockSelect::UpdateTitle() {
    const std::vector<BlockIndex>& picks = GameData::snowmonBlockList;
    const size_t n = picks.size();
    // Picks beyond the third change nothing here, so they build no further snowman.
    if (n > 3) return;
    // The titles end at index 2, so the third pick must not index the array.
    if (Localize* title = titleTextLoc.get()) title->SetTerm(n < 3 ? kPickTitles[n] : "");
    const Handle<Image> outlines[] = {baseImage, midImage, headImage};
    // The slot whose index equals the count is the one being picked: after one pick n is 1, so the
    // middle turns white and the other two grey. At three none matches.
    for (size_t i = 0; i < 3; ++i)
        if (Image* o = outlines[i].get()) o->color = i == n ? kSlotPicking : kSlotWaiting;
    // Show calls this with an empty list, where picks[n - 1] below would wrap round to a huge
    // index.
    if (n == 0) return;

    const auto showIcon = [&picks](const Handle<Image>& icon, const Handle<UIPopColorAnimation>& pop, size_t index) {
        if (Image* i = icon.get()) {
            i->sprite = PickedIcon(picks[index]);
            SetPickerPartOn(Handle<GameObject>(i->gameObject()), true);
        }
        if (UIPopColorAnimation* p = pop.get()) p->DoAnimation();
    };
    // Set before PlayDigSound runs below, which draws its clip from this list.
    digSounds = PickedDigSounds(picks[n - 1]);
    if (n == 1) {
        showIcon(baseBlockImage, baseBlockAni, 0);
        SetPickerPartOn(baseIndicator, false);
        SetPickerPartOn(midIndicator, true);
    } else if (n == 2) {
        showIcon(midBlockImage, midBlockAni, 1);
        SetPickerPartOn(midIndicator, false);
        SetPickerPartOn(headIndicator, true);
    }
    NodPapa();
    PlayDigSound();
    if (n < 3) return;

    // The third pick: back to the game and into the snowman's scene.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    // An assigned template wins; otherwise it is loaded by path. If neither exists, go stays null
    // and no snowman is set up.
    std::shared_ptr<Template> scene = snomonScenePrefab ? snomonScenePrefab : Resources::Load<Template>(ViriDezuAnimation::kTemplatePath);
    GameObject* go = scene ? Object::Instantiate(*scene, nullptr) : nullptr;
    // The list runs from bottom to top but is handed over top first. Its size is tested again
    // because picks refers to the shared list, not a copy taken before the screens closed.
    if (ViriDezuAnimation* snowman = go ? go->GetComponent<ViriDezuAnimation>() : nullptr; snowman && picks.size() > 2)
        snowman->SetBlocks(picks[2], picks[1], picks[0]);
    AudioManager::Play(ResourceManager::AudioLabel::CheerfulPopup);
}

// Papa Klawz takes another look and tilts his head the other way.
void SnowmonBlockSelect::NodPapa() {
    Image* face = pKlawz.get();
    if (face && pKlawzOptions.size() > 1) {
        std::vector<std::string> others;
        // Leaving out the current face guarantees a visible change: with four faces, the draw is
        // among the other three.
        for (const std::string& o : pKlawzOptions)
            if (o != face->sprite) others.push_back(o);
        if (!others.empty()) face->sprite = others[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(others.size())))];
    }
    if (RectTransform* r = pKlawzRect.get()) {
        // The tilt starts at 5 degrees and stays within 12: a draw of 0.5 gives 8.5. rotDirection
        // sets its sign and flips after each nod.
        const float angle = 5.0f + 7.0f * static_cast<float>(ResourceManager::rand.NextDouble());
        Tween::RotateZ(r->gameObject(), rotDirection ? angle : -angle, 0.4f).setEase(Ease::OutBack);
    }
    rotDirection = !rotDirection;
}

void SnowmonBlockSelect::PlayDigSound() const {
    if (digSounds.empty()) return;
    const std::string& name = digSounds[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(digSounds.size())))];
    AudioManager::Play(Resources::Load<AudioClip>(Block::kAudioPathPrefix + name));
}

// ---- the template ----

namespace {

constexpr float kPickerHeader = 170;
// The snowman's slots in the header, bottom to top: centre from the panel's top and size.
constexpr float kSlotY[3] = {-190, -134, -88};
// Neighbouring slots overlap so the segments look stacked: the bottom's upper edge is at -190 + 36
// = -154, the middle's lower edge at -134 - 31 = -165.
constexpr Vector2 kSlotSize[3] = {{90, 72}, {76, 62}, {64, 54}};
constexpr float kSlotX = 40;

GameObject* BuildSnowmonBlockSelect(Transform* parent) {
    const auto frame = SnowmonBlockSelect::BuildFrame(parent, SnowmonBlockSelect::kScreenName, "SEASONAL_WINTER/TITLE_BUILD_BOTTOM", kPickerHeader);
    auto* screen = frame.root->AddComponent<SnowmonBlockSelect>();
    screen->Wire(frame, UIBlockInventoryTab::GroupTemplate(true, &UIBlockWidget::OnSnowmonSelectBlock, "Snowman"));
    // The blocks the player holds, of any kind; a block with no recipe counts as much as one with.
    screen->showRecipeBlocks = false;
    screen->showInventoryBlocks = true;
    screen->showBlocksWithoutRecipe = true;
    screen->showBlocksWithoutQuantity = false;
    ScreenTemplates::FitToOneLine(frame.title, 14);
    screen->titleTextLoc = frame.title->GetComponent<Localize>();

    Transform* panel = frame.frame->transform();
    GameObject* papa = ScreenTemplates::Panel(panel, "PapaKlawz", 0, 0, 0, 0);
    ScreenTemplates::Place(papa, {0, 1}, {78, -140}, {104, 104});
    papa->GetComponent<Image>()->raycastTarget = false;
    // Must run before front() below, which needs at least one face; the calmest, Papa0, comes
    // first.
    for (int i = 0; i < SnowmanArt::kPapaEmotes; ++i) screen->pKlawzOptions.push_back(SnowmanArt::Path("Papa" + std::to_string(i)));
    papa->GetComponent<Image>()->sprite = screen->pKlawzOptions.front();
    screen->pKlawz = papa->GetComponent<Image>();
    screen->pKlawzRect = RectOf(papa);

    // Pointers to the screen's own handles, in slot order, let one loop fill all three of each
    // kind.
    Handle<Image>* outlines[] = {&screen->baseImage, &screen->midImage, &screen->headImage};
    Handle<GameObject>* markers[] = {&screen->baseIndicator, &screen->midIndicator, &screen->headIndicator};
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = ScreenTemplates::Panel(panel, std::string("Slot") + std::to_string(i), 0, 0, 0, 0);
        ScreenTemplates::Place(slot, {0.5f, 1}, {kSlotX, kSlotY[i]}, kSlotSize[i]);
        slot->GetComponent<Image>()->sprite = SnowmanArt::OutlinePath(i);
        slot->GetComponent<Image>()->raycastTarget = false;
        *outlines[i] = slot->GetComponent<Image>();
        GameObject* marker = ScreenTemplates::Panel(panel, std::string("Marker") + std::to_string(i), 0, 0, 0, 0);
        // Sits 20 past the slot's right edge, so it moves inward as the slots narrow: x is 105 at
        // the bottom, 98 in the middle and 92 at the top.
        ScreenTemplates::Place(marker, {0.5f, 1}, {kSlotX + kSlotSize[i].x / 2 + 20, kSlotY[i]}, {24, 24});
        marker->GetComponent<Image>()->sprite = SnowmanArt::Path("Marker");
        marker->GetComponent<Image>()->color = {1, 0.86f, 0.35f, 1};
        marker->GetComponent<Image>()->raycastTarget = false;
        marker->SetActive(i == 0);
        *markers[i] = marker;
        if (i == 2) continue;
        GameObject* icon = ScreenTemplates::Panel(slot->transform(), "Block", 0, 0, 44, 44);
        icon->GetComponent<Image>()->raycastTarget = false;
        icon->SetActive(false);
        (i == 0 ? screen->baseBlockImage : screen->midBlockImage) = icon->GetComponent<Image>();
        (i == 0 ? screen->baseBlockAni : screen->midBlockAni) = icon->AddComponent<UIPopColorAnimation>();
    }
    frame.root->SetActive(true);
    return frame.root;
}

} // namespace

// Hands over the builder itself without running it; no screen is created here.
void SnowmonBlockSelect::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildSnowmonBlockSelect); }
