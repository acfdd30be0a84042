/*
 * Runs the Register of each game feature a single time, in a fixed order. The registries for scene
 * services and windows call EnsureRegistered whenever they are accessed, so the first access from
 * anywhere fills them all. Because the registries append in call order, moving a line here changes
 * more than the layout of the list: it changes when a service is built, and where a window outside
 * ScreenIds comes among the windows.
 */
#include "game/scene/Features.h"

#include "game/autoplay/AutoplayFeature.h"
#include "game/board/audio/AudioFeature.h"
#include "game/board/firstboard/FirstBoardFeature.h"
#include "game/board/grid/BoardFeature.h"
#include "game/board/items/ItemsFeature.h"
#include "game/board/progress/PlayerProgressFeature.h"
#include "game/board/startup/StartupFeature.h"
#include "game/board/time/TimeFeature.h"
#include "game/decoration/manager/DecorationFeature.h"
#include "game/effects/EffectsFeature.h"
#include "game/effects/bubble/BubbleFeature.h"
#include "game/effects/dust/DustFeature.h"
#include "game/effects/frozen/FrozenFeature.h"
#include "game/effects/generator/GeneratorEffectsFeature.h"
#include "game/effects/particles/ParticlesFeature.h"
#include "game/effects/special/SpecialItemsFeature.h"
#include "game/events/adreward/DailyAdRewardFeature.h"
#include "game/events/gifts/RelationshipGiftFeature.h"
#include "game/events/managers/EventsFeature.h"
#include "game/events/wordgame/WordGameFeature.h"
#include "game/notifications/NotificationsFeature.h"
#include "game/orders/OrdersFeature.h"
#include "game/orders/customers/CustomersFeature.h"
#include "game/orders/dialogue/DialogueFeature.h"
#include "game/orders/levelup/LevelRewardsFeature.h"
#include "game/orders/rewards/RewardsFeature.h"
#include "game/screens/loading/LoadingWindowFeature.h"
#include "game/screens/main/MainWindowFeature.h"
#include "game/screens/popups/PopupWindowsFeature.h"
#include "game/screens/tooltips/TooltipsFeature.h"
#include "game/screens/tutorial/TutorialFeature.h"
#include "game/screens/ui/UITargetsFeature.h"
#include "game/screens/windows/WindowsFeature.h"
#include "game/shop/ads/AdsFeature.h"
#include "game/shop/manager/ShopFeature.h"
#include "game/storage/inventory/InventoryFeature.h"
#include "game/storage/prizes/PrizeQueueFeature.h"
#include "game/storage/save/SaveFeature.h"

// The order is the scene's: its services are built in it (the start-up sequence last, after
// everything it calls), and the save file holds its sections in it (the board, the inventory,
// the prize stack, the progress).
void Features::EnsureRegistered() {
    static bool registered = false;
    if (registered)
        return;
    // Set before the list runs, because the features call back into this function.
    // RewardsFeature::Register, for example, calls SceneServices::Add, which calls
    // EnsureRegistered again; that inner call must return at once, or the list would start over
    // without end.
    registered = true;

    TimeFeature::Register();
    AudioFeature::Register();
    SaveFeature::Register();
    DecorationFeature::Register();
    EventsFeature::Register();
    WordGameFeature::Register();
    DailyAdRewardFeature::Register();
    RelationshipGiftFeature::Register();
    NotificationsFeature::Register();
    UITargetsFeature::Register();
    TooltipsFeature::Register();
    // Queues the reward manager's builder, so the manager exists before any service that a feature
    // further down adds, and those builders can look it up.
    RewardsFeature::Register();
    LevelRewardsFeature::Register();
    OrdersFeature::Register();
    CustomersFeature::Register();
    WindowsFeature::Register();
    AdsFeature::Register();
    ShopFeature::Register();
    // Swapping any of the next four lines would also swap their sections in the save file.
    BoardFeature::Register();
    InventoryFeature::Register();
    PrizeQueueFeature::Register();
    PlayerProgressFeature::Register();
    ItemsFeature::Register();
    FirstBoardFeature::Register();
    EffectsFeature::Register();
    ParticlesFeature::Register();
    GeneratorEffectsFeature::Register();
    FrozenFeature::Register();
    DustFeature::Register();
    BubbleFeature::Register();
    SpecialItemsFeature::Register();
    DialogueFeature::Register();
    TutorialFeature::Register();
    MainWindowFeature::Register();
    PopupWindowsFeature::Register();
    LoadingWindowFeature::Register();
    // Builders run in the order they were added, so the start-up sequence can find the services of
    // the features above it.
    StartupFeature::Register();
    AutoplayFeature::Register();
}
