/*
 * Builds the object trees that show rewards and wires them to the components that drive them. The
 * fly-in icon and the claim pop share one tree from BuildIcon and differ in size and in the
 * animator put on its root. BuildRewardManager stores both template functions on the manager, not
 * finished objects, so no icon exists until one of them is called with a parent. The season-pass
 * button stands apart: it is built straight into a window, together with two markers for its
 * resting and slid-out places.
 */
#include "game/orders/rewards/RewardTemplates.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/assets/DataAssets.h"
#include "game/orders/rewards/ClaimRewardAnimator.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardRegistry.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Color kBadgeColor{1, 0.98f, 0.95f, 0.96f};
constexpr Color kAmountColor{0.22f, 0.16f, 0.33f, 1};
constexpr Color kSeasonColor{0.55f, 0.35f, 0.85f, 1};

// Pointers into the tree that BuildIcon made, so that each template can fill its animator's fields
// without searching for children by name. The scene objects belong to the tree, not to this
// struct.
struct IconParts {
    Object* root;
    lumi::Image* image;
    lumi::RtlText* amount;
    lumi::CanvasGroup* group;
};

// A picture of `size` with a pill badge over its lower right corner for "+amount".
IconParts BuildIcon(Object& parent, const std::string& name, float size) {
    Object* root = AddChild(parent, name, kCenter, {}, {size, size});
    lumi::Image* image = AddImage(*root, "", Color::White());
    image->SetPreserveAspect(true);
    // Anchor and pivot are both the lower right corner, so the offset pushes the badge slightly
    // past the picture. For size 72 it is 57.6 by 30.24, moved 7.2 right and 3.6 down.
    Object* badge =
        AddChild(*root, "Amount", {1, 0}, {size * 0.1f, -size * 0.05f}, {size * 0.8f, size * 0.42f});
    AddImage(*badge, "button:pill", kBadgeColor);
    // Drawn over the pill and hidden with it.
    auto* amount = AddText(*badge, static_cast<int>(size * 0.3f), kAmountColor);
    auto* group = root->AddComponent<lumi::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    return {root, image, amount, group};
}

}  // namespace

Object* RewardTemplates::FlyIcon(Object& parent) {
    const IconParts parts = BuildIcon(parent, "RewardIcon", 72);
    auto* icon = parts.root->AddComponent<RewardAnimator>();
    icon->_iconImage = parts.image;
    icon->_amountText = parts.amount;
    icon->_canvasGroup = parts.group;
    return parts.root;
}

Object* RewardTemplates::ClaimPop(Object& parent) {
    const IconParts parts = BuildIcon(parent, "ClaimReward", 84);
    auto* pop = parts.root->AddComponent<ClaimRewardAnimator>();
    pop->_iconImage = parts.image;
    pop->_amountText = parts.amount;
    pop->_canvasGroup = parts.group;
    return parts.root;
}

PopupRewardTarget* RewardTemplates::SeasonPassButton(Object& window) {
    // The markers of the button's top right corner: at rest the whole button waits beyond the
    // right edge, covering nothing; while stars fly to it, it is out under the status bar.
    constexpr float kSize = 96;
    // The pivot is the button's right edge, so x = 96 + 4 = 100 leaves its left edge 4 units
    // outside the window.
    constexpr Vec2 kRest{kSize + 4, -190};
    // The markers are children of the window, not of the button, so they stay in place while the
    // button moves between them.
    Object* normal = AddChild(window, "SeasonPassRest", {1, 1}, kRest, {10, 10});
    Object* out = AddChild(window, "SeasonPassOut", {1, 1}, {-70, -190}, {10, 10});
    Object* button = AddChild(window, "SeasonPass", {1, 1}, kRest, {kSize, kSize});
    AddImage(*button, "shape:circle", kSeasonColor);
    Object* star = AddChild(*button, "Star", kCenter, {}, {64, 64});
    AddImage(*star, "emoji:⭐", Color::White())->SetPreserveAspect(true);
    auto* target = button->AddComponent<PopupRewardTarget>();
    target->normalPosition = normal;
    target->poppedUpPosition = out;
    button->SetActive(false);
    return target;
}

// A missing registry is only logged: the manager is still built and returned, with a null
// rewardRegistry. The lookup happens once, here, so the asset must be available by the time the
// scene is built.
RewardManager* BuildRewardManager(lumi::Scene& scene) {
    auto* manager = scene.CreateObject("RewardManager")->AddComponent<RewardManager>();
    manager->rewardRegistry = DataAssets::Find<RewardRegistry>("RewardRegistry");
    if (!manager->rewardRegistry)
        lumi::Log::Warning(
            "[RewardManager] No RewardRegistry asset: rewards keep the looks their payers give them");
    manager->_rewardAnimatorPrefab = &RewardTemplates::FlyIcon;
    manager->_claimRewardAnimatorPrefab = &RewardTemplates::ClaimPop;
    return manager;
}
