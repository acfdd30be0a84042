#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumi {
class CanvasGroup;
class Image;
class LayoutElement;
class Object;
class RtlText;
}  // namespace lumi

// The tooltip bubble: a text, an optional icon and an arrow on one edge pointing at the element
// the bubble explains. Its template sets the parts; any of them may be missing. The bubble fades
// through a canvas group, taken from its object or added to it.
class TooltipUI : public lumi::Component {
public:
    enum class ArrowDirection { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    lumi::Ref<lumi::RtlText> tooltipText;
    lumi::Ref<lumi::Image> tooltipIcon;
    lumi::Ref<lumi::Object> iconContainer;
    lumi::Ref<lumi::Object> backgroundRect;
    lumi::Ref<lumi::Image> arrowImage;
    std::string arrowUp, arrowDown, arrowLeft, arrowRight;
    // The laid-out content; when set, the bubble takes its size.
    lumi::Ref<lumi::Object> contentRect;
    // Caps the text's width so that long texts wrap (needs textLayout, the text's layout element).
    lumi::Ref<lumi::LayoutElement> textLayout;
    float maxTextWidth = 460;

    // The text, and the icon when one is given ("" hides the icon's container); then lays out.
    void SetContent(const std::string& text, const std::string& icon);
    void ForceLayoutUpdate();

    void SetAlpha(float alpha);
    float GetAlpha() const;
    void SetScale(float factor);
    // The content's size when there is a content rectangle, else the bubble's.
    lumi::Vec2 GetSize() const;
    lumi::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }

    // Puts the arrow on the bubble's edge facing the target, as far towards the target's centre
    // as 40 % of the bubble's side allows. Both points are in one space, the bubble's centre at
    // tooltipCenter.
    void SetArrowDirection(ArrowDirection direction, lumi::Vec2 targetCenter, lumi::Vec2 tooltipCenter);

    // For a button on the bubble: asks for the tooltip to hide.
    void OnTooltipClicked();

protected:
    void Awake() override;

private:
    void FitTextWidth();

    lumi::Ref<lumi::CanvasGroup> canvasGroup;
};
