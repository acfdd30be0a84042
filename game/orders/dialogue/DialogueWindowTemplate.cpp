/*
 * Builds the dialogue window's object tree: a dimmed root, the panel with its line, speaker and
 * buttons, and the components that run them. The helpers store what they create in the DialogueUI,
 * so that component is added before they are called. ApplySettings then copies in the tunables,
 * and the window component receives the finished panel. Answer buttons are not built up front:
 * ChoiceButton is handed over as the template the panel calls for each answer.
 */
#include "game/orders/dialogue/DialogueWindowTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/window/FadeTransition.h"
#include "game/orders/dialogue/AvatarBreathing.h"
#include "game/orders/dialogue/DialogueSettings.h"
#include "game/orders/dialogue/DialogueUI.h"
#include "game/orders/dialogue/DialogueWindow.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// Persian button labels, written in reading order; the RtlText they are set on takes care of
// right-to-left display.
constexpr const char* kContinueText = "ادامه";
constexpr const char* kSkipAllText = "رد کردن همه";

// Components are red, green, blue and alpha from 0 to 1; kDim's alpha of 0.45 lets the board show
// through.
constexpr Color kDim{0.08f, 0.05f, 0.14f, 0.45f};
constexpr Color kPanel{1, 0.96f, 0.9f, 1};
constexpr Color kInk{0.22f, 0.16f, 0.3f, 1};
constexpr Color kRibbon{0.29f, 0.22f, 0.47f, 1};
constexpr Color kRibbonText{1, 0.96f, 0.88f, 1};
constexpr Color kBackdrop{0.98f, 0.86f, 0.62f, 1};
constexpr Color kContinue{0.37f, 0.72f, 0.38f, 1};
constexpr Color kSkip{0.29f, 0.22f, 0.47f, 0.9f};
constexpr Color kAnswer{1, 1, 1, 1};

constexpr Vec2 kPanelSize{688, 330};
constexpr float kPanelBottom = 24;
constexpr float kAvatarSize = 190;
constexpr float kAvatarLift = 172;  // top of the picture above the panel's top edge
constexpr Vec2 kAnswerSize{450, 66};
constexpr Vec2 kSkipSize{220, 60};
// (720 - 688) / 2 = 16, for a layout 720 units wide. The skip button needs it because it hangs
// from the root yet has to line up with the panel.
constexpr float kPanelSide = (720 - kPanelSize.x) / 2;  // from the screen's edges to the panel's

// A label filling its object, with side margins.
lumi::RtlText* AddLabel(Object& object, const std::string& text, int fontSize, Color color,
                        float margin = 12) {
    Object* label = object.CreateChild("Text");
    label->Rect().Stretch({margin, 0}, {margin, 0});
    lumi::RtlText* rtl = AddText(*label, fontSize, color);
    rtl->SetText(text);
    return rtl;
}

lumi::Button* AddPillButton(Object& object, Color color, float pressScale) {
    AddImage(object, "button:pill", color, true);
    auto* button = object.AddComponent<lumi::Button>();
    button->SetPressScale(pressScale);
    return button;
}

void BuildSpeaker(Object& panel, DialogueUI& ui) {
    // Backdrop and picture share one place and size, so the circle frames the picture. Of the 190
    // units of height, 172 rise above the panel and 18 overlap it.
    const Vec2 avatarAt{-14, kAvatarLift};
    Object* backdrop = AddChild(panel, "AvatarBackdrop", {1, 1}, avatarAt, {kAvatarSize, kAvatarSize});
    AddImage(*backdrop, "shape:circle", kBackdrop);
    Object* avatar = AddChild(panel, "Avatar", {1, 1}, avatarAt, {kAvatarSize, kAvatarSize});
    ui.speakerAvatarImage = AddImage(*avatar, "", Color::White());
    ui.speakerAvatarImage->SetPreserveAspect(true);
    avatar->AddComponent<AvatarBreathing>();

    // The plate's right edge lies at -(190 + 22) = -212 and the picture's left edge at -14 - 190 =
    // -204, which leaves 8 units between them.
    Object* plate = AddChild(panel, "NamePlate", {1, 1}, {-(kAvatarSize + 22), 34}, {230, 64});
    AddImage(*plate, "button:pill", kRibbon);
    Object* name = plate->CreateChild("Name");
    name->Rect().Stretch({16, 0}, {16, 0});
    ui.speakerNameText = AddText(*name, 30, kRibbonText);
    ui._speakerNameLocalize = name->AddComponent<lumi::LocalizedString>();
}

void BuildLine(Object& panel, DialogueUI& ui) {
    Object* line = panel.CreateChild("Line");
    // The bottom margin of 100 keeps the text clear of the continue button, whose top is at 20 +
    // 68 = 88.
    line->Rect().Stretch({32, 100}, {32, 52});
    auto* text = line->AddComponent<lumi::RtlText>();
    text->SetFontSize(30);
    text->SetColor(kInk);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    ui.dialogueText = text;
}

