/*
 * Tells the player what is missing and flies that text across the screen. A constructor picks the
 * texts, and SetUp takes the click block and places the rectangles; CustomAnimations then starts
 * Fly, whose tweens move the same rectangles that DrawView draws from. The message's exit tween
 * calls FinishPopup, which completes the popup, lets go of the block and redirects. The count of
 * holders is shared between flybys, so taking and releasing must stay paired. The popup has to be
 * owned by a shared_ptr for the flight to start.
 */
#include "ui/FlybyPopup.h"

#include <map>

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/ui/Localization.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataEvents.h"
#include "state/Struts.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

constexpr const char* kTitleTerm = "UI_POPUP/FLYBY_NOTENOUGH_TITLE";

// The special blocks that come from one kind of mob, and what the player does to that mob.
struct MobAction {
    BlockIndex block;
    const char* term;
};
constexpr MobAction kMobActions[] = {
    {BlockIndex::Gunpowder, "UI_POPUP/FLYBY_NOTENOUGH_MOBCREEP"},
    {BlockIndex::Tumbleweed, "UI_POPUP/FLYBY_NOTENOUGH_MOBTUMBLE"},
    {BlockIndex::Starfishshard, "UI_POPUP/FLYBY_NOTENOUGH_MOBSTARFISH"},
    {BlockIndex::Asteroidshard, "UI_POPUP/FLYBY_NOTENOUGH_MOBASTEROID"},
};
// Stands in for special blocks that have no row in the table.
constexpr const char* kGenericMobAction = "UI_POPUP/FLYBY_NOTENOUGH_MOBGENERIC";

float ScreenW() { return static_cast<float>(Screen::width); }
float ScreenH() { return static_cast<float>(Screen::height); }

std::string Term(const char* term) { return LocalizationManager::GetTranslation(term); }

std::string WithParam(std::string text, const char* name, const std::string& value) {
    return LocalizationManager::ApplyParameters(std::move(text), {{name, value}});
}

// Whether the flyby's hidden egg may be found now.
bool EggAvailable() { return GameData::IsEasterEggLocationEnabled(Struts::EasterEggUILocations::Flyby); }

} // namespace

// ---- construction ----------------------------------------------------------------------------

FlybyPopup::FlybyPopup(BlockIndex block, float popupDuration) {
    const std::string name = Localizer::GetLocalString(block);
    const auto& dict = BlockLevelManager::BlockDataDict();
    const auto found = dict.find(block);
    if (found == dict.end() || !found->second)
        Debug::LogError("FlybyPopup: no block data for " + std::string(EnumName(block)) + "; told as an ordinary block");
    // A copy, with default values when the data is missing, so the tests below need no null
    // checks.
    const BlockData data = found != dict.end() && found->second ? *found->second : BlockData{};
    std::string body;
    // The first match wins: these two kinds get their own text whatever their data says, and a
    // block from one of the teleport biomes is told so even if it is a boss soul.
    if (block == BlockIndex::EnderPearl) {
        body = Term("UI_POPUP/FLYBY_NOTENOUGH_BODYENDERPEARL");
        prestigeRedirect = true;
    } else if (block == BlockIndex::Runic) {
        body = Term("UI_POPUP/FLYBY_NOTENOUGH_BODYRUNIC");
        runicRedirect = true;
    } else if (data.BiomeAffinity == Biomes::Wasteland || data.BiomeAffinity == Biomes::Sky ||
               data.BiomeAffinity == Biomes::RudaviduvOrav) {
        body = WithParam(Term("UI_POPUP/FLYBY_NOTENOUGH_TELEPORTBIOME"), "BLOCK", name);
    } else if (data.isBossSoul) {
        body = WithParam(Term("UI_POPUP/FLYBY_NOTENOUGH_BOSS"), "BLOCK", name);
    } else if (!data.isSpecialBlock) {
        body = WithParam(Term("UI_POPUP/FLYBY_NOTENOUGH_BODYBLOCKS"), "BLOCK", name);
        chestRedirect = true;
    } else {
        // Tumbleweed, for example, ends with the MOBTUMBLE term, while a block outside the table
        // keeps the generic one.
        const char* action = kGenericMobAction;
        for (const MobAction& m : kMobActions)
            if (m.block == block) action = m.term;
        // The action is a term as well, so it is translated before it is put into the sentence.
        body = WithParam(WithParam(Term("UI_POPUP/FLYBY_NOTENOUGH_BODYMOB"), "BLOCK", name), "ACTION", Term(action));
    }
    SetUp(Term(kTitleTerm), std::move(body), popupDuration);
}

