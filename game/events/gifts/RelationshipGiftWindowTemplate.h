#pragma once

namespace lumi {
class Object;
}

// The relationship gift window ("RelationshipGiftWindow"), built in code: the gift, the stack
// of waiting gifts with its bar, the countdown and the claim button on an event panel.
lumi::Object* BuildRelationshipGiftWindow(lumi::Object& parent);
