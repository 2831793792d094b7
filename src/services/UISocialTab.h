#pragma once
// The social tab of "SocialScreen": the game's outward entries in one panel (achievements and
// leaderboards of the game services, sharing, inviting friends, news and inbox, About and FAQ,
// the seasonal event and its badges, the daily reward, the community link and the maker's other
// game), and the player's backend id. Each activation refreshes the daily button, the id row and
// the seasonal row.
#include <vector>

#include "engine/Object.h"
#include "ui/UISubcanvas.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class UISocialTab : public UISubcanvas {
public:
    static constexpr const char* kFAQSetting = "SupportFAQURL";
    static constexpr const char* kDefaultFAQ = "https://tunnelwight.example.com/faq";

    engine::Handle<engine::GameObject> SeasonalButton, DailyButton, PlayerIDRow;
    std::vector<engine::Handle<engine::Image>> seasonalIcons;
    engine::Handle<engine::Text> seasonalButtonLabel, PlayerIDFieldToSet;

    UISocialTab() { SetActivateOnDisable = true; }

    void Activate() override;
    void SetupSeasonalRow();

    void AchievementAction();
    void LeaderboardAction();
    void ShareAction();
    void InviteAction();
    void NewsAction();
    void InboxAction();
    void AboutAction();
    void EventBadgeAction();
    void FAQAction();
    void DiscordLinkAction();
    void DailyAction();
    void SeasonalAction();
    void RadivAction();
    static void GotoFAQSite();

    // The tab's panel, for the social screen's template.
    static engine::GameObject* BuildTab(engine::Transform* parent);
};
