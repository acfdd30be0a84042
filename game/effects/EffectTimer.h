#pragma once

#include <functional>
#include <memory>
#include <string>

// The named one-shot timer of the time service that a timed effect runs while the game runs (a
// bubble's life, a transmutation, a bin's retention, a stall's hold, the home's neglect clock).
// It belongs to the effect that started it last: its completion runs only while that effect
// lives and owns the name, and when the effect goes (removed, or dropped with its item view) it
// stops the timer it owns. So no timer outlives its item, and an effect that re-registers a name
// another effect used never has its timer stopped by the other one.
class EffectTimer {
public:
    EffectTimer() = default;
    ~EffectTimer() { Stop(); }
    EffectTimer(const EffectTimer&) = delete;
    EffectTimer& operator=(const EffectTimer&) = delete;

    // The name under which the next Start registers; a running timer of the old name stops.
    void SetId(std::string id);
    const std::string& Id() const { return id_; }

    // Registers (or re-arms) the timer for `seconds`; `initialRemaining` above 0 starts it with
    // less left. Without a time service nothing runs.
    void Start(float seconds, std::function<void()> onComplete, float initialRemaining = 0);
    // Removes the timer when this effect owns it; its completion does not run.
    void Stop();
    // The time service holds this effect's timer.
    bool IsRunning() const;
    // Seconds left on the running timer; 0 when it does not run.
    float Remaining() const;
    void Pause();
    void Resume();
    // The timer fires in the time service's next tick.
    void Complete();

private:
    bool Owns() const;

    std::string id_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};