void BuildButtons(Object& root, Object& panel, DialogueUI& ui) {
    Object* next = AddChild(panel, "ContinueButton", {0, 0}, {22, 20}, {200, 68});
    ui.continueButton = AddPillButton(*next, kContinue, 0.94f);
    AddLabel(*next, kContinueText, 30, Color::White());

    Object* answers = panel.CreateChild("Choices");
    // Anchored to the panel's top left corner with its pivot at the bottom left, the container
    // stands 50 units above the panel and answers stack from its lower edge. Five fit in its 420
    // units (5 * 66 + 4 * 12 = 378); six would need 456.
    answers->Rect().SetAnchors({0, 1}, {0, 1});
    answers->Rect().SetPivot({0, 0});
    answers->Rect().SetAnchoredPosition({16, 50});
    answers->Rect().SetSizeDelta({kAnswerSize.x + 16, 420});
    auto* stack = answers->AddComponent<lumi::VerticalLayoutGroup>();
    stack->SetSpacing(12);
    stack->SetChildAlignment(lumi::ChildAlignment::LowerCenter);
    ui.choiceContainer = answers;
    ui.choiceButtonPrefab = &DialogueWindowTemplate::ChoiceButton;

    // In the panel's bottom right corner, across from the continue button: clear of the orders and
    // the home's buttons, and its reward pop rises from its middle, over the panel.
    Object* skip = root.CreateChild("SkipAllButton");
    skip->Rect().SetAnchors({1, 0}, {1, 0});
    // Measured to the button's centre: 16 + 22 + 110 = 148 in from the right and 24 + 20 + 30 = 74
    // up. Its edges thus keep the same 22 and 20 units from the panel's corner as the continue
    // button does on the left.
    skip->Rect().SetAnchoredPosition({-(kPanelSide + 22 + kSkipSize.x / 2), kPanelBottom + 20 + kSkipSize.y / 2});
    skip->Rect().SetSizeDelta(kSkipSize);
    ui.skipAllButton = AddPillButton(*skip, kSkip, 0.94f);
    AddLabel(*skip, kSkipAllText, 26, kRibbonText);
}

// Covers only what the panel holds; textSpeed and skipTypingOnClick belong to the manager and are
// not copied here.
void ApplySettings(DialogueUI& ui) {
    const DialogueSettings& settings = DialogueSettings::Current();
    ui.choiceColor = settings.choiceColors;
    ui.hideAvatarWhenEmpty = settings.hideAvatarWhenEmpty;
    if (!settings.defaultAvatar.empty()) {
        // A picture that fails to load leaves defaultAvatar empty, just as an empty path does, and
        // hideAvatarWhenEmpty then decides whether the image shows.
        if (auto picture = lumi::SpriteResources::Load(settings.defaultAvatar))
            ui.defaultAvatar = *picture;
    }
    ui.skipReward.type = settings.skipRewardType;
    ui.skipReward.amount = settings.skipRewardAmount;
    ui.skipReward.description = settings.skipRewardDescription;
}

}  // namespace

// The nesting is what ShowChoices relies on: it finds the button, then the text below it, then an
// image from that text down. With the marker under the label, the colour lands on the marker and
// not on the pill.
Object* DialogueWindowTemplate::ChoiceButton(Object& parent) {
    Object* answer = parent.CreateChild("Choice");
    answer->Rect().SetSizeDelta(kAnswerSize);
    AddPillButton(*answer, kAnswer, 0.95f);
    Object* label = answer->CreateChild("Text");
    // The right margin of 64 makes room for the marker, which spans 12 to 40 units past the
    // label's edge and ends 24 short of the button's.
    label->Rect().Stretch({28, 0}, {64, 0});
    lumi::RtlText* text = AddText(*label, 28, kInk);
    text->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    // The marker right of the text takes the answer's colour.
    Object* marker = AddChild(*label, "Marker", {1, 0.5f}, {40, 0}, {28, 28});
    AddImage(*marker, "shape:circle", Color::White());
    return answer;
}

Object* DialogueWindowTemplate::Build(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::DialogueWindow);
    root->Rect().Stretch();
    // The dimmed screen takes every touch, so the board waits while the conversation plays.
    AddImage(*root, "", kDim, true);

    Object* panel = AddChild(*root, "Panel", {0.5f, 0}, {0, kPanelBottom}, kPanelSize);
    AddImage(*panel, "panel:rounded", kPanel, true);
    auto* ui = panel->AddComponent<DialogueUI>();
    BuildLine(*panel, *ui);
    BuildSpeaker(*panel, *ui);
    BuildButtons(*root, *panel, *ui);
    ApplySettings(*ui);

    auto* window = root->AddComponent<DialogueWindow>();
    // Set here, the panel need not be searched for in AddListeners.
    window->dialogueUI = ui;
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::In, 0.2f);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::Out, 0.2f);
    return root;
}
