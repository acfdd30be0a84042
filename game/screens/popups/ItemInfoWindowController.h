#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class LocalizedString;
class RtlText;
class Object;
class RectTransform;
class ScrollRect;
}  // namespace lumi

class InfoSlot;
class ItemData;

// The item-info window ("InfoItemWindow"): one item's localized name and description, the
// whole merge chain it belongs to with the item itself highlighted and scrolled to the middle,
// the generator that produces it, and for a generator or a home what it produces or accepts.
// Every opening rebuilds both rows. The chain is walked from the item's root; a missing root
// starts the walk at the item, and an item met twice (a chain that loops) ends it.
class ItemInfoWindowController : public lumi::WindowController {
public:
    static constexpr const char* kProductionCaption = "آنچه تولید می‌کند";
    static constexpr const char* kAcceptedCaption = "آنچه این خانه می‌پذیرد";

    using SlotTemplate = std::function<InfoSlot*(lumi::Object& parent)>;
    using ArrowTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    // Set by the template.
    SlotTemplate _slotTemplate;
    ArrowTemplate _arrowTemplate;
    lumi::Ref<lumi::Object> _itemChainContainer;
    lumi::Ref<lumi::Object> _productionContainer;
    lumi::Ref<lumi::LocalizedString> _itemNameLocalize;
    lumi::Ref<lumi::LocalizedString> _itemDesLocalize;
    lumi::Ref<lumi::Button> _closeBtn;
    lumi::Ref<InfoSlot> _generator;
    lumi::Ref<lumi::Object> _generatorPanel;
    lumi::Ref<lumi::Object> _productionPanel;
    lumi::Ref<lumi::RtlText> _productionCaption;  // what a generator makes, or what a home takes
    lumi::Ref<lumi::ScrollRect> _scrollRect;
    float _scrollDuration = 0.5f;
    lumi::Ease _scrollEaseType = lumi::Ease::OutCubic;

    void OnInitialize(const ItemData* data);
    void OnCloseClicked();

    // The items of the chain `data` belongs to, from its root upward.
    static std::vector<const ItemData*> ChainOf(const ItemData& data);
    // The horizontal scroll position (0 to 1) that puts `target` in the middle of the viewport.
    static float CalculateCenteredNormalizedPosition(const lumi::RectTransform& target,
                                                     const lumi::RectTransform& content,
                                                     const lumi::RectTransform& viewport);

    const std::vector<lumi::Ref<InfoSlot>>& InfoSlots() const { return _infoSlots; }
    InfoSlot* SelectedSlot() const { return _selectedSlot.Get(); }

protected:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnEnable() override;

private:
    InfoSlot* AddSlot(lumi::Object& container, const ItemData* item, const ItemData& shown);
    void FillChain(const ItemData& data);
    void FillProduction(const std::vector<const ItemData*>& items, const ItemData& shown, bool levels);
    void FillByKind(const ItemData& data);
    lumi::Routine ScrollToCenterSelectedItem();

    std::vector<lumi::Ref<InfoSlot>> _infoSlots;
    lumi::Ref<InfoSlot> _selectedSlot;
};
