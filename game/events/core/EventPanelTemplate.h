#pragma once

#include <string>

namespace lumi {
class Button;
class Object;
}  // namespace lumi

// The look the small event windows share: the board dimmed behind a rounded panel with a title
// and a close button in its top corner.
namespace EventPanelTemplate {

struct Parts {
    lumi::Object* root = nullptr;
    lumi::Object* panel = nullptr;
    lumi::Button* close = nullptr;
};

// The window's root (stretched, named by its id) with the dim and the panel on it.
Parts Build(lumi::Object& parent, const char* windowId, const std::string& title);

}  // namespace EventPanelTemplate
