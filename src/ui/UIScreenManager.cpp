/*
 * Loads screens from templates, shows and hides them, and maintains two front-first lists: handles
 * of active screens and a stack of names. Show calls the screen's virtual Show, which comes back
 * through ShowHidden; Hide takes the screen off both lists, then plays its outro, switches its
 * canvas off or destroys it. Going back hides the top name and shows the one below, unless a
 * queued modal takes its place. Screen hooks can remove screens midway, so handles are checked
 * again after such calls, and the unwinding loops stop when a pass changes nothing.
 */
#include "ui/UIScreenManager.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/BackKey.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/UITutorialManager.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/UISubcanvas.h"

using namespace engine;
using UIScreen = UIScreenManager::UIScreen;

engine::SingleInstance<UIScreenManager> UIScreenManager::Instance;

// ---- lifecycle -----------------------------------------------------------------------------

void UIScreenManager::Awake() {
    Instance.ClaimLast(this);
    HandleInitScreens();
}

void UIScreenManager::Start() {
    GUIextensions::ScreenRescaled.Add(Action(this, &UIScreenManager::ScaleRootForOrientation));
    ScaleRootForOrientation();
    if (!firstScreen.empty()) Show(firstScreen);
}

void UIScreenManager::OnDestroy() {
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIScreenManager::ScaleRootForOrientation));
    Instance.Release(this);
}

void UIScreenManager::Update() {
    // The device's back key closes the topmost thing: a view over the game's screens first (a
    // platform's, an ad), then it unwinds to the root screen; on the root screen it leaves the game.
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    if (engine::BackKey::CloseTopmost()) return;
    // Then a legacy popup over the screens, which takes its own way out.
    if (PopupViewController* popups = PopupViewController::Find(); popups && popups->currentView && popups->currentView->OnBack())
        return;
    if (activeScreens.empty()) return;
    UIScreen* front = Front();
    if (front && front->IsRootScreen()) Application::MoveToBackground();
    else CheckBackToRoot();
}

void UIScreenManager::HandleInitScreens() {
    for (UIScreen* s : initScreens) {
        if (!s) continue;
        // Screens placed in the scene are only registered as loaded here; they enter the active
        // list and the name stack when they are shown.
        loadedScreens[s->ScreenName()] = s;
        loadedScreenNames.push_back(s->ScreenName());
    }
}

bool UIScreenManager::IsLandscape() { return GUIextensions::IsLandscape; }

// ---- helpers ---------------------------------------------------------------------------------

UIScreen* UIScreenManager::Front() const {
    // Entries whose screen has been destroyed are passed over, so a non-empty list can still have
    // no front.
    for (auto& s : activeScreens)
        if (s) return s.get();
    return nullptr;
}

UIScreen* UIScreenManager::LoadedScreen(const std::string& name) const {
    auto it = loadedScreens.find(name);
    return it == loadedScreens.end() ? nullptr : it->second.get();
}

bool UIScreenManager::EraseFirst(std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    names.erase(it);
    return true;
}

bool UIScreenManager::EraseActive(const UIScreen* screen) {
    // Dead entries go too: the list never keeps a destroyed screen.
    size_t before = activeScreens.size();
    activeScreens.erase(std::remove_if(activeScreens.begin(), activeScreens.end(),
                                       [screen](const Handle<UIScreen>& h) { return !h || h.get() == screen; }),
                        activeScreens.end());
    return activeScreens.size() != before;
}

// ---- loading -------------------------------------------------------------------------------

std::shared_ptr<Template> UIScreenManager::GetScreenPrefab(const std::string& screenName) {
    if (auto it = loadedPrefabs.find(screenName); it != loadedPrefabs.end()) return it->second;
    auto tmpl = Resources::Load<Template>(screenPrefabLocation + "/" + screenName);
    // A failed load is not cached, so the next request for the name tries again.
    if (!tmpl) return nullptr;
    loadedPrefabs[screenName] = tmpl;
    return tmpl;
}

