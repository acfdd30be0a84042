/*
 * Builds the object tree of each tutorial window and wires it to the window's component. Register
 * builds nothing itself: it gives GameWindowTemplates one builder function per id. A builder makes
 * the stretched root with its veil, then adds one or two rings, the hand and the instruction, and
 * stores them in the component's public fields, which TutorialWindowBase works on later. The
 * windows differ in their type, their texts, whether the ring takes taps, and in one case the
 * padding.
 */
#include "game/screens/tutorial/TutorialWindowTemplates.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/tutorial/BackToBoardTutorialWindow.h"
#include "game/screens/tutorial/ClaimFirstPrizeWindow.h"
#include "game/screens/tutorial/CompleteOrderWindow.h"
#include "game/screens/tutorial/DecorationTutorialWindow.h"
#include "game/screens/tutorial/HomeButtonTutorialWindow.h"
#include "game/screens/tutorial/InventoryButtonTutorialWindow.h"
#include "game/screens/tutorial/InventoryTutorialWindow.h"
#include "game/screens/tutorial/MergeTutorialWindow.h"
#include "game/screens/tutorial/RestoreFromInventoryTutorialWindow.h"
#include "game/screens/tutorial/TapGeneratorWindow.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kVeil{0.05f, 0.03f, 0.1f, 0.68f};
constexpr Color kRing{1, 0.86f, 0.35f, 1};
constexpr Color kPill{0.29f, 0.22f, 0.47f, 0.96f};
constexpr Color kText{1, 0.97f, 0.9f, 1};
constexpr Vec2 kHoleSize{120, 120};
constexpr Vec2 kHandSize{96, 96};
constexpr Vec2 kInstructionSize{620, 92};
// Replaces the default hole padding of 40 by 40 for CompleteOrderWindow.
constexpr Vec2 kCardHolePadding{12, 6};

// What BuildFrame hands on: the root that the other elements are added to, and the veil, which
// AddHole needs to register its cutout.
struct Parts {
    Object* root;
    lumi::CutoutOverlay* veil;
};

Parts BuildFrame(Object& parent, const char* id) {
    Object* root = parent.CreateChild(id);
    root->Rect().Stretch();
    Object* veil = root->CreateChild("Overlay");
    auto* overlay = veil->AddComponent<lumi::CutoutOverlay>();
    overlay->SetColor(kVeil);
    return {root, overlay};
}

// A glowing ring that the veil leaves open. It takes the taps in the hole only when it carries
// the hole button; otherwise a tap in the hole reaches what lies below.
Object* AddHole(Parts& parts, const char* name, lumi::Image*& image, bool holeButton) {
    // The ring's image goes back to the caller through the image parameter, beside the returned
    // object.
    Object* hole = AddChild(*parts.root, name, {0.5f, 0.5f}, {}, kHoleSize);
    image = AddImage(*hole, "panel:outline", kRing, holeButton);
    parts.veil->AddCutout(hole->Rect());
    return hole;
}

// The fingertip of the pointing hand is at the hand's pivot.
Object* AddHand(Object& root) {
    Object* hand = AddChild(root, "Hand", {0.5f, 0.5f}, {}, kHandSize);
    // UpdateHandPosition moves the hand to the centre of the target, so this pivot decides which
    // point of the picture lands there: about 40 from the left and 86 from the bottom of the 96 by
    // 96 box.
    hand->Rect().SetPivot({0.42f, 0.9f});
    AddImage(*hand, "emoji:👆", Color::White())->SetPreserveAspect(true);
    // Hidden until StartHandAnimation switches it on after the delay.
    hand->SetActive(false);
    return hand;
}

lumi::RtlText* AddInstruction(Object& root) {
    // The offset of 300 is only a starting place; PlaceInstruction moves the pill once a hole is
    // placed.
    Object* pill = AddChild(root, "Instruction", {0.5f, 0.5f}, {0, 300}, kInstructionSize);
    AddImage(*pill, "button:pill", kPill);
    Object* label = pill->CreateChild("Text");
    // The margins leave 564 by 80 of the 620 by 92 pill for the text.
    label->Rect().Stretch({28, 6}, {28, 6});
    lumi::RtlText* text = AddText(*label, 28, kText);
    text->SetAutoSize(true);
    // Longer texts shrink from 28 down to 18 at the smallest, and wrap.
    text->SetAutoSizeRange(18, 28);
    text->SetWrapping(true);
    return text;
}

