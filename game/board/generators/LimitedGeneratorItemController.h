#pragma once

#include "engine/core/Ref.h"
#include "game/board/generators/GeneratorItemController.h"

namespace lumi {
class Object;
class TextBase;
}  // namespace lumi

class GeneratorLimitedUseEffect;
class GeneratorLimitedUseEffectConfig;
class LimitedGeneratorItemData;

// A generator with a fixed number of uses, shown on it. It has no spawn cooldown and never rests
// by counting; each item it produces takes a use, and after the last one it shrinks away and
// leaves the board. The uses live in its limited-use effect.
class LimitedGeneratorItemController : public GeneratorItemController {
public:
    // Set by the template.
    lumi::Ref<lumi::TextBase> usesRemainingText;
    lumi::Ref<lumi::Object> emptyVisuals;  // shown exactly when no use is left

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    // Generates without selecting first only when it can; an empty one shakes and greys instead.
    void HandleClick(lumi::PointerEventData& event) override;
    void TryGenerateOnClick() override;
    // The generator's generation, and one use less when it produced an item.
    bool TryGenerateItem() override;
    // The generator's test and a use left.
    bool CanGenerate() const override;

    GeneratorLimitedUseEffect* LimitedUseEffect() const;
    int GetRemainingUses() const;
    bool IsEmpty() const;

    // Called by the uses effect when it is applied.
    void ApplyVisualSettingsFromConfig(const GeneratorLimitedUseEffectConfig& config);
    // A saved limited generator comes back with its uses; one saved empty leaves the board as
    // it would have when its last use was taken.
    void SetLimitedGeneratorStateFromLoad(int remainingUses);

protected:
    void HandleDestroyed() override;

private:
    void InitializeLimitedUseEffect();
    void UpdateLimitedUseVisuals();
    // Shrinks and fades away, then leaves the board.
    void Disappear();
    void PlayEmptyFeedback();

    LimitedGeneratorItemData* limitedGeneratorData = nullptr;
    bool isDisappearing = false;
};