UIScreen* UIScreenManager::LoadScreen(const std::string& screenName) {
    auto tmpl = GetScreenPrefab(screenName);
    if (!tmpl || !tmpl->build) return nullptr;
    GameObject* go = Object::Instantiate(*tmpl, uiRoot.get());
    if (!go) return nullptr;
    auto* screen = go->GetComponent<UIScreen>();
    if (!screen) {
        // Not a screen: nothing is registered, and the stray copy goes.
        Object::DestroyImmediate(go);
        return nullptr;
    }
    if (screen->Is3D()) {
        go->transform()->SetParent(transform(), true);
    } else {
        // The over-layer is tested last and therefore wins over the landscape modal root when a
        // screen asks for both.
        Transform* parent = uiRoot.get();
        if (screen->IsModal() && screen->UseLandscapeModalRoot() && IsLandscape() && landscapeModalRoot)
            parent = landscapeModalRoot.get();
        if (screen->UseOverlayer() && overLayer) parent = overLayer.get();
        if (RectTransform* rt = RectOf(go)) rt->SetParent(parent, false);
        else go->transform()->SetParent(parent, false);
        if (screen->IsModal()) go->transform()->SetAsLastSibling();
    }
    // The name must be set before the screen is used: ScreenName reads it, and showing, hiding and
    // removing all look the screen up by it.
    go->set_name(screenName);
    // A persistent screen keeps its object active and only has its canvas switched off; any other
    // is switched off whole. Either way it is loaded but unseen until ActivateScreen.
    if (screen->IsPersistent()) {
        if (UISubcanvas* sub = screen->subcanvas()) sub->SetActiveState(false);
    } else {
        go->SetActive(false);
    }
    loadedScreens[screenName] = screen;
    loadedScreenNames.push_back(screenName);
    return screen;
}

// ---- showing -------------------------------------------------------------------------------

void UIScreenManager::Show(const std::string& screenName) {
    UIScreen* screen = LoadedScreen(screenName);
    if (!screen) screen = LoadScreen(screenName);
    if (!screen) return;
    // The screen's own Show may remove it, so the change event is raised only if the handle still
    // finds it.
    Handle<UIScreen> h(screen);
    screen->Show();
    if (!h) return;
    OnScreenChange.Invoke(screenName, h->IsModal());
}

void UIScreenManager::DelayShow(const std::string& screenName) { StartCoroutine(DelayShowRoutine(screenName)); }

// The name is taken by value because the routine resumes at the end of the frame, when the
// caller's string may be gone.
Routine UIScreenManager::DelayShowRoutine(std::string screenName) {
    co_await WaitForEndOfFrame{};
    Show(screenName);
}

void UIScreenManager::ClearScreen(UIScreen* showing) {
    // Hides from the front down to the nearest root screen: with a popup, a menu and the root
    // active, the popup and the menu go and the root stays.
    while (UIScreen* front = Front()) {
        if (front->IsRootScreen()) break;
        // Hiding a plain screen destroys it: the one being shown again must not go that way.
        if (front == showing && !front->animator() && !front->subcanvas()) break;
        front->Hide();
        // A screen whose own Hide keeps it in front would hold this loop for ever.
        if (Front() == front) break;
    }
}

void UIScreenManager::ClearStacks(UIScreen* keep) {
    screenStacks.clear();
    // Remove takes no name out of loadedScreenNames, so the list can hold names of screens long
    // gone, or one name twice; the lookup returns null for those. The copy keeps the loop steady
    // if a removal causes another screen to load.
    std::vector<std::string> names = loadedScreenNames;
    for (const auto& name : names) {
        UIScreen* s = LoadedScreen(name);
        if (s && s != keep && !s->IsHud() && !s->IsPersistent()) Remove(s);
    }
}

