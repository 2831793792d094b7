// Every screen a player can reach, opened in the booted game in the window at six window sizes
// (a phone, a small and a large one, the 3:4 shape a small window snaps to, a 16:10 and a 5:4
// landscape window): each registered screen
// template ("UI/Screens/<name>") is shown, looked at and closed with the back key. A screen fails on
// a text that is a term id or holds an unformatted placeholder or a raw tag, a text cut off by its
// own rectangle, a text or button outside the canvas, two buttons that overlap, a menu that runs
// out of the landscape column or into the field, or when Back leaves it open. A new screen takes part by registering its template; one that needs something set up
// first names its opener in kOpeners. One screenshot of each goes to the build folder
// (build/<preset>/tests/screens-<size>/), or to $TW_SCREENSHOT_DIR. At each size every button of
// the HUD and of each screen (on each of its tabs) is also pressed once: it must do something the
// player sees (open or close a screen, change what is drawn, open a link) or show why it cannot;
// the few it does not press are listed with their reasons.
#include "WindowTest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "engine/MainThreadQueue.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIBoostPopup.h"
#include "abilities/StatusEffectController.h"
#include "backend/RemadeStoreNotice.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossQuestPanel.h"
#include "bosses/BossScript.h"
#include "bosses/UIBossRushScreen.h"
#include "bosses/UIBossTimer.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestController.h"
#include "chests/ui/UIChestDiscover.h"
#include "debug/AbilityCommands.h"
#include "engine/ui/Image.h"
#include "mining/BiomeController.h"
#include "progression/PrestigeController.h"
#include "progression/UIQuestRow.h"
#include "mining/BlockFieldView.h"
#include "mining/TapClickArea.h"
#include "progression/RecordsController.h"
#include "progression/UIDailyRewards.h"
#include "services/UICTAController.h"
#include "services/UICTALine.h"
#include "services/UIFriendInvitePickaxePopup.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "engine/ui/Text.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataTutorials.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/UIFTEFinger.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/FTETutorial_8.h"
#include "tutorials/FTETutorial_9.h"
#include "tutorials/UIFTEFinger.h"
#include "store/UIBlockSyncTab.h"
#include "store/UIRunicStoreTab.h"
#include "ui/UIHUDController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/FTETutorialBase.h"
#include "tutorials/UITutorialManager.h"
#include "events/ChatBoxController.h"
#include "events/EventController.h"
#include "events/SnowmonBlockSelect.h"
#include "events/TeamManager.h"
#include "events/UIHeartEventScreen.h"
#include "events/UISeasonalBadgeInfoPopup.h"
#include "events/UITeamSelectPopup.h"
#include "events/UISnowmonBuildScreen.h"
#include "mining/BootedGame.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "progression/MissionGoal.h"
#include "progression/TrophyController.h"
#include "progression/UIGoalCompleteModal.h"
#include "progression/UITrophyWinModal.h"
#include "pickaxes/UIPickaxeInfoPopup.h"
#include "store/EliteSubController.h"
#include "store/UISpecialofferUpsell.h"
#include "store/UIVIPScreen.h"
#include "support/EveryStrip.h"
#include "support/FakeReachability.h"
#include "platform/Browser.h"
#include "platform/Service.h"
#include "ui/GUIextensions.h"
#include "ui/PopupLook.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"
#include "services/UINewsScreen.h"

using namespace engine;

namespace {

struct WindowSize {
    int w, h;
};

// Screens that are always up (the HUD and its strips, the root screen): checked with every screen
// shown over them, never opened or closed on their own.
bool AlwaysShown(const std::string& name) {
    const UIScreenManager* m = UIScreenManager::Instance.get();
    if (name == ScreenNames::Main || name == ScreenNames::UIHUDController) return true;
    const UIScreenManager::UIScreen* s = m ? m->LoadedScreen(name) : nullptr;
    return s && s->IsHud();
}

// A text that should never reach the screen: a term's id, a placeholder left unformatted, or a
// tag the text layer did not take.
std::string WhyNotAText(const std::string& text) {
    if (text.find("{0}") != std::string::npos || text.find("{1}") != std::string::npos) return "an unformatted {0}";
    if (text.find("{[") != std::string::npos || text.find("[NUM]") != std::string::npos) return "an unformatted parameter";
    for (const char* tag : {"<size", "<color", "</", "<b>", "<i>", "<alpha"})
        if (text.find(tag) != std::string::npos) return "a raw tag";
    if (text.find(' ') == std::string::npos && text.size() > 3) {
        if (std::string known; LocalizationManager::TryGetTranslation(text, known)) return "a term id";
        // Ids of the platform's lists ("tw.achievement.HundredPicks") and terms' keys ("UI_MENUS/X").
        if (text.rfind("tw.", 0) == 0) return "an id";
        const size_t slash = text.find('/');
        if (slash != std::string::npos && slash > 0 && std::isupper(static_cast<unsigned char>(text[0])) &&
            std::all_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '/'; }))
            return "a term id";
    }
    return "";
}

// A control of the layer over every screen (the tutorials' finger, the flybys).
bool AboveAll(const Button* b) {
    const UIScreenManager* m = UIScreenManager::Instance.get();
    const Transform* over = m && m->overLayer ? m->overLayer.get() : nullptr;
    return over && b->transform()->IsChildOf(over);
}

bool InLandscapeModalRoot(const UIScreenManager::UIScreen* s) {
    const UIScreenManager* m = UIScreenManager::Instance.get();
    return m && m->landscapeModalRoot && s->transform()->IsChildOf(m->landscapeModalRoot.get());
}

// A screen nothing of which a tap anywhere on the window reaches (a note over the game).
bool TakesNoTap(const UIScreenManager::UIScreen* s) {
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const Vector2 at{Screen::width * (i + 0.5f) / (kSteps + 1), Screen::height * (j + 0.5f) / (kSteps + 1)};
            GameObject* top = EventSystem::RaycastTop(at);
            if (top && top->transform()->IsChildOf(s->transform())) return false;
        }
    return true;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

// Frames that nobody looks at (a hundred screens at four sizes would spend most of their time
// drawing).
using MeasureOnly = tw::test::MeasureOnly;

