#pragma once

#include "engine/core/Component.h"

// A scene anchor of the start-up; it does nothing when it starts or on any frame.
class GameBootstrap : public lumi::Component {};
