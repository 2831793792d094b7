#include "ui/widgets/UITabbedWindow.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CoroutineUtility.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIextensions.h"
#include "ui/UISubcanvas.h"
#include "ui/widgets/UITabArrowIndicator.h"

using namespace engine;

void UITabbedWindow::Show() {
    UIScreen::Show();
    if (UITabArrowIndicator* arrow = arrowController.get()) arrow->Init();
    // A panel switches itself off when the screen's object is hidden (a menu opened over this
    // one hides it so), so each show switches the stored tab on again: tab 0 the first time.
    if (!m_firstShow) m_lastIndex = 0;
    m_firstShow = true;
    if (m_lastIndex < 0 || m_lastIndex >= TabCount()) return;  // a stored index of no panel keeps what shows
    for (int32_t i = 0; i < TabCount(); ++i) ToggleWindowActive(i, i == m_lastIndex);
}

void UITabbedWindow::HandleTouchSwipe(int p_direction) {
    UIScreen::HandleTouchSwipe(p_direction);
    if (TabCount() == 0) return;
    const int32_t next = std::clamp(m_lastIndex + p_direction, 0, TabCount() - 1);
    if (next == m_lastIndex) return;
    UITabArrowIndicator* arrow = arrowController.get();
    if (!arrow || next >= arrow->TabCount()) return;
    // A tab whose button is hidden is not open yet.
    RectTransform* button = arrow->tabTargetData[static_cast<size_t>(next)].moveTarget.get();
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    ShowTabIndex(next);
}

void UITabbedWindow::ShowTabIndex(int32_t p_index) {
    if (p_index >= 0 && p_index < TabCount())
        for (int32_t i = 0; i < TabCount(); ++i) ToggleWindowActive(i, i == p_index);
    if (UITabArrowIndicator* arrow = arrowController.get()) {
        // A tab the game opens is open to the player: its button shows, and the arrow stands under
        // it, not under a gap. The menu's own gates hide it again when it activates next.
        if (p_index < TabCount() && arrow->IsValidIndex(p_index))
            if (RectTransform* button = arrow->tabTargetData[static_cast<size_t>(p_index)].moveTarget.get();
                button && !button->gameObject()->activeSelf())
                arrow->EnableButton(p_index);
        arrow->SelectTargetIndex(p_index);
    }
    m_lastIndex = p_index;
    AudioManager::Play(ResourceManager::AudioLabel::TabSmallClick);
}

void UITabbedWindow::ShowLastIndex() {
    if (!GUIextensions::IsLandscape) {
        ShowTabIndex(m_lastIndex);
        return;
    }
    // In landscape the window is still being moved to its landscape place this frame; the tab
    // follows at the frame's end.
    Handle<UITabbedWindow> self(this);
    StartCoroutine(CoroutineUtility::SimpleWaitFrame([self] {
        if (self) self->ShowTabIndex(self->m_lastIndex);
    }));
}

void UITabbedWindow::ToggleWindowActive(int32_t p_index, bool p_active) {
    if (p_index < 0 || p_index >= TabCount()) return;
    GameObject* panel = tabChildren[static_cast<size_t>(p_index)].get();
    if (!panel) return;
    if (auto* sub = panel->GetComponent<UISubcanvas>()) sub->SetActiveState(p_active);
    else panel->SetActive(p_active);
}
