#include "game/screens/ui/UITargetsFeature.h"

#include "engine/app/SceneDump.h"
#include "game/scene/SceneServices.h"
#include "game/screens/ui/UITargetRegistry.h"

void UITargetsFeature::Register() {
    SceneServices::Add<UITargetRegistry>("UITargetRegistry");
    // The scene dump's "uiTargets": every registered key and the path of its element.
    lumi::SceneDump::AddSection("uiTargets", [](lumi::Scene&) {
        lumi::JsonValue keys = lumi::JsonValue::object();
        if (const UITargetRegistry* targets = UITargetRegistry::Instance())
            for (const auto& [key, path] : targets->RegisteredPaths())
                keys[key] = path;
        return keys;
    });
}
