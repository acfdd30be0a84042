/*
 * Looks up an element by its key, offers it as the spotlight target and turns a tap on the hole
 * into the step's completion. FindTarget fills _buttonTransform and _button; the target getter and
 * the tap handler read them later, and lines_ supplies the log wording.
 */
#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;

namespace {

// "home button" -> "Home button"
std::string Capitalised(std::string text) {
    // Changes only a first letter from a to z: 'i' (105) becomes 105 - 97 + 65 = 73, 'I'. An empty
    // text comes back as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

KeyedButtonTutorialWindow::KeyedButtonTutorialWindow(std::string tutorialId, std::string text, std::string key,
                                                     Lines lines)
    : TutorialWindowBase(std::move(tutorialId), std::move(text)), _buttonKey(std::move(key)), lines_(std::move(lines)) {}

void KeyedButtonTutorialWindow::FindTarget() {
    // Both refs are dropped before the lookup, so a failed one leaves no target from an earlier
    // call.
    _buttonTransform.Reset();
    _button.Reset();
    const UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets) {
        Log::Error(lines_.prefix + ": UITargetRegistry not found!");
        return;
    }
    lumi::Object* target = nullptr;
    if (!targets->TryGetTarget(_buttonKey, target)) {
        Log::Warning(lines_.prefix + ": " + Capitalised(lines_.element) + " not found with key '" + _buttonKey + "'");
        return;
    }
    _buttonTransform = target;
    _button = target->GetComponent<lumi::Button>();
    if (_button)
        Log::Info(lines_.prefix + ": Found " + lines_.element + " successfully");
}

std::string KeyedButtonTutorialWindow::SetupWarning() const {
    return lines_.prefix + ": Hole image or " + lines_.element + " not found!";
}

void KeyedButtonTutorialWindow::OnHoleButtonClicked() {
    if (_tutorialCompleted)
        return;
    Log::Info(lines_.clicked);
    // Set before SendCompletion, so a tap arriving while the completion is being handled stops at
    // the check above.
    _tutorialCompleted = true;
    SendCompletion();
    ForwardTap(_button.Get(), lines_.prefix);
}