class ScreenCheckWindowTest : public tw::test::WindowTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        openAtSetUp = false;
        WindowTest::SetUp();
        Open(GetParam().w, GetParam().h);
        Graphics::SetRenderer(&quiet);
        shotDir = ShotDir();
    }

    // One frame drawn in the window, looked at and written as name.png; what is wrong with it.
    // The screen of that name (or `screen`) is the one looked at in front.
    std::vector<std::string> LookAndShoot(const std::string& name, const std::string& screen = "") {
        return DrawAndShoot(name, [this, &name, &screen] {
            const UIScreenManager* m = UIScreenManager::Instance.get();
            return LookAtFrame(m ? m->GetActiveScreen(screen.empty() ? name : screen) : nullptr);
        });
    }

    // One frame drawn in the window, written as name.png; what `look` finds wrong with it.
    std::vector<std::string> DrawAndShoot(const std::string& name, const std::function<std::vector<std::string>()>& look) {
        Graphics::SetRenderer(&window);
        Step(1);
        std::vector<std::string> faults = look();
        EXPECT_TRUE(window.WriteScreenshot(shotDir + "/" + name + ".png"));
        Graphics::SetRenderer(&quiet);
        return faults;
    }

    std::string SizeName() const { return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h); }

    std::string ShotDir() const {
        // CTest runs the tests in the build folder's tests/.
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        std::string base = dir ? dir : std::filesystem::current_path().string();
        std::string path = base + "/screens-" + SizeName();
        std::filesystem::create_directories(path);
        return path;
    }

    bool Shown(const std::string& name) const {
        const UIScreenManager* m = UIScreenManager::Instance.get();
        return m && m->GetActiveScreen(name) != nullptr;
    }

    // What is wrong with the frame now drawn, one line each.
    // The texts a player sees: drawn, and not under something opaque drawn after them (a menu
    // over the field, a panel over the screen below); with `dimmed`, those that show through a
    // popup's dim are left out too (they are the screen below, not the popup's).
    static std::vector<const DrawCommand*> VisibleTexts(bool dimmed = true) {
        const auto& cmds = Graphics::LastFrame().Commands();
        std::vector<const DrawCommand*> texts;
        for (size_t i = 0; i < cmds.size(); ++i) {
            const DrawCommand& cmd = cmds[i];
            if (cmd.kind != DrawCommand::Kind::Text || cmd.color.a <= 0.01f || cmd.text.empty()) continue;
            if (cmd.clip && (cmd.clipRect.width <= 0 || cmd.clipRect.height <= 0)) continue;
            const Rect box = cmd.clip ? cmd.rect.Intersection(cmd.clipRect) : cmd.rect;
            const Vector2 middle = box.center();
            bool covered = false;
            for (size_t j = i + 1; j < cmds.size() && !covered; ++j) {
                const DrawCommand& over = cmds[j];
                const float opaque = dimmed ? 0.85f : 0.3f;
                if ((over.kind != DrawCommand::Kind::FillRect && over.kind != DrawCommand::Kind::Sprite) || over.color.a < opaque)
                    continue;
                const Rect r = over.clip ? over.rect.Intersection(over.clipRect) : over.rect;
                covered = r.Contains(middle);
            }
            if (!covered) texts.push_back(&cmd);
        }
        return texts;
    }

    struct Pressable {
        std::string name;
        Rect rect;
        Button* button;
    };
    // Buttons a player can press (the topmost thing under their middle): on the screen, and not
    // over one another. A button under a screen, or scrolled or slid out of view, is not. One cut
    // by the screen's edge is noted in faults.
    static std::vector<Pressable> PressableButtons(std::vector<std::string>* faults) {
        const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        std::vector<Pressable> buttons;
        for (Button* b : Object::FindObjectsOfType<Button>()) {
            if (!b->isActiveAndEnabled() || !b->interactable || !b->IsInteractable()) continue;
            RectTransform* rt = RectOf(b->gameObject());
            if (!rt) continue;
            const Rect r = rt->ScreenRectTopLeft();
            if (r.width < 2 || r.height < 2) continue;
            // What a list's mask leaves of it, as the taps see it.
            Rect inside = r.Intersection(screen);
            for (Transform* t = b->transform()->parent(); t && inside.width > 0 && inside.height > 0; t = t->parent())
                if (t->gameObject()->GetComponent<RectMask2D>())
                    if (RectTransform* mask = RectOf(t->gameObject())) inside = inside.Intersection(mask->ScreenRectTopLeft());
            if (inside.width <= 0 || inside.height <= 0) continue;
            const Vector2 middle = inside.center();
            GameObject* top = EventSystem::RaycastTop({middle.x, static_cast<float>(Screen::height) - middle.y});
            if (!top || !top->transform()->IsChildOf(b->transform())) continue;
            const std::string name = b->gameObject()->name();
            if (!Holds(screen, r) && (inside.width < r.width - 1 || inside.height < r.height - 1))
                if (faults) faults->push_back("button " + name + " is cut by the screen's edge");
            buttons.push_back({name, inside, b});
        }
        return buttons;
    }

    // Where a drawn text's letters stand, line by line: its lines as the window's font wraps them
    // at its rectangle's width, each placed by the text's alignment, the glyphs' body of each,
    // inside its clip.
    std::vector<Rect> LinesOf(const DrawCommand& cmd) {
        const std::string text = cmd.text.str();
        auto width = [&](const std::string& s) { return window.MeasureText(s, cmd.fontSize, cmd.textStyle).x; };
        const float lineHeight = window.MeasureText("Ag", cmd.fontSize, cmd.textStyle).y;
        std::vector<float> widths;
        std::istringstream paragraphs(text);
        for (std::string paragraph; std::getline(paragraphs, paragraph);) {
            std::istringstream words(paragraph);
            std::string line;
            for (std::string word; words >> word;) {
                const std::string longer = line.empty() ? word : line + " " + word;
                if (!line.empty() && width(longer) > cmd.rect.width + 1) {
                    widths.push_back(width(line));
                    line = word;
                } else {
                    line = longer;
                }
            }
            widths.push_back(width(line));
        }
        if (widths.empty()) widths.push_back(0);
        const float height = lineHeight * static_cast<float>(widths.size());
        const int a = static_cast<int>(cmd.align);
        const float top = cmd.rect.y + (a / 3 == 1 ? (cmd.rect.height - height) / 2 : a / 3 == 2 ? cmd.rect.height - height : 0);
        std::vector<Rect> lines;
        for (size_t i = 0; i < widths.size(); ++i) {
            const float w = std::min(widths[i], cmd.rect.width);
            const float x = cmd.rect.x + (a % 3 == 1 ? (cmd.rect.width - w) / 2 : a % 3 == 2 ? cmd.rect.width - w : 0);
            Rect line{x, top + lineHeight * (static_cast<float>(i) + 0.1f), w, lineHeight * 0.8f};
            if (cmd.clip) line = line.Intersection(cmd.clipRect);
            if (line.width > 0 && line.height > 0) lines.push_back(line);
        }
        return lines;
    }

    // The open menus and popups (not the HUD, not the root screen) that show, each with what it
    // shows: its pictures that hide what lies under them (a popup's shade among them) and its texts.
    struct ScreenInFront {
        std::string name;
        std::vector<Rect> pictures;
        std::string texts;  // all of them, one a line
        const UIScreenManager::UIScreen* screen = nullptr;
    };
    static std::vector<ScreenInFront> OpenScreens() {
        const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        std::vector<ScreenInFront> open;
        const UIScreenManager* m = UIScreenManager::Instance.get();
        if (!m) return open;
        for (const auto& h : m->ActiveScreens()) {
            const UIScreenManager::UIScreen* s = h.get();
            if (!s || s->IsHud() || s->IsRootScreen() || !s->gameObject()->activeInHierarchy()) continue;
            ScreenInFront o{s->gameObject()->name(), {}, {}, s};
            for (const Image* image : s->gameObject()->GetComponentsInChildren<Image>())
                if (image->isActiveAndEnabled() && image->color.a * GroupStateOf(image->gameObject()).alpha >= 0.3f)
                    if (const Rect r = RectOf(image->gameObject())->ScreenRectTopLeft().Intersection(screen); r.width > 1 && r.height > 1)
                        o.pictures.push_back(r);
            for (const Text* text : s->gameObject()->GetComponentsInChildren<Text>()) o.texts += text->text + "\n";
            if (!o.pictures.empty()) open.push_back(std::move(o));
        }
        return open;
    }

    // The field and the menus beside it share the window: the tunnel's opening around the block
    // lies in the field's band, inside the window; in landscape a menu in the column stays in it,
    // clear of the opening (what a list's mask hides does not count).
    static std::vector<std::string> ColumnAndFieldFaults(const std::vector<ScreenInFront>& open) {
        std::vector<std::string> faults;
        const UIScreenManager* m = UIScreenManager::Instance.get();
        const Rect band = UIHUDController::FieldBand();
        const Rect block = TapClickArea::BlockRect();
        const float tile = block.width / TapClickArea::kTilesPerBlock;
        const Rect opening{block.x - tile, block.y - tile, block.width * TapClickArea::kOpeningPerBlock, block.height + tile};
        auto out = [](const char* what, float by) { return std::string(what) + " by " + std::to_string(static_cast<int>(std::lround(by))) + " px"; };
        if (BiomeController::CurrentBiome().currentBlock && UIHUDController::Instance) {
            if (opening.x < band.x - 0.5f) faults.push_back(out("the field's opening reaches left of its band", band.x - opening.x));
            if (opening.xMax() > band.xMax() + 0.5f) faults.push_back(out("the field's opening reaches right of its band", opening.xMax() - band.xMax()));
        }
        if (!GUIextensions::IsLandscape || !m || !m->uiRoot) return faults;
        const Rect column = m->uiRoot->ScreenRectTopLeft();
        for (const ScreenInFront& o : open) {
            if (o.screen->IsModal() || InLandscapeModalRoot(o.screen)) continue;
            float left = 0, right = 0;
            for (const Image* image : o.screen->gameObject()->GetComponentsInChildren<Image>()) {
                if (!image->isActiveAndEnabled() || image->color.a * GroupStateOf(image->gameObject()).alpha < 0.3f) continue;
                Rect r = RectOf(image->gameObject())->ScreenRectTopLeft();
                for (Transform* t = image->transform()->parent(); t && r.width > 0 && r.height > 0; t = t->parent())
                    if (t->gameObject()->GetComponent<RectMask2D>())
                        if (RectTransform* mask = RectOf(t->gameObject())) r = r.Intersection(mask->ScreenRectTopLeft());
                if (r.width <= 1 || r.height <= 1) continue;
                left = std::max(left, column.x - r.x);
                right = std::max({right, r.xMax() - column.xMax(), r.xMax() - opening.x});
            }
            if (left > 0.5f) faults.push_back(o.name + ": " + out("runs off the column's left edge", left));
            if (right > 0.5f) faults.push_back(o.name + ": " + out("runs out of the column into the field", right));
        }
        return faults;
    }

    // `shown`: the screen looked at; while it is modal, nothing of the screens below it answers a tap.
    std::vector<std::string> LookAtFrame(const UIScreenManager::UIScreen* shown) {
        std::vector<std::string> faults;
        const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        std::set<std::string> seen;
        const std::vector<const DrawCommand*> visible = VisibleTexts();
        for (const DrawCommand* shown : visible) {
            const DrawCommand& cmd = *shown;
            const std::string text = cmd.text.str();
            if (const std::string why = WhyNotAText(text); !why.empty() && seen.insert(text).second)
                faults.push_back("\"" + text + "\" is " + why);
        }
        for (const auto& cut : window.CutTextsLastFrame()) {
            // A text scrolled partly out of its list is the list's to show; one cut by its own
            // rectangle or by the screen's edge does not show whole.
            // A text slid out of view whole is not on the screen at all.
            if (cut.shown.width <= 0 || cut.shown.height <= 0) continue;
            const bool byMask = cut.clip.width < cut.box.width - 1 || cut.clip.height < cut.box.height - 1;
            const bool offScreen = cut.drawn.x < screen.x - 1 || cut.drawn.xMax() > screen.xMax() + 1 ||
                                   cut.drawn.y < screen.y - 1 || cut.drawn.yMax() > screen.yMax() + 1;
            if (byMask && !offScreen) continue;
            if (!seen.insert("cut:" + cut.text).second) continue;
            std::ostringstream out;
            out << "\"" << cut.text << "\" is cut " << (offScreen ? "by the screen's edge" : "by its rectangle")
                << " (shaped " << cut.drawn.width << "x" << cut.drawn.height << ", shown " << cut.shown.width << "x"
                << cut.shown.height << ")";
            faults.push_back(out.str());
        }
        std::vector<Pressable> buttons = PressableButtons(&faults);
        // A modal popup that asks something takes every tap around it, in a landscape window too:
        // nothing of the screens below answers through it. (A note that never takes a tap leaves
        // the rest to the player.)
        if (shown && shown->IsModal()) {
            const auto own = [&](const Pressable& p) { return p.button->transform()->IsChildOf(shown->transform()); };
            if (std::any_of(buttons.begin(), buttons.end(), own))
                for (const Pressable& p : buttons)
                    if (!own(p) && !AboveAll(p.button)) faults.push_back("button " + p.name + " of the screen below answers through the modal");
        }
        // A text whose letters run under a button that is not its own (a label beside an info
        // button, a wrapped line under the button below it): where the letters stand, measured
        // with the window's font.
        std::set<std::string> under;
        const std::vector<const DrawCommand*> readable = VisibleTexts(false);
        for (const DrawCommand* shown : readable) {
            const DrawCommand& cmd = *shown;
            const std::string text = cmd.text.str();
            for (const Rect& letters : LinesOf(cmd))
            for (const Pressable& b : buttons) {
                const Rect both = letters.Intersection(b.rect);
                if (both.width <= 3 || both.height <= 3 || Holds(b.rect, letters)) continue;
                // Only where the button is what a tap there reaches (the text may lie over it).
                const Vector2 at = both.center();
                GameObject* top = EventSystem::RaycastTop({at.x, static_cast<float>(Screen::height) - at.y});
                if (!top || !top->transform()->IsChildOf(b.button->transform())) continue;
                if (under.insert(text + "|" + b.name).second)
                    faults.push_back("\"" + text + "\" runs under button " + b.name);
            }
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect a = buttons[i].rect, b = buttons[j].rect, both = a.Intersection(b);
                if (both.width <= 2 || both.height <= 2) continue;
                // A backdrop that takes the taps around a popup holds the popup's buttons whole.
                if (Holds(a, b) || Holds(b, a)) continue;
                faults.push_back("buttons " + buttons[i].name + " and " + buttons[j].name + " overlap");
            }
        // A popup's buttons stand inside its box (the largest picture of it short of the whole
        // screen, as opaque as a box is).
        if (shown && shown->IsModal()) {
            Rect box{};
            for (const Image* image : shown->gameObject()->GetComponentsInChildren<Image>()) {
                if (!image->isActiveAndEnabled() || image->color.a * GroupStateOf(image->gameObject()).alpha < 0.7f) continue;
                const Rect r = RectOf(image->gameObject())->ScreenRectTopLeft().Intersection(screen);
                if (r.width * r.height > 0.9f * screen.width * screen.height) continue;
                if (r.width * r.height > box.width * box.height) box = r;
            }
            if (box.width > 0)
                for (const Pressable& p : buttons)
                    if (p.button->transform()->IsChildOf(shown->transform()) && !Holds(box, p.rect) && !Holds(p.rect, box))
                        faults.push_back("button " + p.name + " stands outside its popup's box");
            for (const std::string& f : PopupsOwnFaults(*shown, box)) faults.push_back(f);
        }
        // Nothing of the HUD, the tutorials or a fight lies over an open menu or popup: a text
        // that reads over an open screen's pictures is one of the open screens' own.
        // A text over one of the pictures that nothing drawn after it covers there lies over it;
        // the label of a control a tap there reaches (the menu bar's) is meant to.
        const std::vector<ScreenInFront> open = OpenScreens();
        const auto& drawn = Graphics::LastFrame().Commands();
        auto coveredAfter = [&](const DrawCommand* cmd, Vector2 at) {
            for (size_t j = static_cast<size_t>(cmd - drawn.data()) + 1; j < drawn.size(); ++j) {
                const DrawCommand& over = drawn[j];
                if ((over.kind == DrawCommand::Kind::FillRect || over.kind == DrawCommand::Kind::Sprite) && over.color.a >= 0.3f &&
                    (over.clip ? over.rect.Intersection(over.clipRect) : over.rect).Contains(at))
                    return true;
            }
            return false;
        };
        for (const DrawCommand* cmd : readable) {
            const std::string text = cmd->text.str();
            if (std::any_of(open.begin(), open.end(), [&](const ScreenInFront& o) { return o.texts.find(text) != std::string::npos; }))
                continue;  // a line or a run of one of its own
            for (const Rect& letters : LinesOf(*cmd)) {
                const Vector2 middle = letters.center();
                GameObject* top = EventSystem::RaycastTop({middle.x, static_cast<float>(Screen::height) - middle.y});
                if (const Button* b = top ? top->GetComponentInParent<Button>() : nullptr) {
                    const auto labels = b->gameObject()->GetComponentsInChildren<Text>();
                    if (std::any_of(labels.begin(), labels.end(), [&](const Text* t) { return t->text == text; })) continue;
                }
                for (const ScreenInFront& o : open)
                    for (const Rect& r : o.pictures)
                        if (const Rect both = letters.Intersection(r); both.width > 2 && both.height > 2 &&
                                                                     !coveredAfter(cmd, both.center()) && seen.insert("over:" + text).second)
                            faults.push_back("\"" + text + "\" lies over the open " + o.name);
            }
        }
        for (const std::string& f : ColumnAndFieldFaults(open)) faults.push_back(f);
        // Two texts of one row stand apart: the letters of neither run into the other's.
        for (size_t i = 0; i < readable.size(); ++i)
            for (size_t j = i + 1; j < readable.size(); ++j) {
                const std::string a = readable[i]->text.str(), b = readable[j]->text.str();
                if (a == b) continue;
                for (const Rect& la : LinesOf(*readable[i]))
                    for (const Rect& lb : LinesOf(*readable[j])) {
                        const float across = std::min(la.yMax(), lb.yMax()) - std::max(la.y, lb.y);
                        if (across < 0.5f * std::min(la.height, lb.height)) continue;  // not one row
                        // Less than a space between them reads as one word.
                        const float apart = std::max(2.0f, 0.25f * std::min(readable[i]->fontSize, readable[j]->fontSize));
                        if (la.x < lb.xMax() + apart && lb.x < la.xMax() + apart && seen.insert("row:" + a + "|" + b).second)
                            faults.push_back("\"" + a + "\" and \"" + b + "\" run into each other");
                    }
            }
        // A price the player is short of reads on what it is drawn on (its button, its row).
        const auto& cmds = Graphics::LastFrame().Commands();
        for (size_t i = 0; i < cmds.size(); ++i) {
            const DrawCommand& cmd = cmds[i];
            if (cmd.kind != DrawCommand::Kind::Text || !PopupLook::IsPriceShort(cmd.color) || cmd.color.a < 0.5f) continue;
            const Vector2 middle = cmd.rect.center();
            for (size_t j = i; j-- > 0;) {
                const DrawCommand& under = cmds[j];
                if (under.kind != DrawCommand::Kind::FillRect || under.color.a < 0.5f || !under.rect.Contains(middle))
                    continue;
                if (PopupLook::Contrast(cmd.color, under.color) < 3 && seen.insert("price:" + cmd.text.str()).second)
                    faults.push_back("the short price \"" + cmd.text.str() + "\" does not read on its button");
                break;
            }
        }
        for (const std::string& f : LabelsHiddenByBars()) faults.push_back(f);
        for (const std::string& f : TutorialsOverOpenScreens(open)) faults.push_back(f);
        return faults;
    }

    // A popup's pictures stand clear of its words (a picture with words on it holds them), and a
    // button alone in its bottom row stands in the middle of the box, not where a hidden one left
    // it room.
    std::vector<std::string> PopupsOwnFaults(const UIScreenManager::UIScreen& popup, const Rect& box) {
        std::vector<std::string> faults;
        const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        const auto texts = popup.gameObject()->GetComponentsInChildren<Text>();
        for (const Image* picture : popup.gameObject()->GetComponentsInChildren<Image>()) {
            if (!picture->isActiveAndEnabled() || picture->sprite.empty() ||
                picture->color.a * GroupStateOf(picture->gameObject()).alpha < 0.3f)
                continue;
            const Rect at = RectOf(picture->gameObject())->ScreenRectTopLeft().Intersection(screen);
            if (at.width < 2 || at.height < 2 || at.width * at.height > 0.5f * box.width * box.height) continue;
            for (const Text* t : texts) {
                if (!t->isActiveAndEnabled() || t->text.empty() || t->transform()->IsChildOf(picture->transform()) ||
                    picture->transform()->IsChildOf(t->transform()))
                    continue;
                // Its words where they are drawn (those the picture hides among them).
                const Rect own = RectOf(t->gameObject())->ScreenRectTopLeft();
                bool over = false;
                for (const DrawCommand& drawn : Graphics::LastFrame().Commands())
                    if (drawn.kind == DrawCommand::Kind::Text && drawn.color.a > 0.01f && drawn.text.str() == t->text &&
                        std::abs(drawn.rect.x - own.x) < 1 && std::abs(drawn.rect.y - own.y) < 1)
                        for (const Rect& letters : LinesOf(drawn))
                            if (const Rect both = letters.Intersection(at); both.width > 3 && both.height > 3) over = true;
                if (over) faults.push_back("the picture " + picture->gameObject()->name() + " lies over \"" + t->text + "\"");
            }
        }
        if (box.width <= 0) return faults;
        // Its buttons as drawn, pressable now or not (a greyed Claim beside OK counts), but not the
        // cells of a list or a grid, which their layout places.
        struct Shown {
            std::string name;
            Rect rect;
        };
        std::vector<Shown> own;
        for (const Button* b : popup.gameObject()->GetComponentsInChildren<Button>()) {
            if (!b->isActiveAndEnabled() || GroupStateOf(b->gameObject()).alpha < 0.1f) continue;
            bool laidOut = false;
            for (const Transform* t = b->transform()->parent(); t && t != popup.transform() && !laidOut; t = t->parent())
                laidOut = t->gameObject()->GetComponent<LayoutGroup>() || t->gameObject()->GetComponent<ScrollRect>();
            const Rect r = RectOf(b->gameObject())->ScreenRectTopLeft();
            if (!laidOut && Holds(box, r) && !Holds(r, box) && r.width > 2 && r.height > 2) own.push_back({b->gameObject()->name(), r});
        }
        const auto lowest = std::max_element(own.begin(), own.end(), [](const Shown& a, const Shown& b) { return a.rect.yMax() < b.rect.yMax(); });
        // The row of buttons a popup ends with, in the lower half of its box.
        if (lowest == own.end() || lowest->rect.center().y < box.center().y) return faults;
        const Rect bottom = lowest->rect;
        const auto inRow = std::count_if(own.begin(), own.end(), [&](const Shown& p) { return p.rect.y < bottom.yMax() - 1 && bottom.y < p.rect.yMax() - 1; });
        if (inRow == 1 && std::abs(bottom.center().x - box.center().x) > std::max(3.0f, 0.02f * box.width))
            faults.push_back("button " + lowest->name + ", alone in its row, stands off the middle of its popup");
        return faults;
    }

    // A tutorial's finger over an open menu or popup points at one of its controls, and the
    // tutorial takes the taps over one only while it does: the menu's taps are its own.
    static std::vector<std::string> TutorialsOverOpenScreens(const std::vector<ScreenInFront>& open) {
        std::vector<std::string> faults;
        bool onAControl = false;
        for (const UIFTEFinger* finger : Object::FindObjectsOfType<UIFTEFinger>()) {
            const Image* hand = finger->FingerImg.get();
            if (!finger->gameObject()->activeInHierarchy() || !finger->RootTransform || !hand ||
                hand->color.a * GroupStateOf(hand->gameObject()).alpha < 0.1f)
                continue;
            const Vector2 tip = finger->RootTransform->ScreenRectTopLeft().center();
            for (const ScreenInFront& o : open) {
                if (std::none_of(o.pictures.begin(), o.pictures.end(), [&](const Rect& r) { return r.Contains(tip); })) continue;
                bool control = false;
                for (const Button* b : o.screen->gameObject()->GetComponentsInChildren<Button>())
                    control = control || (b->isActiveAndEnabled() && RectOf(b->gameObject())->ScreenRectTopLeft().Contains(tip));
                if (control) onAControl = true;
                else faults.push_back("a tutorial's finger lies over the open " + o.name + ", on none of its controls");
            }
        }
        GameObject* shown = UITutorialManager::CurrentTutorial();
        const auto* tutorial = shown ? shown->GetComponent<FTETutorialBase>() : nullptr;
        // A landscape window's menus stand in their column beside the game, as part of it.
        if (tutorial && tutorial->TakesTaps() && !onAControl)
            for (const ScreenInFront& o : open)
                if (!(GUIextensions::IsLandscape && !o.screen->IsModal())) faults.push_back("a tutorial takes the taps of the open " + o.name);
        return faults;
    }

    // A label over a progress bar reads where the bar has filled only in a colour that stands
    // apart from the fill's: at least the contrast asked of large text (3:1). A bar in the white
    // of its label hides the letters it has reached.
    std::vector<std::string> LabelsHiddenByBars() {
        const auto contrast = PopupLook::Contrast;
        // Where each bar's filled part is drawn (a filled image cut across or up, as it is drawn).
        std::vector<Rect> bars;
        for (Image* image : Object::FindObjectsOfType<Image>()) {
            if (!image->isActiveAndEnabled() || image->type != Image::Type::Filled || image->fillAmount <= 0) continue;
            if (image->fillMethod != Image::FillMethod::Horizontal && image->fillMethod != Image::FillMethod::Vertical) continue;
            RectTransform* rt = RectOf(image->gameObject());
            if (!rt) continue;
            Rect r = rt->ScreenRectTopLeft();
            const float f = std::min(image->fillAmount, 1.0f);
            if (image->fillMethod == Image::FillMethod::Vertical) {
                if (image->fillOrigin == 0) r.y += r.height * (1 - f);
                r.height *= f;
            } else {
                if (image->fillOrigin == 1) r.x += r.width * (1 - f);
                r.width *= f;
            }
            bars.push_back(r);
        }
        auto isBar = [&](const DrawCommand& c) {
            if (c.kind != DrawCommand::Kind::FillRect && c.kind != DrawCommand::Kind::Sprite) return false;
            return std::any_of(bars.begin(), bars.end(), [&](const Rect& b) {
                return std::fabs(b.x - c.rect.x) < 1 && std::fabs(b.y - c.rect.y) < 1 && std::fabs(b.width - c.rect.width) < 1 &&
                       std::fabs(b.height - c.rect.height) < 1;
            });
        };
        std::vector<std::string> faults;
        std::set<std::string> told;
        const auto& cmds = Graphics::LastFrame().Commands();
        // The labels drawn last where they stand: not those of a screen under a popup's dim.
        for (const DrawCommand* shown : VisibleTexts(false)) {
            const DrawCommand& text = *shown;
            const size_t j = static_cast<size_t>(shown - cmds.data());
            if (text.color.a <= 0.3f) continue;
            const std::string said = text.text.str();
            const Vector2 size = window.MeasureText(said, text.fontSize, text.textStyle);
            const int a = static_cast<int>(text.align);
            const float w = std::min(size.x, text.rect.width), h = std::min(size.y, text.rect.height);
            Rect letters{text.rect.x + (a % 3 == 1 ? (text.rect.width - w) / 2 : a % 3 == 2 ? text.rect.width - w : 0),
                         text.rect.y + (a / 3 == 1 ? (text.rect.height - h) / 2 : a / 3 == 2 ? text.rect.height - h : 0), w, h};
            if (text.clip) letters = letters.Intersection(text.clipRect);
            // The bar drawn last under the letters, with nothing opaque drawn over it there.
            for (size_t i = j; i-- > 0;) {
                const DrawCommand& under = cmds[i];
                const Rect r = under.clip ? under.rect.Intersection(under.clipRect) : under.rect;
                const Rect both = letters.Intersection(r);
                if (both.width <= 3 || both.height <= 3 || under.color.a < 0.3f) continue;
                if (!isBar(under)) {
                    if (r.Contains(letters.center()) && under.color.a >= 0.85f) break;  // the label's own ground
                    continue;
                }
                if (contrast(under.color, text.color) < 3 && told.insert(said).second) {
                    std::ostringstream out;
                    out << "\"" << said << "\" is hidden by its bar (contrast " << contrast(under.color, text.color) << ":1)";
                    faults.push_back(out.str());
                }
                break;
            }
        }
        return faults;
    }

    // The booted game in the window dragged to the test's size after the start, as a player would
    // (the start keeps the game upright).
    void BootAndResize() {
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        Screen::SetResolution(GetParam().w, GetParam().h, false);
        Step(60);
    }

    // The same, with the resize checks settled.
    void BootAtItsSize() {
        ASSERT_NO_FATAL_FAILURE(BootAndResize());
        ASSERT_NE(UIScreenManager::Instance.get(), nullptr);
        EXPECT_EQ(GUIextensions::IsLandscape, GetParam().w > GetParam().h);
        Step(30);
    }

    MeasureOnly quiet{window};
    std::string shotDir;
};

