/*
 * Binds an item view to its board, cell and picture, and owns the effects lying on it. Initialize
 * has to come first, because it fetches the references that the opacity, board and animation code
 * reads. Effect hooks receive this view and may change its effect list while they run, so code
 * that calls them works from a copy, an index or a fresh lookup. For merging, the effects are
 * reduced to roles that MergeRule judges together with the item data.
 */
#include "game/board/views/ItemControllerBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/grid/MergeRule.h"
#include "game/board/items/ItemData.h"

using lumi::Log;
using lumi::Signals;
using lumi::Tween;

namespace {

const std::string& NameOf(const ItemData* data) {
    // Static because the function returns a reference, which would dangle if it were bound to a
    // temporary.
    static const std::string none = "(no item)";
    return data ? data->itemName : none;
}

}  // namespace

void ItemControllerBase::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                    GridPos position) {
    _boardManager = boardManager;
    _boardView = boardView;
    _itemImage = GetObject().GetComponent<lumi::Image>();
    _canvasGroup = GetObject().GetComponent<lumi::CanvasGroup>();
    _rectTransform = &Rect();
    itemData_ = itemData;
    boardPosition_ = position;
    if (_itemImage && itemData_)
        _itemImage->SetSprite(itemData_->icon);
    // Applied last, so that each hook finds the sprite, the item data and the cell already set.
    for (ItemEffect* effect : GetAllEffects()) {
        if (effect->isActive)
            effect->ApplyEffect(*this);
    }
}

BoardManager* ItemControllerBase::Board() const {
    return _boardManager.Get();
}

BoardView* ItemControllerBase::View() const {
    return _boardView.Get();
}

void ItemControllerBase::SetOpacity(float alpha) {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(alpha);
}

void ItemControllerBase::AddEffect(std::unique_ptr<ItemEffect> effect) {
    if (!effect)
        return;
    // One effect per exact class: two different subclasses of a common base can lie side by side.
    // The old effect goes through RemoveEffect first, so its hook has run before the new one is
    // applied.
    const std::type_info& effectClass = typeid(*effect);
    if (ItemEffect* existing = GetEffect(effectClass)) {
        Log::Info(std::string("Effect ") + effect->TypeName() + " already exists on " + NameOf(itemData_) +
                  ". Replacing with new effect.");
        RemoveEffect(existing);
    }
    // The reference is to the effect itself, not to its slot in the vector, so it stays good if
    // ApplyEffect makes the list grow.
    ItemEffect& added = *activeEffects.emplace_back(std::move(effect));
    // An effect saved as inactive comes back listed but not applied, and so stays inactive.
    if (added.isActive)
        added.ApplyEffect(*this);
    Log::Info("Added " + added.effectName + " effect to " + NameOf(itemData_));
}

void ItemControllerBase::RemoveEffect(ItemEffect* effect) {
    auto isIt = [effect](const auto& e) { return e.get() == effect; };
    // Null, or an effect this view does not hold, is ignored; only addresses are compared.
    if (!effect || std::none_of(activeEffects.begin(), activeEffects.end(), isIt))
        return;
    // Copied now because the erase below destroys the effect, and the log still needs its name.
    const std::string name = effect->effectName;
    effect->RemoveEffect(*this);
    // The hook may have changed the list, so the effect is looked up again.
    std::erase_if(activeEffects, isIt);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Log::Info("Removed " + name + " effect from " + NameOf(itemData_));
}

void ItemControllerBase::DropEffect(std::vector<std::unique_ptr<ItemEffect>>::iterator it) {
    // The hook may change the list and invalidate the iterator, so the effect is remembered by
    // address and erased by it.
    ItemEffect* effect = it->get();
    effect->RemoveEffect(*this);
    std::erase_if(activeEffects, [effect](const auto& e) { return e.get() == effect; });
}

// A subclass does not match here, whereas the GetEffect template accepts one through dynamic_cast.
// HasEffect follows this exact test in both its forms.
ItemEffect* ItemControllerBase::GetEffect(const std::type_info& effectClass) const {
    for (const auto& effect : activeEffects) {
        if (typeid(*effect) == effectClass)
            return effect.get();
    }
    return nullptr;
}

// The pointers are borrowed: the view keeps ownership, and a pointer dies as soon as its effect is
// removed.
std::vector<ItemEffect*> ItemControllerBase::GetAllEffects() const {
    std::vector<ItemEffect*> all;
    for (const auto& effect : activeEffects)
        all.push_back(effect.get());
    return all;
}

// Goes by role alone; an effect whose isActive is false counts as well.
bool ItemControllerBase::HasEffectInRole(EffectMergeRole role) const {
    return std::any_of(activeEffects.begin(), activeEffects.end(),
                       [role](const auto& effect) { return effect->MergeRole() == role; });
}

void ItemControllerBase::NotifyEffectsOfMergeAttempt(ItemControllerBase& other) {
    // The copy fixes who is told: an effect added by one of these hooks does not hear of this
    // attempt.
    for (ItemEffect* effect : GetAllEffects()) {
        // An effect told earlier may have removed this one.
        if (std::any_of(activeEffects.begin(), activeEffects.end(),
                        [effect](const auto& e) { return e.get() == effect; }))
            effect->OnMergeAttempt(*this, other);
    }
}

bool ItemControllerBase::IsDragBlocked() const {
    return std::any_of(activeEffects.begin(), activeEffects.end(),
                       [](const auto& effect) { return effect->BlocksDragging(); });
}

MergeSide ItemControllerBase::MergeState() const {
    return {itemData_, HasEffectInRole(EffectMergeRole::Bubble), HasEffectInRole(EffectMergeRole::Frozen),
            HasEffectInRole(EffectMergeRole::Dust)};
}

bool ItemControllerBase::CanMergeWith(const ItemControllerBase& other) const {
    // The rule compares states only and could not tell a view from its twin, so identity is
    // settled here.
    if (&other == this)
        return false;
    return MergeRule::CanMerge(MergeState(), other.MergeState());
}

void ItemControllerBase::Update() {
    // Index loop: an effect's tick may change the list.
    for (size_t i = 0; i < activeEffects.size(); ++i) {
        if (activeEffects[i]->isActive)
            activeEffects[i]->Update(*this);
    }
}

void ItemControllerBase::OnDestroy() {
    HandleDestroyed();
}

void ItemControllerBase::HandleDestroyed() {
    CancelSpawnTweens();
    SetOpacity(1);
    Rect().SetLocalScale(vectorOne);
    // The effects are destroyed without their RemoveEffect hooks and without an inventory signal,
    // unlike a removal during play.
    activeEffects.clear();
    // Tween callbacks capture this view, so none may stay behind once it is gone.
    Tween::KillAll(&GetObject());
}
