#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumi {
class Image;
}

class ItemControllerBase;

// The inventory button of the main screen as a drop target: a board item released over it is
// stored with its effects. The button flashes green or red and a tooltip says what happened.
class InventoryButton : public lumi::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kAddedText = "کالا به انبار اضافه شد.";
    // A zero-width non-joiner follows the comma.
    static constexpr const char* kFullText = "انبار پره،\u200cجا نیست.";
    static constexpr const char* kRefusedText = "این رو نمی\u200cتونی داخل انبار قرار بدی.";
    static constexpr float kFlashDuration = 0.5f;

    lumi::Ref<lumi::Image> buttonImage;  // the image that flashes
    lumi::Color successColor{0, 1, 0, 1};
    lumi::Color failColor{1, 0, 0, 1};

    // Whether a drag released at that screen point is over the button while it takes touches
    // (a button still locked by the player's level does not).
    bool AcceptsDropAt(lumi::Vec2 screenPoint) const;
    // Stores the item; exactly one of the callbacks (when given) runs before this returns.
    void HandleItemDrop(ItemControllerBase* item, const Callback& onSuccess, const Callback& onFailure);

protected:
    void Start() override;

private:
    void Flash(lumi::Color color);

    lumi::Color originalColor = lumi::Color::White();
};