// Screens that are shown with what they show (a pickaxe, an ability), as their openers in the
// game do, by name; the rest are shown as they are.
template <class S>
S* ShowScreen(const char* name) {
    UIScreenManager* m = UIScreenManager::Instance.get();
    m->Show(name);
    return m->GetScreenComponent<S>();
}

int32_t& HeldForCheck(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }

// The event screens are shown as a player meets them: in their event's run, with what they count.
void InWinterWithBadges() {
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    HeldForCheck(BlockIndex::PapaKlawzBadge) = 10;
    for (BlockIndex b : {BlockIndex::Dirt, BlockIndex::Snow, BlockIndex::Pumpkin, BlockIndex::Wood}) HeldForCheck(b) = 12;
}

const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers{
        {ScreenNames::PickaxeInfoPopup,
         [] {
             if (auto* s = ShowScreen<UIPickaxeInfoPopup>(ScreenNames::PickaxeInfoPopup)) {
                 s->SetData(Pickaxe::Wood);
                 s->UpdateView();
             }
         }},
        {UIAbilityInfoPopup::kScreenName,
         [] {
             if (auto* s = ShowScreen<UIAbilityInfoPopup>(UIAbilityInfoPopup::kScreenName)) {
                 s->targetAbility = AbilityController::GetAbility(AbilityType::TNT);
                 s->UpdateView();
             }
         }},
        {UIBoostPopup::kScreenName,
         [] {
             if (auto* s = ShowScreen<UIBoostPopup>(UIBoostPopup::kScreenName)) s->SetupPopup([] {}, "");
         }},
        // The modals that come after a fight or a mission, shown for what they celebrate.
        {UIGoalCompleteModal::PrefabScreenName,
         [] {
             UIGoalCompleteModal::CreateModal(
                 std::make_shared<MissionGoal>("Ten", 0, MissionGoalSource::EventBadge, SpecialEvent::Winter));
         }},
        {UITrophyWinModal::PrefabScreenName,
         [] {
             if (!TrophyController::TrophyDataCollection.empty())
                 UITrophyWinModal::CreateModal(&TrophyController::TrophyDataCollection.begin()->second, Record::BossMeatloafWins);
         }},
        {UISnowmonBuildScreen::kScreenName,
         [] {
             InWinterWithBadges();
             ShowScreen<UISnowmonBuildScreen>(UISnowmonBuildScreen::kScreenName);
         }},
        {SnowmonBlockSelect::kScreenName,
         [] {
             InWinterWithBadges();
             ShowScreen<SnowmonBlockSelect>(SnowmonBlockSelect::kScreenName);
         }},
        // A player with a team: the screen shows it from the choice kept in the save.
        {UIHeartEventScreen::kName,
         [] {
             EventController::_DEBUG_SetActiveEvent(SpecialEvent::Heart);
             tw::test::FakeReachability::Install();
             TeamManager::SetTeam(1);
             ShowScreen<UIHeartEventScreen>(UIHeartEventScreen::kName);
         }},
        {UITeamSelectPopup::kName,
         [] {
             EventController::_DEBUG_SetActiveEvent(SpecialEvent::Heart);
             if (auto* s = ShowScreen<UITeamSelectPopup>(UITeamSelectPopup::kName)) s->SetupTeamSelectScreenFirst();
         }},
        // Three runs: two winters with badges and a Halloween without one.
        {ScreenNames::SeasonalBadgePopup,
         [] {
             GameData::eventBadges = {{SpecialEvent::Winter, 10, 3, 9, true, 0},
                                      {SpecialEvent::Halloween, 10, 0, 1, true, 0},
                                      {SpecialEvent::Winter, 11, 1, 3, true, 0}};
             UIScreenManager::Instance->Show(ScreenNames::SeasonalBadgePopup);
         }},
        // A new subscriber, as the screen shows once the server's time is in.
        {UIVIPScreen::kScreenName,
         [] {
             EliteSubController::GrantSubscriptionPeriod(IAP::RunicSubscription);
             if (auto* s = ShowScreen<UIVIPScreen>(UIVIPScreen::kScreenName)) {
                 s->UpdateView();
                 s->loadingGroup->alpha = 0;
                 s->mainGroup->alpha = 1;
                 s->mainGroup->interactable = s->mainGroup->blocksRaycasts = true;
             }
         }},
        // The message popup with one of the longest texts it shows: the notice of a backend store
        // made anew, with the path of a data folder under a long home folder.
        {ScreenNames::SimplePopup,
         [] { RemadeStoreNotice::Show("/home/a-player-with-a-rather-long-name/.local/share/tunnelwight/backend.db.bad"); }},
        // The row of days, as the settings' button fills it in (the popup stays clear until then).
        {UIDailyRewards::PrefabScreenName,
         [] {
             if (auto* s = ShowScreen<UIDailyRewards>(UIDailyRewards::PrefabScreenName))
                 s->Show(UIDailyRewards::CalcRewardData(true, false, DateTime::UtcNow()));
         }},
        // A speech bubble says its line, as the fights and the events play it.
        {ChatBoxController::ChatBoxPrefabName, [] { ChatBoxController::PlayChat("WitchPlain"); }},
        {ScreenNames::SeasonalBadgeInfoPopup,
         [] {
             if (auto* s = ShowScreen<UISeasonalBadgeInfoPopup>(ScreenNames::SeasonalBadgeInfoPopup))
                 s->SetBadgeData({SpecialEvent::Winter, 10, 3, 9, true, 0});
         }},
    };
    return openers;
}

