/*
 * Fills the item-info window from one ItemData and scrolls its chain to that item. OnPropertiesSet
 * passes the item to OnInitialize, which clears the old rows, lays out the merge chain and then
 * lets FillByKind decide which panel the item's type calls for. AddSlot makes the cells of both
 * rows and records the one that matches the shown item in _selectedSlot. OnEnable relies on that
 * record to start the scrolling, so the filling has to come first.
 */
#include "game/screens/popups/ItemInfoWindowController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/DeckEntry.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/screens/popups/InfoSlot.h"
#include "game/screens/windows/ItemDataProperties.h"

namespace {

constexpr const char* kTable = "ItemUI";

void DestroyChildren(lumi::Object* container) {
    if (!container)
        return;
    // Going backwards keeps the remaining indexes valid even if a child leaves the list at once.
    // Each child is also switched off first, so it is hidden no matter when the destruction takes
    // effect.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        lumi::Object* child = container->Child(i);
        child->SetActive(false);
        lumi::Object::Destroy(child);
    }
}

void SetShown(const lumi::Ref<lumi::Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void ItemInfoWindowController::AddListeners() {
    if (_closeBtn)
        _closeBtn->OnClick().AddListener([this] { OnCloseClicked(); });
}

void ItemInfoWindowController::OnPropertiesSet() {
    if (const auto* record = PropertiesAs<ItemDataProperties>())
        OnInitialize(record->itemData);
}

void ItemInfoWindowController::OnEnable() {
    // Without a selected slot there is nothing to centre, and no routine is started.
    if (_selectedSlot)
        StartRoutine(ScrollToCenterSelectedItem());
}

void ItemInfoWindowController::OnCloseClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    // The references are dropped before the close is requested, so a scroll routine still waiting
    // for the end of the frame finds no slot and ends.
    _infoSlots.clear();
    _selectedSlot.Reset();
    RequestClose();
}

// ---- Filling

void ItemInfoWindowController::OnInitialize(const ItemData* data) {
    // A null item returns before anything is cleared, so the previous content stays.
    if (!data)
        return;
    if (_itemNameLocalize)
        _itemNameLocalize->SetReference(kTable, data->itemId);
    if (_itemDesLocalize)
        _itemDesLocalize->SetReference(kTable, data->DescriptionLocalizationKey());
    DestroyChildren(_itemChainContainer.Get());
    DestroyChildren(_productionContainer.Get());
    // Both panels start hidden; FillByKind turns on at most one of them.
    SetShown(_generatorPanel, false);
    SetShown(_productionPanel, false);
    _infoSlots.clear();
    _selectedSlot.Reset();

    FillChain(*data);
    if (_generator) {
        // An item without a generator hides this slot. The slot is reused between fillings, not
        // rebuilt like the rows.
        _generator->GetObject().SetActive(data->generator != nullptr);
        if (data->generator)
            _generator->SetItem(data->generator, false);
    }
    FillByKind(*data);
}

std::vector<const ItemData*> ItemInfoWindowController::ChainOf(const ItemData& data) {
    auto walk = [](const ItemData* from) {
        std::vector<const ItemData*> chain;
        std::unordered_set<const ItemData*> seen;
        // The insert fails for an item already seen, which ends a looping chain: A to B and back
        // to A gives A, B.
        for (const ItemData* item = from; item && seen.insert(item).second; item = item->nextLevelItem)
            chain.push_back(item);
        return chain;
    };
    // With A leading to B and B to C, asking for B gives A, B, C. If the root A led straight to C,
    // B would be missing, and the second walk would give B, C. The result therefore contains the
    // asked item in either case.
    std::vector<const ItemData*> chain = walk(data.rootItem ? data.rootItem : &data);
    // A root that does not lead to the item is no root of its chain: the item starts it.
    if (std::find(chain.begin(), chain.end(), &data) == chain.end())
        chain = walk(&data);
    return chain;
}

InfoSlot* ItemInfoWindowController::AddSlot(lumi::Object& container, const ItemData* item, const ItemData& shown) {
    InfoSlot* slot = _slotTemplate ? _slotTemplate(container) : nullptr;
    if (!slot)
        return nullptr;
    // Compares addresses, not ids: the shown item must be the very same object as the chain's
    // entry to be highlighted.
    const bool selected = item == &shown;
    slot->SetItem(item, selected);
    _infoSlots.emplace_back(slot);
    if (selected)
        _selectedSlot = slot;
    return slot;
}

