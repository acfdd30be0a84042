#pragma once

// The item effects in general: the effect database's data-asset kind, and effect configs as a
// type that references may point to (each effect family registers its own kinds).
struct EffectsFeature {
    static void Register();
};