// Screens that open only while what they offer is on (a running offer): their own tests open them.
bool OpensOnlyWithItsOffer(const std::string& name) {
    return name == UIPickaxeFeaturePopup::PrefabScreenName || name == UISpecialofferUpsell::kScreenName;
}

// A screen shown by its opener, or as it is. An event's info popup comes in its event's run.
void OpenScreen(const std::string& name) {
    if (auto it = Openers().find(name); it != Openers().end()) {
        it->second();
        return;
    }
    if (name.rfind(EventController::kInfoPopupPrefix, 0) == 0)
        for (SpecialEvent e : EnumValues<SpecialEvent>())
            if (name == EventController::kInfoPopupPrefix + std::string(EnumName(e))) {
                EventController::_DEBUG_SetActiveEvent(e);
                EventController::ShowCurrentEventPopup();
                return;
            }
    UIScreenManager::Instance->Show(name);
}

// Frames a screen needs before it shows what a player then reads: the news reader waits for its
// fetch (in these tests none comes back) before it says there is no news, and an event's info
// popup fades in over a second.
int SettleFrames(const std::string& name) {
    if (name == UINewsScreen::kName) return 40 + 60 * 7;
    if (name == UIDailyRewards::PrefabScreenName) return 120;  // the box fades in over a second, its button after it
    return name.rfind(EventController::kInfoPopupPrefix, 0) == 0 ? 70 : 40;
}

TEST_P(ScreenCheckWindowTest, EveryScreenReadsWholeAndClosesWithBack) {
    ASSERT_NO_FATAL_FAILURE(BootAtItsSize());
    UIScreenManager* manager = UIScreenManager::Instance.get();
    const bool landscape = GUIextensions::IsLandscape;
    std::vector<std::string> faults;
    for (const std::string& f : LookAndShoot("Main")) faults.push_back("Main: " + f);

    std::vector<std::string> names;
    for (const std::string& path : Resources::TemplatePaths("UI/Screens/")) names.push_back(path.substr(11));
    int opened = 0;
    for (const std::string& name : names) {
        if (AlwaysShown(name)) continue;
        SCOPED_TRACE(name);
        OpenScreen(name);
        Step(SettleFrames(name));
        if (!Shown(name)) {
            if (!OpensOnlyWithItsOffer(name)) faults.push_back(name + ": does not open");
            manager->BackToRoot();
            Step(30);
            continue;
        }
        ++opened;
        for (const std::string& f : LookAndShoot(name)) faults.push_back(name + ": " + f);
        // A screen of tabs is looked at on each of them, as a player taps through them.
        if (auto* tabs = dynamic_cast<UITabbedWindow*>(manager->GetActiveScreen(name))) {
            for (int32_t i = 1; i < tabs->TabCount(); ++i) {
                if (!tabs->tabChildren[i]) continue;
                tabs->ShowTabIndex(i);
                Step(30);
                const std::string tab = name + "-tab" + std::to_string(i);
                for (const std::string& f : LookAndShoot(tab)) faults.push_back(tab + ": " + f);
            }
            tabs->ShowTabIndex(0);
            Step(20);
        }
        // In landscape the menus stand in their column beside the game and the back key leaves
        // them there; a popup over the game opens over the whole window and closes with Back, as
        // upright. A note that takes no tap stays where it is shown and goes by itself.
        const UIScreenManager::UIScreen* shown = manager->GetActiveScreen(name);
        const bool note = shown && shown->IsModal() && TakesNoTap(shown);
        const bool stays = landscape && shown && (!shown->IsModal() || note);
        if (landscape && shown && shown->IsModal() && !note && !InLandscapeModalRoot(shown))
            faults.push_back(name + ": a popup that opens in the menus' column, not over the game");
        PressEscape();
        Step(30);
        if (stays) {
            manager->Hide(name);
            Step(30);
        } else if (Shown(name)) {
            faults.push_back(name + ": Back does not close it");
            manager->BackToRoot();
            Step(45);
        }
    }
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
    EXPECT_GT(opened, 20);
    // Every pool the screens spawn from was made big enough for them.
    for (const LogEntry& e : Debug::Captured())
        EXPECT_EQ(e.message.find("is expanding beyond max capacity"), std::string::npos) << e.message;
}

