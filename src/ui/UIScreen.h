#pragma once
// The base of every screen. Its flags say how the screen manager treats it (see UIScreenManager.h)
// and its virtual operations are the hooks through which the manager shows, hides and backs out of
// it; screens override them to add steps of their own and call the base or close with RemoveSelf.
// A screen that overrides one Hide should say `using UIScreen::Hide;` to keep the other visible.
#include <functional>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIScreenManager.h"

class UISubcanvas;
namespace engine {
class Animator;
}

class UIScreenManager::UIScreen : public engine::Component {
public:
    bool isModal = false;
    bool isRootScreen = false;
    bool isHud = false;
    bool is3D = false;
    bool isPersistent = false;
    bool useLandscapeModalRoot = false;
    bool isLandscapeModal = false;
    bool useLandscapeModalBacking = true;
    bool useOverlayer = false;

    // Modal now: always when isModal, and in landscape when isLandscapeModal.
    bool IsModal() const;
    bool IsRootScreen() const { return isRootScreen; }
    bool IsHud() const { return isHud; }
    bool Is3D() const { return is3D; }
    bool IsPersistent() const { return isPersistent; }
    bool UseLandscapeModalRoot() const { return useLandscapeModalRoot; }
    bool UseOverlayer() const { return useOverlayer; }
    bool CanUseLandscapeBack() const { return useLandscapeModalBacking; }
    // The object name of the instance, which the manager sets to the screen's name.
    const std::string& ScreenName() const;

    UISubcanvas* subcanvas() const;
    engine::Animator* animator() const;

    virtual void Show();
    virtual void Hide();
    virtual void Hide(std::function<void()> hideCallback);
    virtual void OnBack();
    virtual void OnRegainActive() {}
    virtual void HandleTouchSwipe(int /*p_direction*/) {}

    // Out of the manager's maps and lists, and destroyed.
    void RemoveSelf();

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};


template <class T>
T* UIScreenManager::GetScreenComponent() const {
    UIScreen* front = Front();
    return front ? front->template GetComponent<T>() : nullptr;
}

template <class T>
T* UIScreenManager::GetActiveScreenComponent() const {
    for (auto& s : activeScreens)
        if (s)
            if (T* c = s->template GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* UIScreenManager::AddFTEFingerToOverlayer() {
    if (!FTEfingerPrefab || !overLayer) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(*FTEfingerPrefab, overLayer.get());
    return go ? go->GetComponent<T>() : nullptr;
}
