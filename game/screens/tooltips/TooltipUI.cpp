/*
 * Sizes, fades, scales and points the tooltip bubble through references that may each be empty.
 * SetContent fills in the text and icon, caps the text's width, then rebuilds the layout and gives
 * the bubble the content's size. SetArrowDirection reads that size, so it has to come after
 * SetContent.
 */
#include "game/screens/tooltips/TooltipUI.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"

using lumi::Vec2;

void TooltipUI::Awake() {
    canvasGroup = GetObject().GetComponent<lumi::CanvasGroup>();
    if (!canvasGroup)
        canvasGroup = GetObject().AddComponent<lumi::CanvasGroup>();
}

void TooltipUI::SetContent(const std::string& text, const std::string& icon) {
    if (lumi::RtlText* label = tooltipText.Get()) {
        label->SetText(text);
        FitTextWidth();
    }
    lumi::Image* iconImage = tooltipIcon.Get();
    lumi::Object* container = iconContainer.Get();
    const bool showIcon = !icon.empty() && iconImage && container;
    if (showIcon)
        iconImage->SetSprite(icon);
    // Switched before the layout pass, so the measured size matches whether the icon is there.
    if (container)
        container->SetActive(showIcon);
    ForceLayoutUpdate();
}

// Only SetContent calls this, after checking that tooltipText is set; it is dereferenced here
// without another check.
void TooltipUI::FitTextWidth() {
    lumi::LayoutElement* layout = textLayout.Get();
    if (!layout)
        return;
    // Clears the cap left by an earlier text before measuring, so a short text doesn't keep the
    // width of a long one. A text 300 wide then stays uncapped, one 700 wide gets 460.
    layout->SetPreferredWidth(-1);
    if (tooltipText->PreferredWidth() > maxTextWidth)
        layout->SetPreferredWidth(maxTextWidth);
}

void TooltipUI::ForceLayoutUpdate() {
    if (lumi::Object* content = contentRect.Get()) {
        // The rebuild has to be immediate, as the next line reads the size it produces.
        lumi::LayoutRebuilder::ForceRebuildLayoutImmediate(content->Rect());
        Rect().SetSize(content->Rect().Size());
    }
}

void TooltipUI::SetAlpha(float alpha) {
    if (lumi::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(alpha);
}

float TooltipUI::GetAlpha() const {
    const lumi::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Alpha() : 1;
}

void TooltipUI::SetScale(float factor) {
    Rect().SetLocalScale({factor, factor});
}

Vec2 TooltipUI::GetSize() const {
    const lumi::Object* content = contentRect.Get();
    return content ? content->Rect().Size() : Rect().Size();
}

void TooltipUI::SetArrowDirection(ArrowDirection direction, Vec2 targetCenter, Vec2 tooltipCenter) {
    lumi::Image* arrow = arrowImage.Get();
    if (!arrow)
        return;
    const Vec2 size = Rect().Size();
    const float w = size.x, h = size.y;
    // Stops the arrow short of the corners: on a bubble 400 wide, a target 250 to the right moves
    // it only 160.
    const float offsetX = std::clamp(targetCenter.x - tooltipCenter.x, -0.4f * w, 0.4f * w);
    const float offsetY = std::clamp(targetCenter.y - tooltipCenter.y, -0.4f * h, 0.4f * h);
    auto place = [arrow](const std::string& sprite, Vec2 at) {
        // An empty sprite name keeps the current picture; the arrow still moves.
        if (!sprite.empty())
            arrow->SetSprite(sprite);
        arrow->Rect().SetLocalPosition(at);
    };
    switch (direction) {
        case ArrowDirection::Top:
            place(arrowUp, {offsetX, h / 2});
            break;
        case ArrowDirection::Bottom:
            place(arrowDown, {offsetX, -h / 2});
            break;
        case ArrowDirection::Left:
            place(arrowLeft, {-w / 2, offsetY});
            break;
        case ArrowDirection::Right:
            place(arrowRight, {w / 2, offsetY});
            break;
    }
}

void TooltipUI::OnTooltipClicked() {
    lumi::Signals::Get<HideTooltipSignal>().Dispatch();
}