// One spotlight hole with a tapping hand; with `holeButton` the ring takes the taps.
template <class Window>
Object* OneHole(Object& parent, const char* id, const char* text, bool holeButton) {
    Parts parts = BuildFrame(parent, id);
    // The component is added before the parts exist, so its constructor cannot use the fields
    // filled in below. Window must have the one-hole fields of TutorialWindowBase.
    auto* window = parts.root->AddComponent<Window>();
    window->_overlayImage = parts.veil;
    lumi::Image* ring = nullptr;
    Object* hole = AddHole(parts, "Hole", ring, holeButton);
    window->_holeImage = ring;
    window->_holeRectTransform = hole;
    // Without a hole button _holeButton stays empty, and AddListeners then connects nothing.
    if (holeButton)
        window->_holeButton = hole->AddComponent<lumi::Button>();
    window->_handAnimationObject = AddHand(*parts.root);
    window->_instructionText = AddInstruction(*parts.root);
    // The label's parent is the pill. Naming it as the panel makes the base class move and hide
    // the whole pill, not the text alone.
    window->_instructionPanel = window->_instructionText->GetObject().Parent();
    window->_tutorialText = text;
    return parts.root;
}

// Two holes, one over what is dragged and one over where it goes, and a dragging hand. The veil
// only dims (the windows say so): a drag that starts outside the holes still works, so the player
// is shown the way without being held to it.
template <class Window>
Window* TwoHoles(Object& parent, const char* id, const char* text) {
    Parts parts = BuildFrame(parent, id);
    // Window must declare the first and second hole fields itself; the base class's single-hole
    // fields stay empty here.
    auto* window = parts.root->AddComponent<Window>();
    window->_overlayImage = parts.veil;
    // One variable serves both rings: AddHole overwrites it, so each image must be stored before
    // the next call.
    lumi::Image* ring = nullptr;
    window->_firstHoleRectTransform = AddHole(parts, "FirstHole", ring, false);
    window->_firstHoleImage = ring;
    window->_secondHoleRectTransform = AddHole(parts, "SecondHole", ring, false);
    window->_secondHoleImage = ring;
    window->_handAnimationObject = AddHand(*parts.root);
    window->_instructionText = AddInstruction(*parts.root);
    window->_instructionPanel = window->_instructionText->GetObject().Parent();
    window->_tutorialText = text;
    // Returns the window, not the root as OneHole does, so that a builder can set further fields
    // on it.
    return window;
}

// The builder keeps the id and text as bare pointers, so both must outlive it; the string literals
// passed by Register do.
template <class Window>
void Add(const char* id, const char* text, bool holeButton) {
    GameWindowTemplates::Add(
        id, [id, text, holeButton](Object& parent) { return OneHole<Window>(parent, id, text, holeButton); });
}

}  // namespace

void TutorialWindowTemplates::Register() {
    // The last argument says who gets a tap in the hole: true gives it to the ring's own button,
    // false lets it through to the element below.
    Add<BackToBoardTutorialWindow>("BackToBoardTutorialWindow", "روی این دکمه بزن تا به صفحهٔ بازی برگردی!", true);
    Add<HomeButtonTutorialWindow>("HomeButtonTutorialWindow", "روی دکمهٔ خانه بزن تا خانه‌ات را تزئین کنی!", true);
    Add<InventoryButtonTutorialWindow>("InventoryButtonTutorialWindow", "روی دکمهٔ انبار بزن تا بازش کنی!", true);
    Add<ClaimFirstPrizeWindow>("ClaimFirstPrizeWindow", "روی جایزه بزن تا آن را برداری!", true);
    Add<RestoreFromInventoryTutorialWindow>("RestoreFromInventoryTutorialWindow", "روی آیتم بزن تا به صفحهٔ بازی برگردد!", false);
    // The ring hugs the order card: the orders strip sits just under the status bar.
    GameWindowTemplates::Add("CompleteOrderWindow", [](Object& parent) {
        Object* root = OneHole<CompleteOrderWindow>(parent, "CompleteOrderWindow",
                                                    "روی دکمه بزن تا اولین سفارشت را تحویل بدهی!", false);
        // OneHole returns the root, so the component is fetched from it again to set the padding
        // before the builder returns.
        root->GetComponent<CompleteOrderWindow>()->_holePadding = kCardHolePadding;
        return root;
    });
    Add<DecorationTutorialWindow>("DecorationTutorialWindow", "روی این وسیله بزن تا خانه‌ات را تزئین کنی!", false);
    // The {0} goes into _tutorialText as it stands; this builder does not fill it in.
    Add<TapGeneratorWindow>("TapGeneratorWindow", "روی مولد بزن تا آیتم تازه بسازی! ({0} بار دیگر)", false);
    GameWindowTemplates::Add("InventoryTutorialWindow", [](Object& parent) {
        return &TwoHoles<InventoryTutorialWindow>(parent, "InventoryTutorialWindow", "این آیتم را بکش و روی انبار رها کن!")->GetObject();
    });
    GameWindowTemplates::Add("MergeTutorialWindow", [](Object& parent) {
        MergeTutorialWindow* window = TwoHoles<MergeTutorialWindow>(parent, "MergeTutorialWindow", "");
        // This window gets one text for each kind of merge, plain and dusty, in place of a single
        // text given to TwoHoles.
        window->_normalMergeText = "یک پیچ را روی پیچ دیگر بکش تا یکی شوند!";
        window->_dustMergeText = "پیچ تمیز را روی پیچ خاکی بکش تا خاکش پاک شود!";
        return &window->GetObject();
    });
}
