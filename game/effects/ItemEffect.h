#pragma once

#include <memory>
#include <string>
#include <utility>

class ItemControllerBase;

// The part an effect plays in the merge rule (see MergeRule) and the merge routine.
enum class EffectMergeRole {
    None,
    Bubble,  // the item takes part in no merge
    Dust,    // a clean twin may merge onto the item, keeping the level; dragged, the item merges
             // only onto a frozen twin
    Frozen,  // any twin may merge onto the item, keeping the level; the item is never dragged into
             // a merge
};

// A timed or counted state on one board item: a bubble, dust, ice, a generator's rest and the
// working states of the special items. A plain object held in the effect list of one item view,
// at most one of each class; the view applies it, ticks it and removes it.
class ItemEffect {
public:
    virtual ~ItemEffect() = default;
    ItemEffect(const ItemEffect&) = delete;
    ItemEffect& operator=(const ItemEffect&) = delete;

    std::string effectName;            // key of the effect's config; saved with the effect
    bool isActive = true;              // only active effects are applied on set-up and ticked
    bool excludeFromInventory = true;  // keeps the item out of the order side's board counts

    // The effect's class name, as saved records write it.
    virtual const char* TypeName() const = 0;

    // Takes hold of the item view it was added to (overlays, tints, timers).
    virtual void ApplyEffect(ItemControllerBase& item) = 0;
    // Undoes what ApplyEffect did.
    virtual void RemoveEffect(ItemControllerBase& item) = 0;
    // The item is about to be merged onto `other`.
    virtual void OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) = 0;
    // Once a frame while active on a live view.
    virtual void Update(ItemControllerBase& /*item*/) {}

    virtual EffectMergeRole MergeRole() const { return EffectMergeRole::None; }
    // Whether the item stays put when the player drags it.
    virtual bool BlocksDragging() const { return false; }
    // The state a merge of the item with `partner` hands on to the merge result: a new effect
    // for the result's view, or none (most effects end with their item).
    virtual std::unique_ptr<ItemEffect> CarryToMergeResult(const ItemControllerBase& /*item*/,
                                                           const ItemControllerBase& /*partner*/) const {
        return nullptr;
    }

protected:
    explicit ItemEffect(std::string name) : effectName(std::move(name)) {}
};
