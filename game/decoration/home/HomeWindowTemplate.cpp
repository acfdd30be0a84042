/*
 * Creates the home's objects in code and stores the parts that must change later in the fields of
 * the components that drive them. BuildHomeWindow adds the controller to the root first, since the
 * builders after it write their buttons, icons and texts into its fields. The room view and the
 * progress widget carry components of their own, and the progress widget is given no link to the
 * controller. No click handler is attached here, so a button whose field stays unset cannot be
 * reached by its component through that field.
 */
#include "game/decoration/home/HomeWindowTemplate.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "game/decoration/home/HomeWindowController.h"
#include "game/decoration/home/RoomProgressButton.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/decoration/indicator/DecorationIndicatorTemplate.h"
#include "game/decoration/view/RoomManager.h"
#include "game/decoration/view/RoomTemplate.h"
#include "game/notifications/NotificationBadge.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Color kBackground{0.95f, 0.91f, 0.84f, 1};
constexpr Color kButtonColor{1, 0.8f, 0.35f, 1};
constexpr Color kToggleColor{0.36f, 0.62f, 0.86f, 1};
constexpr Color kPanelColor{1, 0.99f, 0.96f, 1};
constexpr Color kInk{0.3f, 0.2f, 0.12f, 1};
constexpr Color kCounterColor{0.22f, 0.16f, 0.3f, 0.85f};
constexpr Color kBarBack{0.85f, 0.8f, 0.72f, 1};
constexpr Color kBarFill{0.35f, 0.72f, 0.38f, 1};
constexpr float kRowY = -172;  // centre of the window buttons, from the top
constexpr float kButtonSide = 84;

// A rounded square with an emoji, and a small Persian caption under it when one is given.
lumi::Button* AddIconButton(Object& parent, const std::string& name, Vec2 anchor, Vec2 at, float side,
                            const std::string& emoji, Color color, const char* caption = nullptr) {
    // The anchor also acts as the object's own reference point, so `at` is measured from the
    // matching corner or edge of the button, not from its centre.
    Object* object = AddChild(parent, name, anchor, at, {side, side});
    // The plate passes true to take touches, as the window's background does; the icon and caption
    // leave that argument out.
    AddImage(*object, "button:rounded", color, true);
    Object* icon = object->CreateChild("Icon");
    // The inset grows with the button: 84 * 0.16 = 13.44 a side leaves an icon of about 57, and a
    // side of 132 leaves about 90.
    icon->Rect().Stretch({side * 0.16f, side * 0.16f}, {side * 0.16f, side * 0.16f});
    AddImage(*icon, emoji, Color::White())->SetPreserveAspect(true);
    if (caption) {
        // Placed 26 below the button's bottom edge and 26 high, so it sits flush under the button.
        // It is wider than an 84 button, and a long caption shrinks from 18 down to 11 to fit the
        // 116.
        Object* label = AddChild(*object, "Caption", {0.5f, 0}, {0, -26}, {116, 26});
        lumi::RtlText* text = AddText(*label, 18, kInk);
        text->SetAutoSize(true);
        text->SetAutoSizeRange(11, 18);
        text->SetText(caption);
    }
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return button;
}

// A toggle of the fan with its "off" mark, hidden at scale 0 until the fan opens.
lumi::Button* AddToggle(Object& parent, const std::string& name, float x, const std::string& emoji,
                        lumi::Ref<Object>& offMark) {
    // With a side of 76 and a top offset of 22 the toggle's centre is 60 below the top, level with
    // the settings button (18 + 84 / 2 = 60).
    lumi::Button* toggle = AddIconButton(parent, name, kTopLeft, {x, -22}, 76, emoji, kToggleColor);
    Object* off = AddChild(toggle->GetObject(), "Off", kCenter, {}, {60, 60});
    AddImage(*off, "emoji:🚫", Color::White())->SetPreserveAspect(true);
    // Hands the mark to the caller's field, so it can be shown or hidden apart from the toggle
    // itself.
    offMark = off;
    return toggle;
}

