#pragma once
// The cloud copy of the save. Without a backend service an attempt is only noted.
class PFCloudSave {
public:
    static void AttemptSave(bool isClosing);
};
