#include "services/UINewsMessagePopup.h"

#include "core/StandInCalls.h"

void UINewsMessagePopup::SetupAndShow(UIScreenManager::UIScreen& /*screen*/, const NewsMessage& item) {
    TW_STAND_IN("UINewsMessagePopup.SetupAndShow", item.id);
}
