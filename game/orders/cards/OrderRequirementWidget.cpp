/*
 * Fills one requirement row, switches its done mark and opens the item's info on a press. The row
 * counts nothing itself: the card tells it through UpdateCompletionStatus whether the board covers
 * the quantity.
 */
#include "game/orders/cards/OrderRequirementWidget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/items/ItemData.h"

namespace {

// A requirement whose item the game does not know.
constexpr const char* kUnknownItem = "کالای ناشناخته";

}  // namespace

void OrderRequirementWidget::Initialize(ItemData* itemData, int quantity) {
    _itemData = itemData;
    _requiredQuantity = quantity;
    if (itemData) {
        if (itemIcon)
            itemIcon->SetSprite(itemData->icon);
        if (itemNameText)
            itemNameText->SetText(itemData->itemName);
        // Each call adds a listener, so a row is meant to be initialized once; the card builds new
        // rows instead of reusing them. An unknown item gets no listener, so the info window is
        // not asked for with a null item.
        if (itemButton)
            itemButton->OnClick().AddListener([this] { OnItemButtonClicked(); });
    } else {
        if (itemNameText)
            itemNameText->SetText(kUnknownItem);
        lumi::Log::Warning("ItemData is null for requirement widget");
    }
    if (quantityText)
        quantityText->SetText(std::to_string(quantity));
    // Rows start as not done; one with an unknown item stays so, since the card skips it when
    // updating marks.
    UpdateCompletionStatus(false);
}

void OrderRequirementWidget::UpdateCompletionStatus(bool isCompleted) {
    _isCompleted = isCompleted;
    if (completedIndicator)
        completedIndicator->SetActive(isCompleted);
}

void OrderRequirementWidget::OnItemButtonClicked() const {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
    lumi::Signals::Get<GameSignals::OpenItemInfoWindowSignal>().Dispatch(_itemData);
}
