#pragma once
// The notice that the running event ends soon. Not built yet: nothing queues it, so the start of
// play finds none waiting; showing it is only noted.
class UIEventExpiringModal {
public:
    // A notice was asked for before the screens existed.
    static inline bool s_queuedModal = false;
    static void CreateModal();
};
