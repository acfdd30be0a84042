#pragma once

// The particle pool: its content's data-asset kind and the pool itself, on the canvas.
struct ParticlesFeature {
    static void Register();
};
