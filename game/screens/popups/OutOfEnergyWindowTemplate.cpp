/*
 * Builds the out-of-energy window's objects and puts the buttons and the changeable texts into its
 * controller. The controller is added right after the frame because the offer's wording is
 * formatted from its gemCost and energyAmount.
 */
#include "game/screens/popups/OutOfEnergyWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/popups/OutOfEnergyWindowController.h"
#include "game/screens/popups/PopupTemplate.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kPanelSize{580, 640};
constexpr Color kGlow{1, 0.85f, 0.3f, 0.35f};
constexpr Color kBuyColor{0.24f, 0.7f, 0.36f, 1};
constexpr Color kRefusal{0.8f, 0.2f, 0.2f, 1};

constexpr const char* kTitle = "انرژی تمام شد!";
// {0} is the gem cost and {1} the energy, though the energy comes first in the sentence: 30 and
// 100 give 100 energy for 30 gems.
constexpr const char* kOffer = "{1} انرژی تازه، فقط با {0} الماس!";

}  // namespace

Object* OutOfEnergyWindowTemplate::Build(Object& parent) {
    Object* panel = nullptr;
    Object* root = PopupTemplate::Root(parent, ScreenIds::OutOfEnergyWindow, kPanelSize, panel);
    auto* window = root->AddComponent<OutOfEnergyWindowController>();
    AddRibbonTitle(*panel, kTitle, 380);
    window->_closeButton = AddCloseButton(*panel);

    Object* glow = AddChild(*panel, "Glow", {0.5f, 1}, {0, -110}, {200, 200});
    AddImage(*glow, "shape:circle", kGlow);
    AddIcon(*glow, "Bolt", "emoji:⚡", 24);
    lumi::RtlText* offer = PopupTemplate::Caption(
        *panel, lumi::Format(kOffer, window->gemCost, window->energyAmount), 330, 28);
    offer->SetAlignment({lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});

    // Set by AddIconLabelButton through its last argument; the number itself is written by the
    // controller's UpdateUI.
    lumi::RtlText* price = nullptr;
    window->_purchaseButton = AddIconLabelButton(*panel, "PurchaseButton", {0.5f, 0}, {0, 120}, {300, 96}, "button:pill",
                                                 kBuyColor, "emoji:💎", "", 42, Color::White(), &price);
    window->_priceText = price;
    Object* message = AddChild(*panel, "Message", {0.5f, 0}, {0, 40}, {520, 64});
    window->_messageText = AddText(*message, 22, kRefusal);
    window->_messageText->SetWrapping(true);
    // Starts hidden; the controller's ShowTooFewGems fills in the text and shows it.
    message->SetActive(false);
    return root;
}
