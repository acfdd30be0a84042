#pragma once

#include <functional>
#include <memory>
#include <utility>

// The ends of one call's reward icons. Each icon ends once, by arriving or by being lost,
// whichever comes first; when the last of them has ended the call's callback runs, once.
class RewardCountdown {
public:
    using Callback = std::function<void()>;

    // A countdown of nothing calls back at once.
    static std::shared_ptr<RewardCountdown> Start(int total, Callback onAllEnded) {
        auto countdown = std::shared_ptr<RewardCountdown>(new RewardCountdown(total, std::move(onAllEnded)));
        if (total <= 0)
            countdown->Finish();
        return countdown;
    }

    // One icon ended.
    void Count() {
        if (++ended_ == total_)
            Finish();
    }

    // The two ends of one icon: `arrive` runs `onArrival` and counts, `lose` only counts; only
    // the first of them to run does anything.
    struct Ends {
        Callback arrive;
        Callback lose;
    };
    static Ends EndsOf(const std::shared_ptr<RewardCountdown>& countdown, Callback onArrival = {}) {
        auto ended = std::make_shared<bool>(false);
        Callback arrive = [countdown, ended, onArrival = std::move(onArrival)] {
            if (std::exchange(*ended, true))
                return;
            if (onArrival)
                onArrival();
            countdown->Count();
        };
        Callback lose = [countdown, ended] {
            if (!std::exchange(*ended, true))
                countdown->Count();
        };
        return {std::move(arrive), std::move(lose)};
    }

private:
    RewardCountdown(int total, Callback onAllEnded) : total_(total), onAllEnded_(std::move(onAllEnded)) {}

    void Finish() {
        if (Callback done = std::exchange(onAllEnded_, nullptr))
            done();
    }

    int total_;
    int ended_ = 0;
    Callback onAllEnded_;
};
