#pragma once
// The statistics tab of the social screen: one line view per statistics line, made once from a
// pooled template at the first activation, refreshed every frame while the tab shows. The column
// is laid out only when a line shows or hides or the screen is rescaled, once, after which its
// layout group and fitter are switched off so that later frames do no layout work.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UISubcanvas.h"

class StatisticsScrollView;
namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class Template;
class VerticalLayoutGroup;
} // namespace engine

class UIStatisticsTab : public UISubcanvas {
public:
    static constexpr const char* kPoolGroup = "UIStats";

    std::shared_ptr<engine::Template> statLineTemplate;
    engine::Handle<engine::VerticalLayoutGroup> layout;
    engine::Handle<engine::ContentSizeFitter> fitter;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    std::unique_ptr<StatisticsScrollView> m_GUIStatScreen;
    bool m_rebuildLayout = false;

    UIStatisticsTab();
    ~UIStatisticsTab() override;

    void FirstActivate() override;
    void Activate() override;
    void Deactivate() override;
    void Layout_OnViewChanged() { m_rebuildLayout = true; }
    void OnRescale() { m_rebuildLayout = true; }
    engine::Routine WaitRebuildLayout();

    void Update() override;
    void OnDestroy() override;

    // The tab's panel, built inactive for the caller to wire into its window.
    static engine::GameObject* BuildTab(engine::Transform* parent);
    static std::shared_ptr<engine::Template> LineTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void EnsureModel();
};
