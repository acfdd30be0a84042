/*
 * Builds the bubble as a tree of plain parts and hands the ones that change later to a TooltipUI.
 * The content row measures itself through its fitter; TooltipUI then copies that size to the
 * bubble, and the stretched shadow and background follow. Children are created from back to front:
 * shadow, arrow, background, content.
 */
#include "game/screens/tooltips/TooltipTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/tooltips/TooltipUI.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kBubbleColor{1.0f, 0.976f, 0.925f, 1};
constexpr Color kTextColor{0.23f, 0.16f, 0.11f, 1};
constexpr Color kShadowColor{0.1f, 0.05f, 0.15f, 0.45f};
constexpr const char* kArrowSprite = "panel:flat";
constexpr Vec2 kCenter{0.5f, 0.5f};

// Fills in the ui's text, layout and icon references on the way, so the component has to exist
// before this runs.
Object* BuildContent(Object& bubble, TooltipUI& ui) {
    Object* content = bubble.CreateChild("Content");
    content->Rect().Place(kCenter, {}, {});
    auto* row = content->AddComponent<lumi::HorizontalLayoutGroup>();
    // At the widest, text at the default cap of 460 plus the gap of 12, an icon of 56 and 48 of
    // side padding makes 576.
    row->SetPadding({.left = 26, .right = 22, .top = 16, .bottom = 16});
    row->SetSpacing(12);
    row->SetChildAlignment(lumi::ChildAlignment::MiddleCenter);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    auto* fitter = content->AddComponent<lumi::ContentSizeFitter>();
    fitter->SetHorizontalFit(lumi::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(lumi::ContentSizeFitter::FitMode::PreferredSize);

    Object* textObject = content->CreateChild("Text");
    auto* text = textObject->AddComponent<lumi::RtlText>();
    text->SetFontSize(28);
    text->SetColor(kTextColor);
    text->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    text->SetRaycastTarget(false);
    ui.tooltipText = text;
    ui.textLayout = textObject->AddComponent<lumi::LayoutElement>();

    // Last in the row, so the icon stands at the right, where a Persian line starts.
    Object* iconContainer = content->CreateChild("IconContainer");
    // The icon is stretched over this container, so the 56 by 56 square reserved here decides its
    // size.
    auto* iconSize = iconContainer->AddComponent<lumi::LayoutElement>();
    iconSize->SetPreferredWidth(56);
    iconSize->SetPreferredHeight(56);
    Object* icon = iconContainer->CreateChild("Icon");
    icon->Rect().Stretch();
    lumi::Image* iconImage = AddImage(*icon, "", Color::White());
    iconImage->SetPreserveAspect(true);
    ui.iconContainer = iconContainer;
    ui.tooltipIcon = iconImage;
    return content;
}

}  // namespace

Object* BuildTooltipBubble(Object& parent) {
    Object* bubble = parent.CreateChild("Tooltip");
    // A starting size only: ForceLayoutUpdate replaces it with the content's size.
    bubble->Rect().Place(kCenter, {}, {240, 88});

    Object* shadow = bubble->CreateChild("Shadow");
    shadow->Rect().Stretch({-8, -14}, {8, 2});
    AddImage(*shadow, "panel:shadow", kShadowColor);

    // A square turned on its corner behind the bubble: the half that sticks out is the arrow.
    Object* arrow = bubble->CreateChild("Arrow");
    // Turned by 45 degrees, a square of 34 reaches about 24 from its centre, so that much shows
    // once the centre lies on an edge.
    arrow->Rect().Place(kCenter, {}, {34, 34});
    arrow->Rect().SetRotation(45);
    lumi::Image* arrowImage = AddImage(*arrow, kArrowSprite, kBubbleColor);

    Object* background = bubble->CreateChild("Background");
    background->Rect().Stretch();
    AddImage(*background, "panel:rounded", kBubbleColor);

    auto* ui = bubble->AddComponent<TooltipUI>();
    ui->backgroundRect = background;
    ui->arrowImage = arrowImage;
    // The diamond looks the same from all four sides, so one sprite serves each direction and only
    // its position changes.
    ui->arrowUp = ui->arrowDown = ui->arrowLeft = ui->arrowRight = kArrowSprite;
    ui->contentRect = BuildContent(*bubble, *ui);
    return bubble;
}
