/*
 * Keeps a text in step with one record by redrawing it when RecordsController reports a change to
 * that record.
 */
#include "progression/RecordTextHelper.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "progression/RecordsController.h"

void RecordTextHelper::Start() {
    const engine::Delegate<void(Record)> handler(this, &RecordTextHelper::OnRecordChange);
    // Removing first keeps a single subscription if Start runs twice.
    RecordsController::OnRecordChange.Remove(handler);
    RecordsController::OnRecordChange.Add(handler);
    Refresh();
}

void RecordTextHelper::OnDestroy() {
    // Without this the static event would call into a destroyed component.
    RecordsController::OnRecordChange.Remove(engine::Delegate<void(Record)>(this, &RecordTextHelper::OnRecordChange));
}

void RecordTextHelper::OnRecordChange(Record changed) {
    if (changed == _recordType) Refresh();
}

void RecordTextHelper::Refresh() {
    engine::Text* text = textComponent.get();
    if (!text) return;
    text->text = engine::LocalizationManager::GetTranslation(prefixTerm) + " " +
                 std::to_string(RecordsController::GetIntRecord(_recordType));
}
