// The screen effects' share of loading a save.
#include "fx/FxSave.h"

#include "core/DeferredDispatcher.h"
#include "fx/MasterLightScript.h"
#include "save/EncryptPrefs.h"

void FxSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    // The scene light takes the saved shadows one dispatcher pass later.
    DeferredDispatcher::Schedule([shadows = r.shadowsEnabled] {
        MasterLightScript::hasLoadSceneShadows = true;
        MasterLightScript::loadSceneShadows = shadows;
    });
}
