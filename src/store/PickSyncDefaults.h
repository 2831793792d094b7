#pragma once
// The pick sink's built-in stock, for code that needs it without the sink (the save record's
// default). PickSyncController derives from this, so PickSyncController::kBuiltInBlocksLeft is
// the same constant.
struct PickSyncDefaults {
    // The built-in balance's stock. (Records are also made on worker threads, which do not read
    // the live balance.)
    static constexpr double kBuiltInBlocksLeft = 50.0;
};
