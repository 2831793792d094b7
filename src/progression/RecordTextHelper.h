#pragma once
// A text that shows one lifetime record live: the translated prefix term, a space and the
// record's whole-number value. Meant for int records (a double record reads 0 here).
#include <string>

#include "engine/Object.h"
#include "progression/Record.h"

namespace engine {
class Text;
}

class RecordTextHelper : public engine::Component {
public:
    engine::Handle<engine::Text> textComponent;
    std::string prefixTerm;
    Record _recordType = Record::LifetimePicks;

    void Refresh();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnRecordChange(Record changed);
};
