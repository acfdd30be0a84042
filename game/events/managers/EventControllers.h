#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Lumivale::Events {

class EventDefinition;
class IEventController;

// Which controller runs a definition of which class. Each event kind registers its pair from its
// feature's Register:
//   EventControllers::Register<SeasonPassDefinition, SeasonPassController>();
// The event manager asks Create for every definition it keeps; a class nobody registered gets
// no controller.
class EventControllers {
public:
    using Factory = std::function<std::shared_ptr<IEventController>()>;

    template <class Definition, class Controller>
    static void Register() {
        Add(typeid(Definition), [] { return std::make_shared<Controller>(); });
    }
    static void Add(std::type_index definitionClass, Factory factory);

    // A new controller for the definition's class, or none.
    static std::shared_ptr<IEventController> Create(const EventDefinition& definition);
};

}  // namespace Lumivale::Events
