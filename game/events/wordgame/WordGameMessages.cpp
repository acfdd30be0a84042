/*
 * Picks the word game's Persian replies from the number of tries used.
 */
#include "game/events/wordgame/WordGameMessages.h"

#include <algorithm>
#include <array>

#include "engine/text/Format.h"

namespace Lumivale::Events {

std::string GetPersianSuccessMessage(int attemptsUsed) {
    static constexpr std::array<const char*, 6> kMessages{
        "عالی! توی اولین حدس! 🎯", "فوق‌العاده! توی ۲ حدس! 🏆", "آفرین! توی ۳ حدس! 👍",
        "خوبه! توی ۴ حدس! 👏",     "قشنگ! توی ۵ حدس! ✅",       "وایسا! تو آخرین لحظه! 😅",
    };
    // Counts outside 1 to 6 get a general praise, which also keeps the index below within the
    // array.
    if (attemptsUsed < 1 || attemptsUsed > static_cast<int>(kMessages.size()))
        return "تبریک! 🎉";
    return kMessages[static_cast<size_t>(attemptsUsed - 1)];
}

std::string GetPersianFeedbackMessage(int attemptNumber, int maxAttempts) {
    if (attemptNumber < 1)
        return "کلمه رو حدس بزن!";
    // The fifth try and all later ones share the default text.
    switch (std::min(attemptNumber, 5)) {
    case 1:
        return "آفرین! ادامه بده...";
    case 2:
        return "خوبه! داری نزدیک می‌شی...";
    case 3:
        return "داری گرم می‌شی! دقت کن...";
    case 4:
        // 4 tries of 6 leave 2; the clamp stops a smaller maximum from giving a negative count.
        return lumi::Format("نزدیکی! فقط {0} فرصت داری...", std::max(maxAttempts - attemptNumber, 0));
    default:
        return "آخریه! درست انتخاب کن...";
    }
}

}  // namespace Lumivale::Events