void UIScreenManager::ActivateScreen(UIScreen* screen) {
    Handle<UIScreen> h(screen);
    if (!screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(true);
    if (!h) return;
    if (UISubcanvas* sub = screen->subcanvas()) sub->SetActiveState(true);
    if (!h) return;
    // Must follow both switches above, since the blocker's test reads the object's active flag and
    // the state of its canvas.
    CheckLandscapeModalBlocker();
    if (Animator* a = screen->animator()) a->SetTrigger("Intro");
}

void UIScreenManager::ShowHidden(const std::string& screenName) {
    UIScreen* screen = LoadedScreen(screenName);
    if (!screen) return;
    Handle<UIScreen> h(screen);
    // HUD screens skip both lists, so showing one neither hides anything nor changes what a back
    // step returns to.
    if (!screen->IsHud()) {
        if (!screen->IsModal()) ClearScreen(screen);
        if (!h) return;
        if (screen->IsRootScreen()) ClearStacks(screen);
        // Erasing before inserting moves a listed screen to the front without doubling it: showing
        // modal A over the stack B, A gives A, B.
        EraseFirst(screenStacks, screenName);
        EraseActive(screen);
        activeScreens.insert(activeScreens.begin(), h);
        screenStacks.insert(screenStacks.begin(), screenName);
    }
    ActivateScreen(screen);
}

void UIScreenManager::FirstScreenShow() {
    const std::string name = ScreenNames::InventoryMenu;
    UIScreen* screen = LoadedScreen(name);
    if (!screen) screen = LoadScreen(name);
    if (!screen) return;
    Handle<UIScreen> h(screen);
    // The lists are filled directly, without the screen's virtual Show and without clearing or
    // erasing anything, so this expects the menu not to be listed yet.
    activeScreens.insert(activeScreens.begin(), h);
    screenStacks.insert(screenStacks.begin(), name);
    ActivateScreen(screen);
    if (h) OnScreenChange.Invoke(name, h->IsModal());
}

// ---- hiding --------------------------------------------------------------------------------

void UIScreenManager::Hide(const std::string& screenName) { Hide(screenName, nullptr); }

void UIScreenManager::Hide(const std::string& screenName, std::function<void()> hideCallback) {
    UIScreen* screen = LoadedScreen(screenName);
    if (!screen) screen = GetActiveScreen(screenName);
    if (!screen) return;
    if (!screen->IsHud()) {
        // Both lists let go of the screen before any outro plays, so Front already answers with
        // the next screen while this one is still animating away.
        EraseActive(screen);
        EraseFirst(screenStacks, screenName);
    }
    Animator* anim = screen->animator();
    // An animated screen stays loaded and is switched off after its outro, one with a subcanvas
    // stays loaded with its canvas off, and a plain one is destroyed.
    if (anim) {
        StartCoroutine(DelayHideScene(screen->gameObject(), hideCallback));
    } else if (UISubcanvas* sub = screen->subcanvas()) {
        sub->SetActiveState(false);
    } else {
        Remove(screen);
    }
    CheckLandscapeModalBlocker();
    // With an animator the callback was handed to the routine and runs after the outro; otherwise
    // the screen is already gone and it runs now.
    if (!anim && hideCallback) hideCallback();
    ProcessModalQueue();
}

Routine UIScreenManager::DelayHideScene(Handle<GameObject> screenObject, std::function<void()> callback) {
    // The object may be gone before the routine starts. The callback still runs, so a back step
    // waiting on it is not left half done.
    if (!screenObject) {
        if (callback) callback();
        co_return;
    }
    Handle<Animator> anim(screenObject->GetComponent<Animator>());
    if (anim) anim->SetTrigger("Outro");
    // An inactive screen plays nothing: it is hidden already, so the wait ends.
    while (anim && screenObject && screenObject->activeInHierarchy() && anim->currentStateName() != "IdleOutro")
        co_await NextFrame{};
    if (screenObject) screenObject->SetActive(false);
    CheckLandscapeModalBlocker();
    if (callback) callback();
}

void UIScreenManager::Remove(UIScreen* screen) {
    if (!screen) return;
    const std::string name = screen->ScreenName();
    bool known = false;
    // The entry goes only if it is dead or points at this very instance. A screen's OnDestroy
    // calls Remove again, perhaps after a new instance took the name, and that newer entry must
    // survive.
    if (auto it = loadedScreens.find(name); it != loadedScreens.end() && (!it->second || it->second.get() == screen)) {
        loadedScreens.erase(it);
        known = true;
    }
    if (EraseActive(screen)) known = true;
    // The stack entry of the name belongs to this instance only when the instance was the one known.
    if (known) EraseFirst(screenStacks, name);
    Object::Destroy(screen->gameObject());
    if (isActiveAndEnabled()) StartCoroutine(BlockerCheckAtEndOfFrame());
    ProcessModalQueue();
}

Routine UIScreenManager::BlockerCheckAtEndOfFrame() {
    // The destroyed object leaves its parent at the end of the frame.
    co_await NextFrame{};
    CheckLandscapeModalBlocker();
}

void UIScreenManager::DestroyScreen(const std::string& screenName) {
    if (UIScreen* s = LoadedScreen(screenName)) Remove(s);
}

void UIScreenManager::DestroyAllScreens() {
    // Emptied before the removals, because each Remove processes the queue and would bring up a
    // waiting modal in the middle of the teardown.
    m_popupQueue.clear();
    // Gathered first, since Remove erases from the map that the loop below walks.
    std::vector<UIScreen*> all;
    for (auto& [name, h] : loadedScreens)
        if (h) all.push_back(h.get());
    for (UIScreen* s : all) Remove(s);
    UITutorialManager::DestroyTutorials();
    loadedPrefabs.clear();
    loadedScreens.clear();
    loadedScreenNames.clear();
    screenStacks.clear();
    activeScreens.clear();
    m_popupQueue.clear();
}

// ---- going back ------------------------------------------------------------------------------

void UIScreenManager::Back() {
    if (UIScreen* front = Front()) front->OnBack();
}

void UIScreenManager::BackHidden() {
    // The last name is never backed out of: the stack popup, menu becomes menu, and a further call
    // does nothing.
    if (screenStacks.size() <= 1) return;
    // The callback may run only after an outro, when the manager itself could be gone, so it holds
    // a handle instead of this.
    Handle<UIScreenManager> self(this);
    // The name passed is a reference to the stack entry that Hide erases, so Hide must not read it
    // after that erase.
    Hide(screenStacks.front(), [self] {
        UIScreenManager* m = self.get();
        if (!m) return;
        // A waiting modal goes ahead of the screen below, which keeps its place in the stack and
        // is reached by a later back step.
        if (!m->m_popupQueue.empty()) m->ProcessModalQueue();
        else if (!m->screenStacks.empty()) m->Show(m->screenStacks.front());
    });
}

void UIScreenManager::BackToRoot() {
    const bool landscape = IsLandscape();
    // Landscape always leaves one name on the stack, while portrait may unwind it completely if no
    // root screen turns up.
    const size_t keep = landscape ? 1 : 0;
    while (screenStacks.size() > keep) {
        const std::string name = screenStacks.front();
        UIScreen* loaded = LoadedScreen(name);
        if (loaded) {
            if (!landscape && loaded->IsRootScreen()) {
                Show(name);
                return;
            }
            // Landscape stops at the first screen that is not modal, root or not. From the stack
            // modal, tab, root it hides the modal and stays on the tab; portrait would hide the
            // tab too and show the root. The screen reached is shown again unless its canvas is
            // already on.
            if (landscape && (loaded->IsRootScreen() || !loaded->IsModal())) {
                UISubcanvas* sub = loaded->subcanvas();
                if (!sub || !sub->isActivated()) Show(name);
                return;
            }
        }
        UIScreen* active = GetActiveScreen(name);
        if (!loaded && !active) {
            // The stack names a screen that no longer exists: drop the dead entry and stop.
            screenStacks.erase(screenStacks.begin());
            return;
        }
        size_t before = screenStacks.size();
        // Hiding through the screen runs its own override; the manager's Hide serves a screen that
        // is loaded but not in the active list.
        if (active) active->Hide();
        else Hide(name);
        // A hide that took nothing off the stack would repeat for ever.
        if (screenStacks.size() >= before) return;
    }
}

void UIScreenManager::CheckBackToRoot() {
    if (!IsLandscape()) {
        BackToRoot();
        return;
    }
    if (screenStacks.empty()) return;
    UIScreen* s = GetActiveScreen(screenStacks.front());
    // In landscape only a front modal that uses the landscape root and permits backing is unwound;
    // otherwise the request is ignored.
    if (s && s->IsModal() && s->UseLandscapeModalRoot() && s->CanUseLandscapeBack()) BackToRoot();
}

void UIScreenManager::ClearModals() {
    // Each pass takes one modal away and shows what lies beneath. From the stack M2, M1, menu, M2
    // goes, then M1, and the loop ends on the menu because it is not modal.
    while (UIScreen* front = Front()) {
        if (!front->IsModal() || screenStacks.size() <= 1) break;
        size_t before = activeScreens.size();
        BackHidden();
        // A back step that cannot take the front modal away ends the clearing.
        if (Front() == front && activeScreens.size() >= before) break;
    }
}

// ---- queries -------------------------------------------------------------------------------

bool UIScreenManager::ScreenExistsInStack(const std::string& screenName) const { return LoadedScreen(screenName) != nullptr; }

bool UIScreenManager::HasActiveNonRootScreen() const {
    for (auto& s : activeScreens)
        if (s && !s->IsHud() && !s->IsRootScreen()) return true;
    return false;
}

UIScreen* UIScreenManager::GetActiveScreen(const std::string& screenName) const {
    for (auto& s : activeScreens)
        if (s && s->gameObject()->name() == screenName) return s.get();
    return nullptr;
}

std::string UIScreenManager::GetActiveScreenName() const {
    UIScreen* front = Front();
    return front ? front->ScreenName() : std::string();
}

void UIScreenManager::HandleSwipe(int direction) {
    if (UIScreen* front = Front()) front->HandleTouchSwipe(direction);
}

// ---- orientation -----------------------------------------------------------------------------

void UIScreenManager::ScaleRootForOrientation() {
    const bool landscape = IsLandscape();
    for (auto& h : orientationRescaleTransforms)
        if (RectTransform* rt = h.get()) {
            // Landscape moves the right anchor to landscapeAnchor, 0.4 of the parent's width by
            // default, and portrait moves it back to the full width. The zero sizeDelta leaves the
            // size to the anchors alone.
            rt->anchorMax = landscape ? landscapeAnchor : portraitAnchor;
            rt->sizeDelta = {0, 0};
        }
    if (GameObject* b = landscapeBlocker.get()) b->SetActive(landscape);
    // Every menu is laid out for the reference's width. Fitted to the whole window, a landscape
    // window not much wider than tall (5:4) left the column narrower than that, and the menus ran
    // off the window's left edge and into the field; fitted to the column, they fit at every shape.
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>()) scaler->widthShare = landscape ? landscapeAnchor.x : 1;
}

