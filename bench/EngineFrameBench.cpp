// The engine's own cost per frame, without drawing: a scene of 500 objects with a component
// each, 200 running tweens, 100 routines waiting across frames and 50 signal listeners fed
// once a frame. Target: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

struct TickSignal : Signal<int> {};

class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Waiter : public Component {
public:
    void Begin() { StartRoutine(Loop()); }

private:
    // The loop never returns, so the routine stays alive for the whole measurement. All waiters
    // begin before the first step and therefore wake in the same frames, about 30 apart; the
    // reported mean spreads those heavier frames over the quiet ones.
    Routine Loop() {
        for (;;) {
            co_await WaitForSeconds(0.5f);
            co_await NextFrame();
        }
    }
};

void EngineFrame(benchmark::State& state) {
    Scene scene;
    Object* root = scene.CreateObject("Root");
    for (int i = 0; i < 500; ++i) {
        Object* object = root->CreateChild("Node" + std::to_string(i));
        object->AddComponent<Ticker>();
        // The loads overlap on the low indices: nodes 0 to 49 carry a tween, a waiter and a
        // listener, 50 to 99 a tween and a waiter, 100 to 199 a tween, and the rest just a Ticker.
        if (i < 200) {
            RectTransform* rect = &object->Rect();
            Tween::To<float>([rect] { return rect->AnchoredPosition().x; },
                             [rect](float x) {
                                 rect->SetAnchoredPosition({x, 0});
                             },
                             300.f, 2.f)
                .SetTarget(object)
                .SetLoops(-1, LoopType::Yoyo);
        }
        if (i < 100)
            object->AddComponent<Waiter>()->Begin();
    }
    int heard = 0;
    for (int i = 0; i < 50; ++i) {
        Signals::Get<TickSignal>().AddListener(root->Child(i), [&heard](int n) { heard += n; });
    }
    // Runs the first frame untimed, so its one-off work stays out of the result.
    scene.Step(1 / 60.f);

    for (auto _ : state) {
        scene.Step(1 / 60.f);
        Signals::Get<TickSignal>().Dispatch(1);
    }
    benchmark::DoNotOptimize(heard);
    // The listeners hold a reference to the local heard, so they must go before this function
    // returns.
    Signals::ClearAll();
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumi
