#pragma once

#include <string>
#include <typeinfo>

namespace lumi {

// A type's name as written in the code ("Lumivale::Events::EventManager"), for reports such as
// the scene dump's table of who listens to what.
std::string TypeName(const std::type_info& type);

}  // namespace lumi