void UIScreenManager::CheckLandscapeModalBlocker() {
    GameObject* blocker = landscapeModalClickblocker.get();
    if (!blocker) return;
    // Behind a modal that shows (or one going at the frame's end): a hidden one kept loaded,
    // switched off or its canvas off, leaves the field to the player, undimmed and tappable.
    bool want = false;
    if (IsLandscape() && landscapeModalRoot)
        for (const Transform* child : landscapeModalRoot->children()) {
            const GameObject* go = child->gameObject();
            if (!go->activeSelf()) continue;
            const UIScreen* screen = go->GetComponent<UIScreen>();
            const UISubcanvas* sub = screen ? screen->subcanvas() : nullptr;
            // Only a subcanvas that is off rules out an active child; a child without one counts
            // as showing as long as its object is active.
            if (sub && !sub->isActivated()) continue;
            want = true;
            break;
        }
    if (blocker->activeSelf() != want) blocker->SetActive(want);
}

// ---- modal queue and click blocking ---------------------------------------------------------

void UIScreenManager::QueueModal(UIPopupQueueData p_modal, bool p_force) {
    auto inList = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // Only waiting entries are compared: a popup already on screen has left the queue, so the same
    // name can be queued again behind it.
    if (inList(m_nonDupePopups, p_modal.screenName) &&
        std::any_of(m_popupQueue.begin(), m_popupQueue.end(), [&](const UIPopupQueueData& q) { return q.screenName == p_modal.screenName; }))
        return;
    // A forced modal unwinds what is open so it need not wait, unless an unskippable popup is in
    // front. This comes before the push, because the hides process the queue themselves and could
    // show the new entry only to unwind it again.
    if (!activeScreens.empty() && p_force && !inList(m_unskippablePopups, GetActiveScreenName())) BackToRoot();
    m_popupQueue.push_back(std::move(p_modal));
    ProcessModalQueue();
}

