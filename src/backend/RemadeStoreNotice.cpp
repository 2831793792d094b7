/*
 * Fills the FILE parameter of the translated body with the path it is given and shows title and
 * body as a simple popup.
 */
#include "backend/RemadeStoreNotice.h"

#include "engine/ui/Localization.h"
#include "ui/UISimplePopup.h"

void RemadeStoreNotice::Show(const std::string& keptAs) {
    using engine::LocalizationManager;
    UISimplePopup::CreatePopup_directText(
        LocalizationManager::GetTranslation("UI_POPUP/BACKEND_STORE_REMADE_TITLE"),
        LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation("UI_POPUP/BACKEND_STORE_REMADE_BODY"),
                                             {{"FILE", keptAs}}));
}
