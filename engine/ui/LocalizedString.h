#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace lumi {

// Shows one entry of a localisation table: whenever the table or key changes to a complete
// reference, it looks the entry up, writes it into the Text or RtlText on its object (when
// there is one) and hands it to its listeners.
class LocalizedString : public Component {
public:
    using Listener = std::function<void(const std::string&)>;

    const std::string& Table() const { return table_; }
    const std::string& Key() const { return key_; }
    void SetTable(std::string table);
    void SetKey(std::string key);
    void SetReference(std::string table, std::string key);

    // The last text looked up; empty before the reference is complete.
    const std::string& Value() const { return value_; }
    // Looks the entry up again and delivers it.
    void Refresh();

    // Called with the text on every delivery, and at once when the reference is complete.
    // Listeners added or removed during a delivery take effect from the next one.
    int AddValueChangedListener(Listener listener);
    void RemoveValueChangedListener(int id);

private:
    bool HasReference() const { return !table_.empty() && !key_.empty(); }

    std::string table_;
    std::string key_;
    std::string value_;
    UiEvent<const std::string&> onValueChanged_;
};

}  // namespace lumi
