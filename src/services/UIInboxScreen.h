#pragma once
// "InboxScreen": the gifts in the player's backend inventory (an item whose custom data, or its
// catalogue entry's, names a chest), one row each in a recycling list; collecting one uses it up
// on the backend and opens its chest. The list is rebuilt at every showing and at every
// inventory or catalogue read while the inbox is open.
#include <memory>
#include <string>
#include <vector>

#include "backend/PFUserData.h"
#include "engine/Object.h"
#include "engine/ui/RecyclingScrollView.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class Template;
} // namespace engine

class UserInventoryScrollController : public engine::RecyclingScrollDataSource {
public:
    static constexpr float kCellHeight = 100;
    engine::Handle<engine::RecyclingScrollView> scroller;
    std::shared_ptr<engine::Template> cellPrefab;

    void Awake() override;
    void SetData(std::vector<PFUserData::Item> list);
    // Drops a collected gift and shows the rest.
    void Remove(const std::string& itemInstanceId);
    const std::vector<PFUserData::Item>& Data() const { return _data; }

    int32_t GetNumberOfCells(engine::RecyclingScrollView& scroller) override;
    float GetCellViewSize(engine::RecyclingScrollView& scroller, int32_t dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) override;

private:
    std::vector<PFUserData::Item> _data;
};

class UIInboxItem : public engine::RecyclingCell {
public:
    static constexpr const char* TITLEKEY = "title";
    static constexpr const char* DESCKEY = "desc";
    static constexpr const char* CHEST = "chest";

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Localize> titleLoc, descLoc;
    engine::Handle<engine::Button> button;
    PFUserData::Item m_data;
    engine::Handle<UserInventoryScrollController> m_scroller;

    void SetData(const PFUserData::Item& item, UserInventoryScrollController* controller);
    void RefreshCellView() override;
    void OnRedeem();
    // The icon of the chest kind named exactly, or of the free chest for another name.
    static std::string GetSprite(const std::string& chest);
    static std::string TryGetString(const std::map<std::string, std::string>& map, const std::string& key,
                                    const std::string& fallback);

    static std::shared_ptr<engine::Template> CellTemplate();
};

class UIInboxScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "InboxScreen";
    engine::Handle<UserInventoryScrollController> scrollController;
    engine::Handle<engine::GameObject> emptyRoot;

    void Show() override;
    void OnDestroy() override;
    void updateInbox();

    static void RegisterTemplate();
};