void ItemInfoWindowController::FillChain(const ItemData& data) {
    lumi::Object* container = _itemChainContainer.Get();
    if (!container)
        return;
    const std::vector<const ItemData*> chain = ChainOf(data);
    for (size_t i = 0; i < chain.size(); ++i) {
        AddSlot(*container, chain[i], data);
        // Arrows go between neighbours only, so a chain of three gets two and a single item none.
        if (i + 1 < chain.size() && _arrowTemplate)
            _arrowTemplate(*container);
    }
}

void ItemInfoWindowController::FillProduction(const std::vector<const ItemData*>& items, const ItemData& shown,
                                              bool levels) {
    // The panel is shown even when the list is empty or no container is set.
    SetShown(_productionPanel, true);
    lumi::Object* container = _productionContainer.Get();
    if (!container)
        return;
    for (const ItemData* item : items) {
        if (InfoSlot* slot = AddSlot(*container, item, shown))
            slot->SetLevelText(levels);
    }
}

void ItemInfoWindowController::FillByKind(const ItemData& data) {
    // The item's class decides the panel, and the first matching test wins. Generators and homes
    // fill the production row; transmuters, currency, garbage and market items show neither panel.
    if (const auto* generator = dynamic_cast<const GeneratorItemData*>(&data)) {
        // A generator that lists no outputs shows what its deck holds.
        std::vector<const ItemData*> outputs;
        for (const GeneratorItemData::GeneratorOutput& output : generator->possibleOutputs)
            outputs.push_back(output.item);
        if (outputs.empty()) {
            // Entries are copied as they come, so an item listed twice in the deck gets two slots.
            for (const DeckEntry& entry : generator->deckEntries)
                outputs.push_back(entry.item);
        }
        if (_productionCaption)
            _productionCaption->SetText(kProductionCaption);
        FillProduction(outputs, data, true);
        return;
    }
    if (dynamic_cast<const TransmuterItemData*>(&data))
        return;
    if (dynamic_cast<const CurrencyItemData*>(&data) || dynamic_cast<const GarbageItemData*>(&data) ||
        dynamic_cast<const MarketItemData*>(&data))
        return;
    if (const auto* home = dynamic_cast<const HomeItemData*>(&data)) {
        // What the home accepts, without levels.
        std::vector<const ItemData*> accepted;
        // A home without a config still gets its caption and panel, with an empty row.
        if (home->homeConfig) {
            for (const ItemRewardData& entry : home->homeConfig->rewardItems)
                accepted.push_back(entry.dedicationItemId);
        }
        if (_productionCaption)
            _productionCaption->SetText(kAcceptedCaption);
        FillProduction(accepted, data, false);
        return;
    }
    // The remaining kinds, ordinary merge items, show the panel for the generator that makes them.
    SetShown(_generatorPanel, true);
}

// ---- Centring the shown item

float ItemInfoWindowController::CalculateCenteredNormalizedPosition(const lumi::RectTransform& target,
                                                                    const lumi::RectTransform& content,
                                                                    const lumi::RectTransform& viewport) {
    const float viewportWidth = viewport.Size().x;
    const float contentWidth = content.Size().x;
    // Content that fits has nothing to scroll. This also keeps the divisor below above zero.
    if (viewportWidth >= contentWidth)
        return 0;
    lumi::Vec2 local;
    if (!content.InverseTransformPoint(target.Position(), local))
        return 0;
    // Adding width times pivot turns the local x into a distance from the content's left edge.
    // With content 1000 wide, pivot 0.5, viewport 400 and local x 100, that is 600, and (600 -
    // 200) / 600 gives about 0.67. A target 100 from the left edge gives a negative value, clamped
    // to 0.
    const float position =
        (local.x + contentWidth * content.Pivot().x - viewportWidth / 2) / (contentWidth - viewportWidth);
    return lumi::Clamp01(position);
}

lumi::Routine ItemInfoWindowController::ScrollToCenterSelectedItem() {
    // The scroll view and slot are read only after this wait, because the window may have been
    // closed or refilled in the meantime.
    co_await lumi::EndOfFrame();
    lumi::ScrollRect* scroll = _scrollRect.Get();
    InfoSlot* slot = _selectedSlot.Get();
    lumi::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!slot || !content)
        co_return;
    // New slots change the content's width, so the layout is brought up to date before positions
    // are measured.
    lumi::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float target = CalculateCenteredNormalizedPosition(slot->Rect(), *content, scroll->Viewport());
    lumi::Ref<lumi::ScrollRect> view(scroll);
    lumi::Tween::Value(scroll->HorizontalNormalizedPosition(), target, _scrollDuration,
                       [view](float position) {
                           // The tween goes on after this routine has ended, so each step checks
                           // that the scroll view still exists.
                           if (view)
                               view->SetHorizontalNormalizedPosition(position);
                       })
        .SetEase(_scrollEaseType)
        .SetTarget(&GetObject());
}
