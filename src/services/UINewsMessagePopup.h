#pragma once
// The popup of one news item. Not built yet: no template is registered, so the queued popup never
// comes up; handing it its item is only noted.
#include "services/NewsMessage.h"
#include "ui/UIScreenManager.h"

class UINewsMessagePopup {
public:
    // Fills the shown popup with the item and shows it.
    static void SetupAndShow(UIScreenManager::UIScreen& screen, const NewsMessage& item);
};
