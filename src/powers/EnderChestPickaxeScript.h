#pragma once
// The Enderchest pickaxe: each roll of its power grants an ender pearl (60 %) or, failing that,
// opens an ender chest (10 %), each up to a lifetime cap from the balance; the totals are saved.
// The model tells what is left of both caps shortly after it comes.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"

class MessageTextHelper;

class EnderChestPickaxeScript : public engine::Component {
public:
    // Granted by this power over the whole game; saved.
    static inline int32_t EnderPearlsUnlocked = 0;
    static inline int32_t EnderChestsOpened = 0;
    static inline float ChanceOfGettingEnderPearl = 0.6f;
    static inline float ChanceOfGettingEnderChest = 0.1f;
    static constexpr const char* kPearlsTerm = "PICKAXES/ENDERCHEST_PEARLS_REMAIN";
    static constexpr const char* kChestsTerm = "PICKAXES/ENDERCHEST_CHEST_REMAIN";
    static constexpr const char* kNothingTerm = "UI_POPUP/NOTHING";

    engine::Handle<MessageTextHelper> messageTextHelperInstance;
    engine::SceneEvent<> OnRollNothing;

    // Bound in the template during the power: one roll per call, and the rumble before it.
    void RollForEnderOrChest();
    void StartRumble();
    void ShowEnderPearlStatus();
    void ShowEnderChestStatus();

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine delayStart();
};
