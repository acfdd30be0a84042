#pragma once

namespace lumi {
class Object;
}

// The package cards of the shop, built in code; each root carries its ShopWidget.
namespace ShopCardTemplates {
// A tall card for the bundle row: picture, name, up to three rewards, price button, info button
// and a wiggling "ویژه" tag.
lumi::Object* Bundle(lumi::Object& parent);
// A small card for the single list: picture, name, one reward, price button and info button.
lumi::Object* Single(lumi::Object& parent);
}  // namespace ShopCardTemplates
