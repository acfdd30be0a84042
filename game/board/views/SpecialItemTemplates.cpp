/*
 * Builds the object trees of the board's special items in code and wires their parts into the
 * fields of the view components. Each builder starts from MakeItem, which makes the picture, the
 * opacity group and the view, then adds overlays and badges as children and stores pointers to
 * them in the view. The builders only lay things out: showing, hiding and filling in texts is left
 * to the views. Assign hands the builders to the board manager as functions, so nothing is created
 * until one is called.
 */
#include "game/board/views/SpecialItemTemplates.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/views/LockedSlotItemController.h"
#include "game/board/views/ObstacleItemController.h"
#include "game/effects/special/SpecialItemViewTemplates.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kBadge{0.1f, 0.08f, 0.06f, 0.55f};
constexpr Color kUsesBadge{0.95f, 0.45f, 0.1f, 1};
constexpr Color kSparkleA{1, 0.9f, 0.4f, 0.9f};
constexpr Color kSparkleB{1, 1, 1, 0.8f};

// Makes a child of fixed size at an anchor given as a share of the parent; {0.5, 0.5} is its
// middle. Parts that should grow with the item use Stretch instead.
Object* Place(Object& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object* child = parent.CreateChild(name);
    child->Rect().Place(anchor, position, size);
    return child;
}

// What every generator draws: sparkles, the rest's ring and countdown, and (for one that rests
// by counting) the count badge.
void AddGeneratorParts(GeneratorItemController& view, bool withCounter) {
    Object& item = view.GetObject();
    view.generatorParticleEffect = SpecialItemTemplates::AddSparkles(item);

    // Without the counter, generationCounterText is left untouched, so view code has to cope with
    // it being unset.
    if (withCounter) {
        Object* counter = Place(item, "Counter", {0.5f, 0}, {0, 2}, {48, 18});
        AddImage(*counter, "button:pill", kBadge);
        view.generationCounterText = AddText(*counter, 12, Color::White());
    }

    // The seconds are asked for with persianDigits false, so they appear as written.
    const SpecialItemTemplates::Countdown rest = SpecialItemTemplates::AddCountdown(item, 24, false);
    view.cooldownOverlay = rest.ring;
    view.cooldownText = rest.seconds;
}

}  // namespace

ItemControllerBase* SpecialItemTemplates::Generator(Object& parent) {
    auto* view = SpecialItemTemplates::MakeItem<GeneratorItemController>(parent, "Generator");
    AddGeneratorParts(*view, true);
    return view;
}

ItemControllerBase* SpecialItemTemplates::LimitedGenerator(Object& parent) {
    auto* view = SpecialItemTemplates::MakeItem<LimitedGeneratorItemController>(parent, "LimitedGenerator");
    // A limited generator shows its uses left in place of the count, hence no counter.
    AddGeneratorParts(*view, false);

    Object* empty = view->GetObject().CreateChild("Empty");
    empty->Rect().Stretch({6, 6}, {6, 6});
    AddImage(*empty, "shape:circle", {0.2f, 0.2f, 0.2f, 0.45f});
    // Starts hidden; the view gets the object through emptyVisuals and can switch the whole veil
    // at once.
    empty->SetActive(false);
    view->emptyVisuals = empty;

    Object* uses = Place(view->GetObject(), "Uses", {1, 1}, {0, 0}, {28, 28});
    AddImage(*uses, "shape:circle", kUsesBadge);
    view->usesRemainingText = AddText(*uses, 18, Color::White());
    return view;
}

ItemControllerBase* SpecialItemTemplates::LockedSlot(Object& parent) {
    auto* view = SpecialItemTemplates::MakeItem<LockedSlotItemController>(parent, "LockedSlot");
    Object& item = view->GetObject();

    Object* lock = Place(item, "Lock", {0.5f, 0.5f}, {0, 6}, {44, 44});
    AddImage(*lock, "emoji:🔒", Color::White());
    // The lock is built inactive and has to be activated through lockOverlay before it can be
    // seen.
    lock->SetActive(false);
    view->lockOverlay = lock;

    Object* level = Place(item, "Level", {0.5f, 0}, {0, 2}, {52, 20});
    AddImage(*level, "button:pill", kBadge);
    view->levelRequirementText = AddText(*level, 14, Color::White());
    return view;
}

ItemControllerBase* SpecialItemTemplates::Obstacle(Object& parent) {
    // Needs no parts beyond the shared base, since its view only counts presses.
    return SpecialItemTemplates::MakeItem<ObstacleItemController>(parent, "Obstacle");
}

Object* SpecialItemTemplates::AddSparkles(Object& item) {
    Object* sparkles = item.CreateChild("Sparkles");
    sparkles->Rect().Stretch();
    auto* particles = sparkles->AddComponent<lumi::ParticleSystem>();
    lumi::ParticleConfig& config = particles->Config();
    config.playOnStart = true;
    // With rate and lifetime in the same time unit, 2.5 × 1.4 = 3.5 sparkles are alive at most on
    // average, so the cap of 12 leaves room to raise either.
    config.rate = 2.5f;
    config.maxParticles = 12;
    config.lifetime = {0.9f, 1.4f};
    config.speed = {10, 25};
    // The range is centred on 90 with 30 to each side, which keeps the drift narrow.
    config.angle = {60, 120};
    config.size = {4, 8};
    config.startColorA = kSparkleA;
    config.startColorB = kSparkleB;
    config.deathTint = Color::Clear();
    config.emitRadius = 28;
    return sparkles;
}

SpecialItemTemplates::Countdown SpecialItemTemplates::AddCountdown(Object& item, int fontSize, bool persianDigits) {
    Object* holder = item.CreateChild("Countdown");
    holder->Rect().Stretch();
    // Hiding the holder hides ring and seconds together. The returned record has only those two,
    // so whoever shows the countdown must activate their parent; activating the ring alone is not
    // enough.
    holder->SetActive(false);
    Object* ring = holder->CreateChild("Ring");
    ring->Rect().Stretch({4, 4}, {4, 4});
    lumi::Image* overlay = AddImage(*ring, "shape:circle", {0, 0, 0, 0.7f});
    overlay->SetFillMethod(lumi::FillMethod::Radial360);
    overlay->SetFillOrigin(lumi::FillOrigin::Top);
    Object* seconds = holder->CreateChild("Seconds");
    seconds->Rect().Stretch();
    // Both text classes fit the TextBase pointer in the result; the choice of class alone decides
    // how digits are drawn.
    if (persianDigits)
        return {overlay, AddText(*seconds, fontSize, Color::White())};
    return {overlay, AddText<lumi::Text>(*seconds, fontSize, Color::White())};
}

void SpecialItemTemplates::Assign(BoardManager& manager) {
    // These are addresses of the static builders, not built objects, so one assignment serves for
    // as many items as the board creates.
    manager.generatorPrefab = &Generator;
    manager.limitedGeneratorPrefab = &LimitedGenerator;
    manager.LockedSlotPrefab = &LockedSlot;
    manager.obstaclePrefab = &Obstacle;
    SpecialItemViewTemplates::Assign(manager);
}
