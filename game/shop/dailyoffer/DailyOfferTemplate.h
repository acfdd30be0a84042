#pragma once

namespace lumi {
class Object;
}
class DailyOfferPanel;

// The daily offer panel, built in code under a row of the shop window: the claim panel with its
// button, and in its place once claimed, today's package card beside the countdown.
namespace DailyOfferTemplate {
DailyOfferPanel* Build(lumi::Object& row);
}