std::string SizeLabel(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCheckWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{320, 480}, WindowSize{720, 1280},
                                           WindowSize{960, 600}, WindowSize{750, 600}, WindowSize{360, 480}),
                         SizeLabel);

// ---- Every button answers: it acts where the player sees it, or says why it cannot ----

// What a frame shows, by place: every drawn thing's kind and rectangle (to two pixels), with what
// it shows there (its text or picture, and its colour).
using FramePlaces = std::map<std::string, std::multiset<std::string>>;

FramePlaces PlacesOfLastFrame() {
    FramePlaces places;
    auto near = [](float v) { return std::to_string(static_cast<int>(std::lround(v / 2))); };
    auto shade = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 16))); };
    for (const DrawCommand& c : Graphics::LastFrame().Commands()) {
        if (c.color.a <= 0.02f) continue;
        const Rect r = c.clip ? c.rect.Intersection(c.clipRect) : c.rect;
        if (r.width <= 0 || r.height <= 0) continue;
        std::string place = std::to_string(static_cast<int>(c.kind)) + ' ' + near(r.x) + ',' + near(r.y) + ' ' +
                            near(r.width) + 'x' + near(r.height);
        places[std::move(place)].insert(c.text.str() + '|' + shade(c.color.r) + ',' + shade(c.color.g) + ',' +
                                        shade(c.color.b) + ',' + shade(c.color.a));
    }
    return places;
}

// The places whose contents differ between two frames (shown in one and not the other included).
std::set<std::string> ChangedPlaces(const FramePlaces& a, const FramePlaces& b) {
    std::set<std::string> changed;
    for (const auto& [place, shown] : a)
        if (auto it = b.find(place); it == b.end() || it->second != shown) changed.insert(place);
    for (const auto& [place, shown] : b)
        if (!a.count(place)) changed.insert(place);
    return changed;
}

std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    for (const auto& s : UIScreenManager::Instance->ActiveScreens())
        if (const UIScreenManager::UIScreen* screen = s.get()) names.push_back(screen->gameObject()->name());
    names.push_back(std::to_string(UIScreenManager::Instance->QueuedModalCount()));
    return names;
}

// A link handed to the browser is the button's answer: the player sees the page open.
struct CountingBrowser : platform::Browser {
    int opened = 0;
    bool Open(const std::string&) override { return ++opened, true; }
};

// Buttons not pressed by the check ("screen: parent/button"), each for its reason: a press that
// would end the walk (a fight takes the screen), or a screen the check opens without what it
// shows, whose own window test presses its buttons with it.
const std::map<std::string, std::string>& NotPressed() {
    static const std::map<std::string, std::string> reasons{
        {"BossRushScreen: ReadyRoot/StartButton", "starts the rush's first fight"},
        {"BossRushFailureScreen: Box/RetryButton", "starts the rush again"},
        {"BossRushFailureScreen: Box/ContinueButton", "plays a video and goes on with the rush"},
        {"GiftOfTheConqueror: Box/CollectButton", "opens the gift's chest, whose scene takes the screen"},
        {"SocialScreen: SettingsTab/SwitchLandscape", "turns the window for the rest of the walk"},
        // The choice already made: pressed again it stays as it is.
        {"Main: Row0/0", "the pick sink's first block, selected from the start"},
        {"Main: MultiplierButtonsArea/Buy1x", "the pick sink's amount, one from the start"},
        {"BiomeScreen: TabBar/TabButton0", "the tab shown"},
        {"InventoryMenu: TabBar/TabButton0", "the tab shown"},
        {"PlayerEquipMenu: TabBar/TabButton0", "the tab shown"},
        {"StoreScreen: TabBar/TabButton0", "the tab shown"},
        {"SocialScreen: TabBar/Tab0", "the tab shown"},
        // A reason that stands in place.
        {"Main: PurchaseBlocksArea/BuyButton", "a price the player cannot pay shows in red beside it"},
        {"Main: PickaxePowerGUI/PowerOutline", "the power's icon tells its cooldown; while it charges, its bar shows how far"},
        // Opened here without what they show.
        {"ArtifactInfoPopup: Box/EquipButton", "no artifact"},
        {"ArtifactInfoPopup: Box/LockButton", "no artifact"},
        {"ArtifactInfoPopup: Box/UpgradeButton", "no artifact"},
        {"ArtifactInfoPopup: Box/RerollButton", "no artifact"},
        {"ChestOpenPopup: Box/StartUnlockButton", "no chest"},
        {"DailyReward: Box/MainButton", "no day's reward"},
        {"UIBiomeUnlockPopup: Box/UnlockButton", "no biome"},
        {"UIFestiveEggPopup: Basket/Egg0", "no hunt"},
        {"UIFestiveEggPopup: Basket/Egg1", "no hunt"},
        {"UIFestiveEggPopup: Basket/Egg2", "no hunt"},
        // Answered by the platform, which this machine's test has none of.
        {"DiscordLinkPopup: Box/CopyButton", "offline: no code to copy yet (a copied one says so)"},
        {"FriendInvitePickaxePopup: Box/InviteButton", "hands the invite to the platform's share sheet"},
        // A locked ability says it is locked on every sixth tap, counted over all of them.
        {"PlayerEquipMenu: ListLayout/UIAbilityButton", "its lock takes the tap"},
        {"PlayerEquipMenu: UIAbilityButton/Lock", "says so on the sixth tap"},
        // The tabs' own choices already made, and what stands beside a purchase the player cannot pay.
        {"PlayerEquipMenu-tab1: SkillTab/TreeButton0", "the tree shown"},
        {"PlayerEquipMenu-tab1: SkillTab/BuyButton", "half clear while the picks fall short; the bar under the price shows how far"},
        {"InventoryMenu-tab3: Actions/Size1", "the furnace's amount, one from the start"},
        {"InventoryMenu-tab3: Actions/Craft", "dimmed, the missing blocks counted in red above it; every fifth tap says why"},
    };
    return reasons;
}

// The same in a landscape window only: a press whose answer is going back to the root screen
// leaves the menus' column standing there, as the back steps always do in landscape.
const std::map<std::string, std::string>& NotPressedInLandscape() {
    static const std::map<std::string, std::string> reasons{
        {"BiomeScreen: Buttons/MapBiomeButton", "the biome in play, the field beside the map shows it (upright its tap closes the map)"},
        {"InventoryMenu-tab1: PickaxeItem/Back", "the pickaxe in hand, framed, its details above (upright its tap closes the menu)"},
    };
    return reasons;
}

bool LeftUnpressed(const std::string& key) {
    return NotPressed().count(key) || (GUIextensions::IsLandscape && NotPressedInLandscape().count(key));
}

// A price the player is short of, shown in the short price's colour ("0/25") on the button or in
// its row: the button says why it cannot act where it stands.
bool ShowsAShortPrice(const Button* b) {
    const Transform* row = b->transform()->parent();
    for (const GameObject* where : {b->gameObject(), row ? row->gameObject() : nullptr}) {
        if (!where) continue;
        for (const Text* t : where->GetComponentsInChildren<Text>()) {
            if (t->isActiveAndEnabled() && PopupLook::IsPriceShort(t->color)) return true;
        }
    }
    return false;
}

class ButtonAnswerWindowTest : public ScreenCheckWindowTest {
protected:
    // The places that change on their own while nothing is pressed (clocks, pulses), watched for a
    // second and a bit.
    std::set<std::string> RestlessPlaces() {
        std::set<std::string> restless;
        FramePlaces last = PlacesOfLastFrame();
        for (int i = 0; i < 5; ++i) {
            Step(14);
            FramePlaces now = PlacesOfLastFrame();
            for (const std::string& p : ChangedPlaces(last, now)) restless.insert(p);
            last = std::move(now);
        }
        return restless;
    }

    // Presses each pressable button that `own` picks, one of each name in one parent (the rows of
    // a list are pressed once), on the screen as `open` shows it; what did nothing visible.
    std::vector<std::string> PressEach(const std::string& screen, const std::function<void()>& open,
                                       const std::function<bool(const Button*)>& own) {
        std::vector<std::string> silent;
        open();
        const std::set<std::string> restless = RestlessPlaces();
        std::set<std::string> pressed;
        for (;;) {
            // The buttons of this showing, in a stable order; the next one not yet pressed.
            std::vector<Pressable> buttons = PressableButtons(nullptr);
            std::erase_if(buttons, [&](const Pressable& p) { return !own(p.button); });
            std::sort(buttons.begin(), buttons.end(), [](const Pressable& a, const Pressable& b) {
                return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
            });
            const Pressable* target = nullptr;
            std::string id;
            for (const Pressable& p : buttons) {
                const Transform* parent = p.button->transform()->parent();
                id = (parent ? parent->gameObject()->name() : std::string()) + "/" + p.name;
                if (pressed.count(id) || LeftUnpressed(screen + ": " + id)) continue;
                target = &p;
                break;
            }
            if (!target) break;
            pressed.insert(id);
            const FramePlaces before = PlacesOfLastFrame();
            const std::vector<std::string> screensBefore = ShownScreens();
            const int linksBefore = browser->opened;
            // In window pixels: a lower resolution level draws the game at a share of them.
            const Vector2 at = target->rect.center();
            const float toWindow = static_cast<float>(GetParam().w) / static_cast<float>(Screen::width);
            ClickAt(static_cast<int>(at.x * toWindow), static_cast<int>(at.y * toWindow), 12);
            bool acted = ShownScreens() != screensBefore || browser->opened != linksBefore;
            if (!acted && ShowsAShortPrice(target->button)) acted = true;  // it says why where it stands
            if (!acted)
                for (const std::string& p : ChangedPlaces(before, PlacesOfLastFrame()))
                    if (!restless.count(p)) {
                        acted = true;
                        break;
                    }
            if (!acted) silent.push_back(screen + ": button " + id + " neither acts nor says why");
            // The next button is pressed on the screen as it first showed.
            ToRoot();
            open();
            Step(30);
        }
        return silent;
    }

    // Every screen closed and unloaded, so the next opens as new. In landscape the back steps stop
    // at the menus' column, whose screens (and the popups kept loaded over them) would keep what
    // the last press left; the root screen shown again takes them all away. The legacy popups a
    // press started (a purchase waiting on the store, a share sheet) go too: drawn over the
    // screens, they take the taps meant for the buttons under them.
    void ToRoot() {
        UIScreenManager* m = UIScreenManager::Instance.get();
        m->BackToRoot();
        if (GUIextensions::IsLandscape && !m->ScreenStack().empty()) m->Show(m->ScreenStack().back());
        for (int i = 0; i < 8; ++i) {
            PopupViewController* popups = PopupViewController::Find();
            if (!popups || !popups->PopupActive()) break;
            popups->ClearCurrentPopup();
            Step(1);  // the next pass cleans it up and shows the one waiting, if any
        }
        Step(20);
    }

    CountingBrowser* browser = nullptr;
};

