/*
 * Turns a table and key into text and pushes it to the text component and the listeners. All
 * setters go through SetReference, which calls Refresh only on a real change.
 */
#include "engine/ui/LocalizedString.h"

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextBase.h"

namespace lumi {

void LocalizedString::SetTable(std::string table) {
    SetReference(std::move(table), key_);
}

void LocalizedString::SetKey(std::string key) {
    SetReference(table_, std::move(key));
}

void LocalizedString::SetReference(std::string table, std::string key) {
    if (table == table_ && key == key_)
        return;
    table_ = std::move(table);
    key_ = std::move(key);
    Refresh();
}

void LocalizedString::Refresh() {
    // An incomplete reference keeps the last value and notifies nobody.
    if (!HasReference())
        return;
    value_ = Localization::Get(table_, key_);
    if (auto* text = GetObject().GetComponent<TextBase>())
        text->SetText(value_);
    onValueChanged_.Invoke(value_);
}

int LocalizedString::AddValueChangedListener(Listener listener) {
    // Passed as a copy, because the listener is still called below.
    const int id = onValueChanged_.AddListener(listener);
    if (HasReference())
        listener(value_);
    return id;
}

void LocalizedString::RemoveValueChangedListener(int id) {
    onValueChanged_.RemoveListener(id);
}

}  // namespace lumi
