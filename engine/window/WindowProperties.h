#pragma once

namespace lumi {

// Base of the records a window is opened with (a message and a progress, an item to describe).
// Records travel as std::shared_ptr<WindowProperties>, and may be none; a window reads its own
// kind back with WindowController::PropertiesAs<T>().
class WindowProperties {
public:
    virtual ~WindowProperties() = default;
};

}  // namespace lumi