TEST_P(ButtonAnswerWindowTest, EveryButtonActsOrSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(BootAtItsSize());
    browser = &platform::Service<platform::Browser>::Install(std::make_unique<CountingBrowser>());
    std::vector<std::string> faults;
    // The HUD's own buttons, with no screen over it.
    const auto hud = [](const Button* b) {
        const UIScreenManager* m = UIScreenManager::Instance.get();
        for (const auto& s : m->ActiveScreens())
            if (const UIScreenManager::UIScreen* screen = s.get(); screen && !AlwaysShown(screen->gameObject()->name()) &&
                                                                  b->transform()->IsChildOf(screen->transform()))
                return false;
        return true;
    };
    for (const std::string& f : PressEach("Main", [this] { Step(1); }, hud)) faults.push_back(f);
    for (const std::string& path : Resources::TemplatePaths("UI/Screens/")) {
        const std::string name = path.substr(11);
        if (AlwaysShown(name)) continue;
        SCOPED_TRACE(name);
        OpenScreen(name);
        Step(40);
        const bool shown = Shown(name);
        const auto* tabbed = dynamic_cast<const UITabbedWindow*>(UIScreenManager::Instance->GetActiveScreen(name));
        const int32_t tabs = tabbed ? tabbed->TabCount() : 1;
        ToRoot();
        if (!shown) continue;  // the other check says why
        // A screen of tabs is walked on each, as a player taps to it: the first with what all tabs
        // share, every other with its own panel's buttons.
        for (int32_t tab = 0; tab < tabs; ++tab) {
            const auto open = [this, name, tab] {
                OpenScreen(name);
                Step(40);
                if (tab == 0) return;
                if (auto* t = dynamic_cast<UITabbedWindow*>(UIScreenManager::Instance->GetActiveScreen(name))) {
                    t->ShowTabIndex(tab);
                    Step(30);
                }
            };
            const auto own = [name, tab](const Button* b) {
                const UIScreenManager::UIScreen* s = UIScreenManager::Instance->GetActiveScreen(name);
                if (!s || !b->transform()->IsChildOf(s->transform())) return false;
                if (tab == 0) return true;
                const auto* t = dynamic_cast<const UITabbedWindow*>(s);
                const GameObject* panel = t && tab < t->TabCount() ? t->tabChildren[tab].get() : nullptr;
                return panel && b->transform()->IsChildOf(panel->transform());
            };
            const std::string label = tab == 0 ? name : name + "-tab" + std::to_string(tab);
            for (const std::string& f : PressEach(label, open, own)) faults.push_back(f);
            ToRoot();
        }
    }
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " silent buttons at " << SizeName() << ":" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonAnswerWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{320, 480}, WindowSize{720, 1280},
                                           WindowSize{960, 600}, WindowSize{750, 600}, WindowSize{360, 480}),
                         SizeLabel);

} // namespace

// ---- the HUD's strips, all shown at once ----

namespace {

// A strip of the HUD: one child of a HUD screen's root (the picks counter, the menu bar, the buffs'
// list, the quest rows, an event button...), or a boss's name and bars; with the pictures it draws.
struct HudPart {
    std::string name;
    std::vector<Rect> drawn;
};

void CollectDrawn(Transform* t, const Rect& screen, std::vector<Rect>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    // A canvas switched off (the quest rows in a fight, a strip under an open menu) draws nothing.
    if (const Canvas* canvas = go->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    if (auto* image = go->GetComponent<Image>(); image && image->isActiveAndEnabled() &&
                                               image->color.a * GroupStateOf(go).alpha > 0.1f)
        if (RectTransform* rt = RectOf(go)) {
            const Rect r = rt->ScreenRectTopLeft().Intersection(screen);
            if (r.width > 2 && r.height > 2) out.push_back(r);
        }
    for (int i = 0; i < t->childCount(); ++i) CollectDrawn(t->GetChild(i), screen, out);
}

std::vector<HudPart> HudParts() {
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    std::vector<HudPart> parts;
    auto add = [&](const std::string& name, Transform* t) {
        HudPart part{name, {}};
        CollectDrawn(t, screen, part.drawn);
        if (!part.drawn.empty()) parts.push_back(std::move(part));
    };
    for (UIScreenManager::UIScreen* s : Object::FindObjectsOfType<UIScreenManager::UIScreen>()) {
        if (!s->IsHud() || !s->gameObject()->activeInHierarchy()) continue;
        Transform* root = s->transform();
        for (int i = 0; i < root->childCount(); ++i)
            add(root->gameObject()->name() + "/" + root->GetChild(i)->gameObject()->name(), root->GetChild(i));
    }
    for (UIBossTimer* widget : Object::FindObjectsOfType<UIBossTimer>())
        if (widget->gameObject()->activeInHierarchy() && widget->rootTransform) add("boss widget", widget->rootTransform->transform());
    // The boss's instruction is a line of the widget's box: it comes with the widget.
    return parts;
}

// The call-to-action lines a player sees: shown, on a backing drawn at its size, on the screen.
int CallsToActionShown() {
    const UICTAController* prompts = UICTAController::Instance.get();
    const GameObject* back = prompts ? prompts->ButtonBackground.get() : nullptr;
    if (!back || !back->activeInHierarchy() || RectOf(back)->localScale.y < 0.99f) return 0;
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    int shown = 0;
    for (const auto& [kind, line] : prompts->CTALines)
        if (line && line->gameObject()->activeInHierarchy() && Holds(screen, RectOf(line->gameObject())->ScreenRectTopLeft())) ++shown;
    return shown;
}

// The strips that draw over the block's label (its name and counts under it): they may touch it.
std::vector<std::string> StripsOverTheLabel() {
    std::vector<std::string> faults;
    const Biome& biome = BiomeController::CurrentBiome();
    if (!biome.currentBlock) return faults;
    const Rect label = BlockFieldView::LabelBand(TapClickArea::BlockRect(), biome.currentBlocks.size());
    for (const HudPart& part : HudParts())
        for (const Rect& r : part.drawn)
            if (const Rect both = r.Intersection(label); both.width > 3 && both.height > 3) {
                faults.push_back(part.name + " lies over the block's label");
                break;
            }
    return faults;
}

// Two strips that draw over one another, by name.
std::vector<std::string> StripsOverEachOther() {
    const std::vector<HudPart> parts = HudParts();
    std::vector<std::string> faults;
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
            bool over = false;
            for (const Rect& a : parts[i].drawn)
                for (const Rect& b : parts[j].drawn) {
                    const Rect both = a.Intersection(b);
                    over = over || (both.width > 2 && both.height > 2);
                }
            if (over) faults.push_back(parts[i].name + " lies over " + parts[j].name);
        }
    return faults;
}

} // namespace

// A player far into the game: bosses beaten (the rush offered), the chest quest's row beside the
// boss's, four buffs (the subscriber's unlimited one among them), three abilities, an event with
// its buttons and all eight calls to action; then boss fights with their names and bars. No strip
// lies over another or over the block's label, the buttons stand apart, and the calls to action
// show the lines that fit above the power meter, in a fight too, at every window size.
TEST_P(ScreenCheckWindowTest, TheHudsStripsStandApartWithEverythingShown) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    ASSERT_TRUE(tw::test::ShowEveryStrip());
    EliteSubController::GrantSubscriptionPeriod(IAP::RunicSubscription);
    UIChestDiscover::EnableChestDiscovery();
    InWinterWithBadges();
    TutorialController::OnTutorialStateChange.Invoke();
    Seconds(6);  // the days-left notice leaves
    UIScreenManager::Instance->BackToRoot();
    // Every call to action at once, as the test menu spawns them (the checks add one a minute).
    UICTAController* prompts = UICTAController::Instance.get();
    ASSERT_NE(prompts, nullptr);
    prompts->_debug_SpawnAllCTAS();
    Seconds(2);

    std::vector<std::string> faults;
    // The column shows the lines that fit above the power meter, in a fight too; those that do
    // not wait for room.
    const int lines = CallsToActionShown();
    if (lines < 1) faults.push_back("no call to action shows of the eight");
    for (const std::string& f : StripsOverEachOther()) faults.push_back("HUD: " + f);
    for (const std::string& f : StripsOverTheLabel()) faults.push_back("HUD: " + f);
    for (const std::string& f : LookAndShoot("Hud-everything")) faults.push_back("HUD: " + f);
    // The rush button stands in the counters' row, with the quest rows (a landscape window has
    // its menus up and neither).
    EXPECT_EQ(GameObject::Find("BossRushButton") != nullptr, !GUIextensions::IsLandscape);

    for (const BossType boss : {BossType::Meatloaf, BossType::Chronos}) {
        const std::string fight = "boss fight " + std::string(EnumName(boss)) + ": ";
        BossControllerNew::SummonBoss(boss, true);
        Seconds(3);
        ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
        EXPECT_EQ(GameObject::Find("BossRushButton"), nullptr) << "no rush to start in the middle of a fight";
        if (CallsToActionShown() < 1) faults.push_back(fight + "no call to action shows under the boss's box");
        for (const std::string& f : StripsOverEachOther()) faults.push_back(fight + f);
        for (const std::string& f : StripsOverTheLabel()) faults.push_back(fight + f);
        for (const std::string& f : LookAndShoot("Hud-boss-fight-" + std::string(EnumName(boss)))) faults.push_back(fight + f);
        if (boss == BossType::Chronos) break;  // the chest quest is pulled out over this one
        BossControllerNew::Instance->GetCurrentBoss()->EndBossSuccess();
        Seconds(3);
        // The won chest's opening is the player's to tap through before the next fight.
        if (ChestController* chests = ChestController::instance(); chests && chests->ChestOpenInstance)
            Object::Destroy(chests->ChestOpenInstance.get());
        Step(10);
        if (const int after = CallsToActionShown(); after != lines)
            faults.push_back("after the fight " + std::to_string(after) + " calls to action show, before it " + std::to_string(lines));
    }

    // The chest quest pulled out covers the strips at its edge, as the pick sink's panel does, but
    // stands above the abilities.
    for (UIChestDiscover* quest : Object::FindObjectsOfType<UIChestDiscover>())
        if (quest->gameObject()->activeInHierarchy()) quest->ToggleShowing();
    Seconds(2);
    for (const std::string& f : StripsOverEachOther())
        if (f.find("AbilityLayout") != std::string::npos) faults.push_back("chest quest: " + f);
    for (const std::string& f : LookAndShoot("Hud-chest-quest"))
        if (f.find("AbilitySlot") != std::string::npos) faults.push_back("chest quest: " + f);

    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- the tutorials' captions over a HUD with abilities ----