// Settings button and toggles run from the left corner: the button covers 20 to 104, and the
// toggles start at 122, 208 and 294, each 76 wide with 10 between them. Changing one size means
// moving the ones after it.
void BuildTopBar(Object& root, HomeWindowController& window) {
    window._settingButton =
        AddIconButton(root, "SettingButton", kTopLeft, {20, -18}, kButtonSide, "emoji:⚙️", kButtonColor);
    window._muteSFXButton = AddToggle(root, "SoundToggle", 122, "emoji:🔊", window._muteSFXIcon);
    window._muteMusicButton = AddToggle(root, "MusicToggle", 208, "emoji:🎵", window._muteMusicIcon);
    window._muteVibrationButton =
        AddToggle(root, "VibrationToggle", 294, "emoji:📳", window._muteVibrationIcon);

    // Inside the 200 wide pill the amount covers 14 to 134 and the coin 138 to 194, so a wider
    // amount would run under the coin.
    Object* counter = AddChild(root, "Coins", {1, 1}, {-20, -26}, {200, 66});
    AddImage(*counter, "button:pill", kCounterColor);
    Object* coin = AddChild(*counter, "CoinIcon", {1, 0.5f}, {-6, 0}, {56, 56});
    AddImage(*coin, "emoji:🪙", Color::White())->SetPreserveAspect(true);
    window._coinIcon = coin;
    Object* amount = AddChild(*counter, "Amount", {0, 0.5f}, {14, 0}, {120, 50});
    window._coinText = AddText(*amount, 32, Color::White());
}

// The windows of the live events and the shop, from the right: each button sends its window's
// id, so a window that is not built yet simply does not open.
void BuildWindowButtons(Object& root, HomeWindowController& window) {
    // The row hangs by its top edge, so half a button is added to the centre line: -172 + 42 =
    // -130.
    Object* row = AddChild(root, "WindowButtons", kTop, {0, kRowY + kButtonSide / 2}, {720, kButtonSide});
    struct Entry {
        const char* name;
        const char* emoji;
        const char* caption;
        // A reference to the controller's own field: the loop's assignment lands in the window
        // even though the entry is const, because const does not reach through a reference.
        lumi::Ref<lumi::Button>& field;
        const char* badge;  // the red dot's notification id
    };
    // Listed from right to left; moving an entry moves its button on screen.
    const Entry entries[] = {
        {"DailyRewardButton", "emoji:📅", "جایزهٔ هفته", window._dailyRewardButton, "daily_rewards"},
        {"SeasonPassButton", "emoji:🎟️", "گذر فصل", window._seasonPassButton, "season_pass"},
        {"RelationshipGiftButton", "emoji:💝", "هدیهٔ محبت", window._relationshipGiftButton,
         "relationship_gifts"},
        {"ShopButton", "emoji:🛒", "فروشگاه", window._shopButton, "daily_shop_offer"},
        {"WordGameButton", "emoji:🔤", "بازی کلمات", window._WordGameButton, "daily_word_game"},
        {"DailyADRewardButton", "emoji:🎬", "انرژی رایگان", window._dailyADRewardButton, "daily_ad_reward"},
    };
    // Six buttons 120 apart are centred on the row: 300, 180, 60, -60, -180, -300. The outer
    // captions reach 300 + 58 = 358, just inside the row's half width of 360, so a seventh entry
    // needs a new start and spacing.
    float x = 300;
    for (const Entry& entry : entries) {
        entry.field = AddIconButton(*row, entry.name, kCenter, {x, 0}, kButtonSide, entry.emoji, kButtonColor,
                                    entry.caption);
        // The badge hangs on the button's object, so the field must be assigned first.
        AddNotificationBadge(entry.field->GetObject(), entry.badge);
        x -= 120;
    }
}

}  // namespace

// Depends on nothing from the home's controller, so the view can be built under another parent.
// The caller gets the manager and reaches the view through it.
RoomManager* BuildRoomView(Object& parent, Object& spendParent) {
    Object* view = AddChild(parent, "RoomView", kCenter, {0, -24}, RoomTemplate::kViewSize);
    // Created before the cards, which have to draw over the pictures.
    Object* rooms = view->CreateChild("Rooms");
    rooms->Rect().Stretch();
    // The cards share the pictures' coordinates, and draw over them.
    Object* cards = view->CreateChild("Indicators");
    cards->Rect().Stretch();
    // Has no image: it only marks a position for the coins, in the cards' coordinates.
    Object* spendTarget = AddChild(*cards, "SpendTarget", kCenter, {}, {10, 10});

    auto* indicators = view->AddComponent<DecorationIndicatorManager>();
    indicators->_indicatorContainer = cards;
    // The builder function stands in for a prefab, so the manager holds a way to make cards and no
    // card exists yet.
    indicators->_indicatorPrefab = &DecorationIndicatorTemplate::Build;
    indicators->_spendTarget = spendTarget;
    // Kept as a pointer, so this object has to outlive the indicator manager's use of it.
    indicators->_spendParent = &spendParent;
    auto* manager = view->AddComponent<RoomManager>();
    manager->roomContainer = rooms;
    manager->_indicatorManager = indicators;
    return manager;
}