FlybyPopup::FlybyPopup(std::string popupTitle, std::string popupMessage, float popupDuration) {
    SetUp(std::move(popupTitle), std::move(popupMessage), popupDuration);
}

void FlybyPopup::SetUp(std::string popupTitle, std::string popupMessage, float popupDuration) {
    ResourceManager::Init();  // the shade it draws
    title = std::move(popupTitle);
    message = std::move(popupMessage);
    duration = popupDuration;
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->RegisterClickBlockSource(kClickBlockSource);
    // Set even when there was no manager to register with, so that the count and the later release
    // still match.
    holdsClickBlock_ = true;
    ++s_holding;

    const float SW = ScreenW(), SH = ScreenH();
    // Both texts start off the screen to the right.
    backgroundRect = std::make_shared<TweenRect>(TweenRect{{0, 0, SW, SH}, 0});
    // Each text is as wide as the screen, so it is centred when its x is 0. On a 1000 by 500
    // screen the title starts at x 1500, y 200, and later drifts from 60 to -60, through the
    // centre.
    titleRect = std::make_shared<TweenRect>(TweenRect{{1.5f * SW, 0.4f * SH, SW, 0.2f * SH}, 1});
    messageRect = std::make_shared<TweenRect>(TweenRect{{1.5f * SW, 0.55f * SH, SW, 0.2f * SH}, 1});
    if (EggAvailable()) {
        eggEnabled = true;
        eggLoc = std::make_shared<TweenRect>(TweenRect{{1.8f * SW, 0.75f * SH, 0.1f * SH, 0.1f * SH}, 1});
        eggTex = kEggTexture;
    }
    titleStyle = GUIUtil::baseTextStyle;
    titleStyle.alignment = TextAlign::UpperCenter;
    GUIUtil::FontSizeCalc(titleStyle, title, {0.4f * titleRect->rect.width, titleRect->rect.height});
    // Starts from the title's fitted style and is then fitted again to the message, in 0.7 of the
    // width where the title gets 0.4.
    messageStyle = titleStyle;
    GUIUtil::FontSizeCalc(messageStyle, message, {0.7f * messageRect->rect.width, messageRect->rect.height});
    customAnimations = true;
}

FlybyPopup::~FlybyPopup() { ReleaseClickBlock(); }

// ---- the click block -------------------------------------------------------------------------

void FlybyPopup::ReleaseClickBlock() {
    // FinishPopup, Cleanup and the destructor may all come here for one popup; the flag lets the
    // first through and makes the others do nothing.
    if (!holdsClickBlock_) return;
    holdsClickBlock_ = false;
    // Flybys share one source name: the first to leave must not free the taps while another
    // one still waits or flies.
    if (s_holding > 0) --s_holding;
    // With two flybys the first release takes the count from 2 to 1 and stops here; the second
    // reaches 0 and unregisters the source.
    if (s_holding > 0) return;
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->UnregisterClickBlockSource(kClickBlockSource);
}

void FlybyPopup::Cleanup() {
    // Once the flight has begun the block stays, and FinishPopup gives it back at the exit.
    if (!introAnimationsFired) ReleaseClickBlock();
}

// ---- the flight ------------------------------------------------------------------------------

void FlybyPopup::CustomAnimations() {
    auto self = std::static_pointer_cast<FlybyPopup>(weak_from_this().lock());
    GameLogic* root = GameLogic::Instance();
    if (!self || !root) {
        // Nothing can carry the flight (a popup not held as a shared object, or no root object):
        // it ends at once rather than hold the taps for ever.
        FinishPopup();
        return;
    }
    root->StartCoroutine(Fly(std::move(self)));
}