void UIScreenManager::ProcessModalQueue() {
    // A manager that is switched off (or being torn down) shows nothing new.
    if (!isActiveAndEnabled()) return;
    if (m_popupQueue.empty()) return;
    // One modal at a time: while one is in front the queue waits, and Hide and Remove call here
    // again when a screen goes.
    if (UIScreen* front = Front(); front && front->IsModal()) return;
    // The entry leaves the queue before Show, which can hide other screens and so re-enter this
    // method; left in place, the same entry would be shown twice.
    UIPopupQueueData entry = std::move(m_popupQueue.front());
    m_popupQueue.pop_front();
    Show(entry.screenName);
    // The callback runs only if the modal really reached the front. An entry whose screen failed
    // to load is dropped, not queued again.
    if (GetActiveScreenName() == entry.screenName && entry.successCallback) entry.successCallback();
}

void UIScreenManager::RegisterClickBlockSource(const std::string& clickBlockSource) {
    // Sources form a set, so registering one twice counts once and a single unregister releases
    // it. With A, B and A again registered, removing A leaves B blocking, and removing B lifts the
    // block.
    clickBlockSources.insert(clickBlockSource);
    SetClickBlock();
}

void UIScreenManager::UnregisterClickBlockSource(const std::string& clickBlockSource) {
    clickBlockSources.erase(clickBlockSource);
    SetClickBlock();
}

void UIScreenManager::SetClickBlock() {
    if (GameObject* b = screenBlocker.get()) b->SetActive(!clickBlockSources.empty());
}
