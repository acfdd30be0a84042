#pragma once

#include <map>
#include <string>

struct PlayerMove;

// What the player bot remembers between its moves: which targets it tried since the game last
// changed (a target tried often without effect is left alone until something changes), where
// it has been lately, and which generator it is working.
class AutoplayMemory {
public:
    static constexpr int kTriesBeforeGivingUp = 3;

    int Tries(const std::string& target) const;
    bool GaveUpOn(const std::string& target) const { return Tries(target) >= kTriesBeforeGivingUp; }
    void Tried(const PlayerMove& move);
    // The game changed: every target may be tried again.
    void Progressed() { tries_.clear(); }
    // The moves tried since the game last changed, with how often; for the stuck report.
    const std::map<std::string, int>& TriedSinceProgress() const { return tries_; }

    // The last visit to the home and the coins the player had then.
    double homeVisitTime = -1e9;
    int homeVisitCoins = -1;
    // The generator tapped last (a first tap only selects a generator).
    std::string generator;
    // When each of the home's window buttons was last tapped.
    std::map<std::string, double> windowButtonTimes;
    // The gems the game asks for energy when it runs out, once seen; none before.
    int energyPrice = -1;
    // The window on top and since when it is there.
    std::string screen;
    double screenSince = 0;
    // Since when the spotlight of this window has shown without its hand.
    std::string spotlightWindow;
    double spotlightSince = 0;

private:
    std::map<std::string, int> tries_;
};
