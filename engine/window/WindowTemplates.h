#pragma once

#include <functional>
#include <string>

namespace lumi {

class Object;

// Builds a window's object tree under the parent and returns its root.
using WindowBuilder = std::function<Object*(Object& parent)>;

// The window templates, registered by name as C++ builders:
//   WindowTemplates::Register("MainWindow", [](Object& parent) -> Object* { ... });
// Instantiating one builds its tree under a parent and names the root after the template, so a
// window frame can register the window under that name.
class WindowTemplates {
public:
    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& name, WindowBuilder builder);
    static bool Has(const std::string& name);
    // The new root, named `name`; none (with an error logged) for an unknown name or a builder
    // that built nothing.
    static Object* Instantiate(const std::string& name, Object& parent);

    // The builder of a window not yet built: an empty full-screen object with a WindowController.
    static Object* EmptyWindow(Object& parent);
};

}  // namespace lumi
