/*
 * Translates the term first, then hands the finished text to the modal.
 */
#include "ui/widgets/MessageTextHelper.h"

#include "engine/ui/Localization.h"
#include "ui/UITextInfoModal.h"

void MessageTextHelper::ShowMessage(const std::string& key) {
    UITextInfoModal::CreateModal(engine::LocalizationManager::GetTranslation(key), /*withBackground=*/true);
}
