/*
 * Keeps one process-wide map from template name to builder and runs a builder on request. Failures
 * are logged here, so a caller only has to test for null.
 */
#include "engine/window/WindowTemplates.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowController.h"

namespace lumi {
namespace {

std::map<std::string, WindowBuilder>& Registry() {
    // Created on first use, so a Register call made during static initialization already finds the
    // map.
    static std::map<std::string, WindowBuilder> builders;
    return builders;
}

}  // namespace

void WindowTemplates::Register(const std::string& name, WindowBuilder builder) {
    Registry()[name] = std::move(builder);
}

bool WindowTemplates::Has(const std::string& name) {
    return Registry().contains(name);
}

Object* WindowTemplates::Instantiate(const std::string& name, Object& parent) {
    auto found = Registry().find(name);
    // An empty std::function is treated like an unknown name, because calling it would throw.
    if (found == Registry().end() || !found->second) {
        Log::Error("No window template named \"" + name + "\"");
        return nullptr;
    }
    Object* root = found->second(parent);
    if (!root) {
        Log::Error("Window template \"" + name + "\" built nothing");
        return nullptr;
    }
    // Replaces whatever name the builder chose, such as the "Window" that EmptyWindow gives.
    root->SetName(name);
    return root;
}

Object* WindowTemplates::EmptyWindow(Object& parent) {
    Object* root = parent.CreateChild("Window");
    root->Rect().Stretch();
    root->AddComponent<WindowController>();
    return root;
}

}  // namespace lumi