// Static, with the pointer taken by value: the coroutine frame then owns the popup across the
// wait, where a member coroutine would hold just a bare this.
Routine FlybyPopup::Fly(std::shared_ptr<FlybyPopup> self) {
    AudioManager::Play(ResourceManager::AudioLabel::FlyBy);
    // The shade takes 0.1 s, so the screen is already dark when the wait ends and the texts come
    // in.
    Tween::Alpha(nullptr, self->backgroundRect, 1.0f, 0.1f).setEase(Ease::InOutCubic);
    co_await WaitForSeconds{0.25f};

    // Scheduled all at once: the delays count from here, and every move keeps its y.
    const float SW = ScreenW(), d = self->duration;
    auto moveX = [](const std::shared_ptr<TweenRect>& r, float x, float seconds, float delay, Ease ease) -> TweenDescr& {
        return Tween::Move(nullptr, r, {x, r->rect.y}, seconds).setDelay(delay).setEase(ease);
    };
    // With a duration of 2.5, counted from the end of the wait, the entry runs from 0.1 to 0.4 s,
    // the drift from 0.25 to 2.75 s and the exit from 2.7 to 3.0 s. FinishPopup thus comes about
    // 3.25 s after the flight began.
    for (const auto& r : {self->titleRect, self->messageRect}) {
        moveX(r, 0.06f * SW, 0.3f, 0.1f, Ease::OutCubic);
        moveX(r, -0.06f * SW, d, 0.25f, Ease::Linear);
    }
    moveX(self->titleRect, -1.5f * SW, 0.3f, d + 0.2f, Ease::InCubic);
    // The exit's completion holds the popup until it has finished it.
    moveX(self->messageRect, -1.5f * SW, 0.3f, d + 0.2f, Ease::InCubic).setOnComplete([self] { self->FinishPopup(); });
    // The egg shares the texts' delays and durations but has its own targets, starting farther to
    // the right.
    if (self->eggEnabled && self->eggLoc) {
        moveX(self->eggLoc, 0.4f * SW, 0.3f, 0.1f, Ease::OutCubic);
        moveX(self->eggLoc, -0.2f * SW, d, 0.25f, Ease::OutCubic);
        moveX(self->eggLoc, -1.8f * SW, 0.3f, d + 0.2f, Ease::OutCubic);
    }
}

void FlybyPopup::FinishPopup() {
    // Completion and the release come before the redirect tests, so the early returns below cannot
    // skip them.
    popUpComplete = true;
    ReleaseClickBlock();
    if (redirectDisabled) return;
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    auto showTab2 = [manager](const char* screen) {
        // Show comes first because the tab is chosen on the loaded screen.
        manager->Show(screen);
        // A screen not built yet has no template: the manager shows nothing.
        if (UIScreenManager::UIScreen* shown = manager->LoadedScreen(screen))
            if (auto* tabs = shown->GetComponent<UITabbedWindow>()) tabs->ShowTabIndex(2);
    };
    // The block constructor sets at most one of these flags and the text constructor none, so the
    // order of the tests decides nothing for them.
    if (runicRedirect) showTab2(ScreenNames::StoreScreen);
    else if (chestRedirect) manager->Show(ScreenNames::ChestScreen);
    else if (prestigeRedirect) showTab2(ScreenNames::BiomeScreen);
}

// ---- drawing ---------------------------------------------------------------------------------

void FlybyPopup::DrawView() {
    // The calls paint in order, so the shade goes first and the texts lie over it.
    AtAlpha(*backgroundRect, [](Rect r) {
        if (ResourceManager::black60Pixel) Gui::DrawTexture(r, *ResourceManager::black60Pixel);
    });
    DrawText(*titleRect, title, titleStyle);
    DrawText(*messageRect, message, messageStyle);
    if (!eggEnabled || !eggLoc) return;
    bool tapped = false;
    AtAlpha(*eggLoc, [&](Rect r) {
        Gui::DrawTexture(r, eggTex);
        // The button has no style of its own and lies over the picture just drawn. The result is
        // carried out of the callback, so the screen changes below run after AtAlpha has returned.
        tapped = Gui::Button(r, "", GUIStyle::none());
    });
    // Asked again at the tap, since the location may have closed after SetUp looked.
    if (!tapped || !EggAvailable()) return;
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->CheckBackToRoot();
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
    UIFestiveEggPopup::CreateFestiveEggFromUI(Struts::EasterEggUILocations::Flyby);
    // The tweens are not cancelled here, so FinishPopup can still follow; this flag keeps it from
    // opening another screen over the egg popup. It still releases the click block.
    redirectDisabled = true;
    popUpComplete = true;
}
