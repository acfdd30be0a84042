#pragma once

namespace lumi {
class Object;
}

// The daily ad reward window ("DailyAdRewardWindow"), built in code: the energy gift, today's
// status, the countdown and the watch button on an event panel.
lumi::Object* BuildDailyAdRewardWindow(lumi::Object& parent);