// A player with three abilities meets the later tutorials: each one's caption over the field
// stands clear of the ability bar and of every other strip, and the ability tutorial's note over
// the store reads clear of the store's buttons. (The check above boots a player past them all.)
TEST_P(ScreenCheckWindowTest, TheTutorialsCaptionsStandClearOfTheHud) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    for (AbilityType t : {AbilityType::PotionOfStrength, AbilityType::FrostAura, AbilityType::Drill}) {
        ASSERT_TRUE(AbilityCommands::Give(t, 1));
        ASSERT_TRUE(AbilityCommands::Equip(t));
    }
    Step(10);

    // Where a shown caption's letters stand: the tutorial's texts as the last frame drew them.
    auto captionsOverStrips = [this] {
        std::vector<std::string> faults;
        GameObject* tutorial = UITutorialManager::CurrentTutorial();
        if (!tutorial) return faults;
        std::set<std::string> captions;
        for (Text* t : tutorial->GetComponentsInChildren<Text>())
            if (t->gameObject()->activeInHierarchy() && GroupStateOf(t->gameObject()).alpha > 0.1f && !t->text.empty())
                captions.insert(t->text);
        const std::vector<HudPart> parts = HudParts();
        const std::vector<const DrawCommand*> texts = VisibleTexts(false);
        auto overlap = [](const std::vector<Rect>& a, const std::vector<Rect>& b) {
            for (const Rect& x : a)
                for (const Rect& y : b)
                    if (const Rect both = x.Intersection(y); both.width > 2 && both.height > 2) return true;
            return false;
        };
        for (const DrawCommand* cmd : texts) {
            const std::string text = cmd->text.str();
            if (!captions.count(text)) continue;
            const std::vector<Rect> mine = LinesOf(*cmd);
            for (const HudPart& part : parts)
                if (overlap(mine, part.drawn)) faults.push_back("\"" + text + "\" lies over " + part.name);
            // Nor over the field's own words (the block's name and counts).
            for (const DrawCommand* other : texts)
                if (!captions.count(other->text.str()) && overlap(mine, LinesOf(*other)))
                    faults.push_back("\"" + text + "\" lies over \"" + other->text.str() + "\"");
        }
        // The tutorial's pieces over the field (a bar, a panel behind its words; not its pointing
        // hand nor its shade) keep off the strips and the block's label too.
        const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        const Biome& biome = BiomeController::CurrentBiome();
        const Rect label = biome.currentBlock ? BlockFieldView::LabelBand(TapClickArea::BlockRect(), biome.currentBlocks.size()) : Rect{};
        for (const Image* image : tutorial->GetComponentsInChildren<Image>()) {
            GameObject* go = image->gameObject();
            if (!image->isActiveAndEnabled() || image->color.a * GroupStateOf(go).alpha < 0.1f || image->sprite == TutorialArt::kFinger ||
                go->GetComponentInParent<UIFTEFinger>())
                continue;
            const Rect r = RectOf(go)->ScreenRectTopLeft().Intersection(screen);
            if (r.width * r.height > 0.5f * screen.width * screen.height || r.width < 2 || r.height < 2) continue;
            for (const HudPart& part : parts)
                if (overlap({r}, part.drawn)) faults.push_back(go->name() + " lies over " + part.name);
            if (const Rect both = r.Intersection(label); both.width > 3 && both.height > 3)
                faults.push_back(go->name() + " lies over the block's label");
        }
        return faults;
    };
    std::vector<std::string> faults;
    using T = TutorialType;
    const std::vector<std::pair<T, std::function<bool()>>> tutorials{
        {T::FTE2_buy, [] { return FTETutorial_2::CreateTutorial(true); }},
        {T::FTE10_boss, [] { return FTETutorial_10::CreateTutorial(true); }},
        {T::FTE8_explorebiomes, [] { return FTETutorial_8::CreateTutorial(true); }},
        {T::FTE6_pickstore, [] { return FTETutorial_6::CreateTutorial(true); }},
    };
    for (const auto& [type, create] : tutorials) {
        const std::string name = "Tutorial-" + std::string(engine::EnumName(type));
        tw::test::TutorialPending(type);
        ASSERT_TRUE(create()) << name;
        Seconds(2);
        for (const std::string& f : captionsOverStrips()) faults.push_back(name + ": " + f);
        for (const std::string& f : LookAndShoot(name)) faults.push_back(name + ": " + f);
        UITutorialManager::DestroyTutorials();
        UIScreenManager::Instance->BackToRoot();
        Step(30);
    }

    // The ability tutorial's last note, over the store it opens.
    tw::test::TutorialPending(T::FTE5_ability);
    ASSERT_TRUE(FTETutorial_5::CreateTutorial(true));
    Seconds(1.5);
    auto* ability = UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_5>();
    ASSERT_NE(ability, nullptr);
    ability->state = FTETutorial_5::TutState::OpenStore;
    ability->ScreenClick();
    Seconds(1.2);
    // The note is the tutorial's word about the store it opened: it stands over the store.
    for (const std::string& f : LookAndShoot("Tutorial-FTE5-store"))
        if (f.find("lies over the open " + std::string(ScreenNames::StoreScreen)) == std::string::npos) faults.push_back("store note: " + f);

    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- nothing of the HUD over an open menu ----

// A player far into the game opens the settings while the boss tutorial's caption shows, and the
// inventory in the middle of a fight: neither the caption nor the boss's box, which draw above the
// screens, lies over the menu; the HUD's strips stay under it. A landscape window keeps its menus
// in their column, clear of the field.
TEST_P(ScreenCheckWindowTest, NothingOfTheHudLiesOverAnOpenMenu) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    ASSERT_TRUE(tw::test::ShowEveryStrip());
    EliteSubController::GrantSubscriptionPeriod(IAP::RunicSubscription);
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    ASSERT_TRUE(FTETutorial_10::CreateTutorial(true));
    Seconds(1.5);
    // The tutorial points at the chest quest's arrow, its tap catcher up.
    Handle<FTETutorial_10> boss = UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_10>();
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->state, FTETutorial_10::TutState::WaitForTap);
    Handle<UIFTEFinger> finger = boss->finger;
    EXPECT_TRUE(finger->gameObject()->activeInHierarchy());
    EXPECT_TRUE(boss->TakesTaps());
    std::vector<std::string> faults;
    UIScreenManager* manager = UIScreenManager::Instance.get();
    manager->Show(ScreenNames::SocialScreen);
    Step(30);
    auto* menu = dynamic_cast<UITabbedWindow*>(manager->GetActiveScreen(ScreenNames::SocialScreen));
    ASSERT_NE(menu, nullptr);
    for (int32_t tab : {0, 1}) {
        menu->ShowTabIndex(tab);
        Step(20);
        const std::string name = "Caption-over-SocialScreen-tab" + std::to_string(tab);
        for (const std::string& f : LookAndShoot(name)) faults.push_back(name + ": " + f);
    }
    // The menu covers the arrow upright: no finger over it, and its taps are its own (its tab
    // buttons answer). A landscape window keeps the menu in its column, clear of the arrow.
    if (!GUIextensions::IsLandscape) {
        if (finger->gameObject()->activeInHierarchy()) faults.push_back("the boss tutorial's finger shows over the settings");
        if (boss->TakesTaps()) faults.push_back("the boss tutorial takes the settings' taps");
        GameObject* firstTab = nullptr;
        for (Button* b : menu->gameObject()->GetComponentsInChildren<Button>())
            if (b->gameObject()->name() == "Tab0") firstTab = b->gameObject();
        ASSERT_NE(firstTab, nullptr);
        ClickOn(firstTab, 20);
        if (menu->m_lastIndex != 0) faults.push_back("a tap on the settings' first tab does not reach it");
    }
    UIScreenManager::Instance->BackToRoot();
    Step(30);
    if (!boss) faults.push_back("a tap on the settings went to the boss tutorial");
    else if (!finger->gameObject()->activeInHierarchy() || !boss->TakesTaps())
        faults.push_back("the boss tutorial does not point at the arrow again once the menu is closed");
    UITutorialManager::DestroyTutorials();
    TutorialController::MarkTutorialComplete(TutorialType::FTE10_boss);  // no first fight held
    UIScreenManager::Instance->BackToRoot();
    Step(30);

    BossControllerNew::SummonBoss(BossType::Bunny, true);
    Seconds(3);
    ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
    manager->Show(ScreenNames::InventoryMenu);
    Step(30);
    for (const std::string& f : LookAndShoot("Boss-over-InventoryMenu")) faults.push_back("Bunny fight, inventory: " + f);

    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- the message popups ----

// The message popup as a player meets it: asking from a call-to-action line (two buttons, the
// line's picture), a notice with OK only, and the first chest handed over. Its picture stands
// clear of its words and a lone OK stands in the middle, at every window size (the screen check's
// rules for every popup).
TEST_P(ScreenCheckWindowTest, TheMessagePopupsKeepTheirPictureAndButtonsInPlace) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    UIScreenManager* manager = UIScreenManager::Instance.get();
    std::vector<std::string> faults;
    UICTAController* prompts = UICTAController::Instance.get();
    ASSERT_NE(prompts, nullptr);
    ASSERT_TRUE(prompts->SpawnCTA(ConditionalCTA::SocialTwitter));
    prompts->RefreshBackgroundUI();  // as the minute's check does
    Step(5);
    ClickOn(prompts->CTALines[ConditionalCTA::SocialTwitter]->gameObject(), 40);
    ASSERT_TRUE(Shown(ScreenNames::SimplePopup));
    ASSERT_TRUE(manager->GetScreenComponent<UISimplePopup>()->iconImageRoot->activeInHierarchy());
    for (const std::string& f : LookAndShoot("Popup-call-to-action", ScreenNames::SimplePopup)) faults.push_back("call to action: " + f);
    manager->BackToRoot();
    Step(30);

    UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    Step(40);
    for (const std::string& f : LookAndShoot("Popup-notice", ScreenNames::SimplePopup)) faults.push_back("notice: " + f);
    manager->BackToRoot();
    Step(30);

    ASSERT_TRUE(tw::test::FireTutorialUpToTheFirstChest([this](int n) { Step(n); }));
    ASSERT_TRUE(Shown(FTETutorial_11::kFreeChestScreen));
    for (const std::string& f : LookAndShoot("Popup-first-chest", FTETutorial_11::kFreeChestScreen)) faults.push_back("first chest: " + f);

    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- the labels over the progress bars ----

// The bars a player meets with a label over them, part-filled and full: the boss quest's summon
// count in the HUD, the discovery panel's chest and boss bars pulled out, and the invite popup's
// shares. Each label reads where its bar has filled, at every window size.
TEST_P(ScreenCheckWindowTest, EveryBarsLabelReadsWhereTheBarHasFilled) {
    PrestigeController::Level = 1;  // chest discovery is open
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    ASSERT_TRUE(tw::test::ShowEveryStrip());
    Seconds(6);  // the biome's banner leaves
    UIScreenManager::Instance->BackToRoot();
    ChestDiscoverController* discovery = ChestDiscoverController::instance();
    ASSERT_NE(discovery, nullptr);
    const int32_t shares = GameBalance::gameBalance->FriendPickaxeInviteReq;
    const auto bars = [this] { return LabelsHiddenByBars(); };
    std::vector<std::string> faults;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "part-filled");
        const std::string at = full ? "full" : "filling";
        // Two fifths: far enough for the fill to reach under a label centred on its bar.
        auto part = [full](int32_t whole) { return full ? whole : whole * 2 / 5; };
        BossControllerNew::blocksForSummon = part(BossControllerNew::BossBlockRequirement());
        discovery->wallBrokenProgress = part(discovery->wallBrokenRequired);
        BossControllerNew::SetTimer(0);  // the summon's wait is over: the rows count blocks
        for (UIQuestRow* row : Object::FindObjectsOfType<UIQuestRow>())
            if (row->gameObject()->activeInHierarchy()) row->UpdateView();
        Seconds(1);
        for (const std::string& f : DrawAndShoot("Bars-hud-" + at, bars)) faults.push_back("HUD " + at + ": " + f);

        for (UIChestDiscover* panel : Object::FindObjectsOfType<UIChestDiscover>())
            if (panel->gameObject()->activeInHierarchy()) panel->ToggleShowing();
        Seconds(1.5);
        for (const std::string& f : DrawAndShoot("Bars-discovery-" + at, bars)) faults.push_back("discovery " + at + ": " + f);
        for (UIChestDiscover* panel : Object::FindObjectsOfType<UIChestDiscover>())
            if (panel->m_shown) panel->ToggleShowing();
        Seconds(1.5);

        GameData::friendPickaxeInviteProgress = part(shares);
        UIScreenManager::Instance->Show(UIFriendInvitePickaxePopup::PrefabName);
        Step(40);
        EXPECT_TRUE(Shown(UIFriendInvitePickaxePopup::PrefabName));
        for (const std::string& f : DrawAndShoot("Bars-invite-" + at, bars)) faults.push_back("invite popup " + at + ": " + f);
        UIScreenManager::Instance->BackToRoot();
        Step(30);
    }
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- a boss rush lost and cancelled ----