namespace {

// Fills two fields in one call: the text is returned and its localizer goes out through
// `localized`. Only the table is set here; RoomProgressButton sets the key once it knows the room.
// The font may shrink to half, for example from 34 to 17.
lumi::RtlText* AddName(Object& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
                       lumi::Ref<lumi::LocalizedString>& localized) {
    Object* object = AddChild(parent, name, kTop, at, size);
    lumi::RtlText* text = AddText(*object, fontSize, kInk);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(fontSize / 2, fontSize);
    auto* entry = object->AddComponent<lumi::LocalizedString>();
    entry->SetTable("ItemUI");
    localized = entry;
    return text;
}

// Three faces share this panel: the progress parts, the next room prompt and the all-complete
// prompt. RoomProgressButton switches between them, so a new part must join one of its show and
// hide groups.
void BuildProgressButton(Object& root) {
    Object* widget = AddChild(root, "RoomProgressButton", {0.5f, 0}, {-40, 40}, {420, 140});
    AddImage(*widget, "panel:rounded", kPanelColor, true);
    auto* progress = widget->AddComponent<RoomProgressButton>();
    progress->_completionParticles = "RoomColorize";
    auto* button = widget->AddComponent<lumi::Button>();
    button->SetPressScale(0.96f);
    progress->_roomButton = button;

    progress->_roomNameText =
        AddName(*widget, "RoomName", {0, -14}, {380, 44}, 34, progress->_lSECurrentRoom);
    // The parts stack without overlap in the 140 high panel: name 14 to 58, bar 72 to 98, count
    // 104 to 134.
    progress->_progressFill = AddProgressBar(*widget, "ProgressBar", kTop, {0, -72}, {340, 26}, kBarBack, kBarFill);
    Object* count = AddChild(*widget, "ProgressText", kTop, {0, -104}, {200, 30});
    progress->_progressText = AddText(*count, 24, kInk);

    Object* next = AddChild(*widget, "NextRoomPrompt", kCenter, {}, {400, 130});
    Object* caption = AddChild(*next, "Caption", kTop, {0, -14}, {380, 40});
    progress->_nextRoomCaption = AddText(*caption, 28, kInk);
    progress->_nextRoomText = AddName(*next, "NextRoomName", {0, -64}, {380, 50}, 38, progress->_lSENextRoom);
    progress->_nextRoomPrompt = next;
    // Both prompts start hidden because a refresh that finds no room returns without touching the
    // panel; they would otherwise cover the progress parts.
    next->SetActive(false);

    Object* done = AddChild(*widget, "AllCompletePrompt", kCenter, {}, {400, 130});
    AddText(*done, 30, kInk)->SetText("همهٔ اتاق‌ها آماده شد! 🎉");
    progress->_allCompletePrompt = done;
    done->SetActive(false);
}

void BuildBackButton(Object& root, HomeWindowController& window) {
    window._backToBoard =
        AddIconButton(root, "BackToBoardButton", {1, 0}, {-24, 44}, 132, "emoji:🧩", kButtonColor);
    // Added by hand rather than through AddIconButton's caption, since this one is wider and
    // larger. It reaches 30 below the button, which stands 44 above the window's bottom edge.
    Object* label = AddChild(window._backToBoard->GetObject(), "Caption", {0.5f, 0}, {0, -30}, {150, 28});
    AddText(*label, 20, kInk)->SetText("بازگشت به بازی");
}

}  // namespace

Object* BuildHomeWindow(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::HomeWindow);
    root->Rect().Stretch();
    // Takes every touch, so the board under the home waits for it.
    AddImage(*root, "", kBackground, true);
    auto* window = root->AddComponent<HomeWindowController>();
    // The root serves twice: the view hangs under it, and the spent coins' icons are made under
    // it. The view comes first so that the bars and buttons built next are later siblings.
    window->_roomManager = BuildRoomView(*root, *root);
    BuildTopBar(*root, *window);
    BuildWindowButtons(*root, *window);
    BuildProgressButton(*root);
    BuildBackButton(*root, *window);
    return root;
}
