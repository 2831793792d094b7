/*
 * Binds a statistics line to two text components: Init subscribes once and syncs immediately, and
 * each later event copies the value and applies changed visibility.
 */
#include "progression/StatsLineView.h"

#include "engine/ui/Text.h"

using namespace engine;

void StatsLineView::Init() {
    if (!statLine || m_init) return;
    statLine->OnValueChanged.Add(Action(this, &StatsLineView::OnValueChanged));
    if (Text* t = titleText.get()) t->text = statLine->Title;
    m_wasEnabled = enabled();
    OnValueChanged();
    // Set last, so the first sync does not ask for a new layout.
    m_init = true;
}

void StatsLineView::OnValueChanged() {
    if (!statLine) return;
    if (Text* v = valueText.get()) v->text = statLine->Value;
    if (statLine->Enabled == m_wasEnabled) return;
    const bool on = statLine->Enabled;
    if (Text* t = titleText.get()) t->set_enabled(on);
    if (Text* v = valueText.get()) v->set_enabled(on);
    gameObject()->SetActive(on);
    m_wasEnabled = on;
    if (m_init) OnViewChanged.Invoke();
}