// A lost rush's failure screen, cancelled: the quest rows and the Rush button are back over the
// field at once, as they stood before the rush (a landscape window shows neither).
TEST_P(ScreenCheckWindowTest, ARushLostAndCancelledGivesTheFieldItsQuestRowsBack) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    ASSERT_TRUE(tw::test::ShowEveryStrip());
    UIScreenManager::Instance->BackToRoot();
    Seconds(1);
    auto* panel = Object::FindObjectOfType<BossQuestPanel>();
    ASSERT_NE(panel, nullptr);
    auto rowsShown = [panel] { return panel->rowsCanvas && panel->rowsCanvas->enabled(); };
    auto rushShown = [] { return GameObject::Find("BossRushButton") != nullptr; };
    const bool rows = rowsShown(), rush = rushShown();
    EXPECT_EQ(rows, !GUIextensions::IsLandscape);
    EXPECT_EQ(rush, !GUIextensions::IsLandscape);

    GameData::bossRushTimer = 0;
    BossControllerNew::StartBossRush(false);
    Seconds(3);
    BossScript* boss = BossControllerNew::Instance->GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->EndBossFailure();
    for (int i = 0; i < 40 && !Shown(UIBossRushFailureScreen::kScreenName); ++i) Seconds(0.25);
    ASSERT_TRUE(Shown(UIBossRushFailureScreen::kScreenName));
    Seconds(1);
    std::vector<std::string> faults;
    for (const std::string& f : LookAndShoot(UIBossRushFailureScreen::kScreenName)) faults.push_back("lost: " + f);

    GameObject* cancel = GameObject::Find("CancelButton");
    ASSERT_NE(cancel, nullptr);
    ClickOn(cancel);
    Step(5);
    EXPECT_FALSE(Shown(UIBossRushFailureScreen::kScreenName));
    EXPECT_EQ(rowsShown(), rows) << "the quest rows after the cancel";
    EXPECT_EQ(rushShown(), rush) << "the Rush button after the cancel";
    for (const std::string& f : LookAndShoot("Hud-rush-cancelled")) faults.push_back("cancelled: " + f);
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- the runic gift tutorial's finger ----

// The runic gift waiting: its finger is on the HUD's runic count, then in the store's runic tab on
// the gift (the list lays itself out after the store shows), at every window size; over another
// screen it shows neither finger nor full-screen tap, and that screen's taps are its own.
TEST_P(ScreenCheckWindowTest, TheRunicGiftsFingerIsOnTheGiftAndNowhereElse) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    for (size_t b = 1; b <= 3; ++b) GameData::biomesUnlocked[b] = true;  // the fourth biome
    tw::test::TutorialPending(TutorialType::FTE9_runicgift);
    ASSERT_TRUE(FTETutorial_9::CreateTutorial(true));
    Seconds(1.5);
    auto* tut = UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_9>();
    ASSERT_NE(tut, nullptr);
    UIFTEFinger* finger = tut->finger.get();
    const auto tipOn = [finger](GameObject* target) {
        if (!finger->gameObject()->activeInHierarchy() || !target || !target->activeInHierarchy()) return false;
        const Rect on = RectOf(target)->ScreenRectTopLeft();
        return on.Contains(finger->RootTransform->ScreenRectTopLeft().center());
    };
    std::vector<std::string> faults;
    GameObject* pill = UIHUDController::Instance->runicLoc->gameObject();
    EXPECT_TRUE(tipOn(pill)) << "at the runic count";
    for (const std::string& f : LookAndShoot("Tutorial-FTE9-runic-count")) faults.push_back("runic count: " + f);

    ClickOn(pill, 90);
    ASSERT_EQ(tut->state, FTETutorial_9::TutState::WaitForRunicPurchase);
    // The store is made anew each time it opens.
    const auto gift = [] {
        UIRunicStoreTab* tab = UIRunicStoreTab::Instance();
        return tab && tab->FreeRunicButton ? tab->FreeRunicButton->gameObject() : nullptr;
    };
    EXPECT_TRUE(tipOn(gift())) << "on the gift";
    EXPECT_TRUE(tut->TakesTaps());
    for (const std::string& f : LookAndShoot("Tutorial-FTE9-gift")) faults.push_back("gift: " + f);

    // A popup over the store: no finger, and its taps are its own.
    UIScreenManager::Instance->Show(ScreenNames::VIPScreen);
    Step(40);
    EXPECT_FALSE(finger->gameObject()->activeInHierarchy()) << "not over the VIP screen";
    EXPECT_FALSE(tut->TakesTaps());
    for (const std::string& f : LookAndShoot("Tutorial-FTE9-under-VIP")) faults.push_back("under the VIP screen: " + f);
    ClickAt(Screen::width / 2, Screen::height / 2, 10);
    EXPECT_FALSE(GameData::tutorialRunicClaimed) << "a tap on the VIP screen is not the gift's";
    UIScreenManager::Instance->Back();
    Step(60);
    EXPECT_TRUE(tipOn(gift())) << "back on the gift with the runic tab";

    // The back key: upright the store goes and the finger goes back to the runic count, but not
    // over the settings that cover it (whose taps are their own) nor over a popup; a landscape
    // window keeps the store in its column, and the finger on the gift.
    PressEscape(60);
    EXPECT_FALSE(GameData::tutorialRunicClaimed);
    if (GUIextensions::IsLandscape) {
        EXPECT_TRUE(tipOn(gift()));
    } else {
        EXPECT_EQ(tut->state, FTETutorial_9::TutState::WaitForRunicStoreOpen);
        EXPECT_TRUE(tipOn(pill));
        ClickOn(UIHUDController::Instance->settingsLoc->gameObject(), 40);
        ASSERT_TRUE(UIScreenManager::Instance->HasActiveNonRootScreen());
        EXPECT_FALSE(finger->gameObject()->activeInHierarchy()) << "not over the settings";
        EXPECT_FALSE(tut->TakesTaps());
        for (const std::string& f : LookAndShoot("Tutorial-FTE9-over-settings")) faults.push_back("over the settings: " + f);
        UIScreenManager::Instance->Show(ScreenNames::VIPScreen);
        Step(40);
        EXPECT_FALSE(finger->gameObject()->activeInHierarchy()) << "not over a popup";
        UIScreenManager::Instance->BackToRoot();
        Step(40);
        EXPECT_TRUE(tipOn(pill));
        ClickOn(pill, 90);
    }

    // Then the gift is taken where it is.
    ASSERT_TRUE(tipOn(gift()));
    ClickOn(gift(), 20);
    EXPECT_TRUE(GameData::tutorialRunicClaimed);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE9_runicgift));

    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- the pick store tutorial's finger ----

// The pick store tutorial points at the pick sink's handle; a boss fight's box pushes the handle
// down, and the finger goes with it, at every window size.
TEST_P(ScreenCheckWindowTest, ThePickStoreTutorialsFingerStaysOnTheSinksHandle) {
    ASSERT_NO_FATAL_FAILURE(BootAndResize());
    tw::test::TutorialPending(TutorialType::FTE6_pickstore);
    GameData::currentPicks = GameBalance::gameBalance->tutPickCountOpenStore;
    ASSERT_TRUE(FTETutorial_6::CreateTutorial(true));
    Seconds(1.5);
    auto* tut = UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_6>();
    ASSERT_NE(tut, nullptr);
    ASSERT_EQ(tut->state, FTETutorial_6::TutState::PickStoreUnlocked);
    UIBlockSyncTab* sink = UIBlockSyncTab::GetInstance(GUIextensions::IsLandscape);
    ASSERT_NE(sink, nullptr);
    const auto tipOnTheHandle = [&] {
        const Vector2 tip = tut->finger->RootTransform->ScreenRectTopLeft().center();
        return tut->finger->gameObject()->activeInHierarchy() && sink->fingerAnchor->ScreenRectTopLeft().Contains(tip);
    };
    EXPECT_TRUE(tipOnTheHandle()) << "before the fight";
    const float before = sink->fingerAnchor->ScreenRectTopLeft().y;
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    Seconds(3);
    ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
    const float during = sink->fingerAnchor->ScreenRectTopLeft().y;
    EXPECT_TRUE(tipOnTheHandle()) << "in the fight, the handle moved from " << before << " to " << during;
    std::vector<std::string> faults = LookAndShoot("Tutorial-FTE6-boss-fight");
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}

// ---- a saved game started in the window's shape ----

// A saved game started in a window of each shape plays that shape's layout (a landscape window
// its menus' column beside the field), and a window turned to the other shape and back, however
// its turns fall against the game's size checks, snaps to the shape asked and lays out for it.
TEST_P(ScreenCheckWindowTest, ASavedGameStartsAndTurnsInTheShapeOfItsWindow) {
    const bool landscape = GetParam().w > GetParam().h;
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Seconds(2);
    GameLogic::Instance()->OnApplicationQuit();  // saves
    WorkerThreads::JoinAll();
    ResetAllGameState();
    Application::SetPersistentDataPath(dataDir);
    Graphics::SetRenderer(&quiet);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_TRUE(Debug::Contains("Loaded save tw"));
    Seconds(1);
    // What the layout of the window's shape shows: in landscape a menu in the column.
    auto layoutFaults = [this, landscape](const std::string& when) {
        std::vector<std::string> faults;
        if (GUIextensions::IsLandscape != landscape) faults.push_back(when + ": the layout is not the window's shape");
        if (landscape && !Shown(ScreenNames::InventoryMenu)) faults.push_back(when + ": no menu in the landscape column");
        return faults;
    };
    std::vector<std::string> faults = layoutFaults("at the start");
    for (const std::string& f : LookAndShoot("Start-saved-game")) faults.push_back("at the start: " + f);

    const int otherW = landscape ? 540 : 960, otherH = landscape ? 960 : 600;
    // The shape a turn back snaps to: 320x480 is 2:3, whose nearest phone shape is 3:4.
    const int snappedW = GetParam().w == 320 && GetParam().h == 480 ? 360 : GetParam().w;
    // Each turn starts a frame later in the second the size checks run on: every phase once.
    for (int phase = 0; phase < 60; ++phase) {
        const std::string when = "turned at frame " + std::to_string(phase) + " of the second";
        Step(1);
        Screen::SetResolution(otherW, otherH, false);
        Seconds(1.5);
        Screen::SetResolution(GetParam().w, GetParam().h, false);
        Seconds(1.5);
        if (Screen::WindowWidth() != snappedW || Screen::WindowHeight() != GetParam().h)
            faults.push_back(when + ": the window is " + std::to_string(Screen::WindowWidth()) + "x" +
                             std::to_string(Screen::WindowHeight()));
        for (const std::string& f : layoutFaults(when)) faults.push_back(f);
    }
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << SizeName() << ":" << all.str();
}
