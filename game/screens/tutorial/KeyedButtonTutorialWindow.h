#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

namespace lumi {
class Button;
class Object;
}  // namespace lumi

// A tutorial window that spotlights a screen element registered under a UI target key and
// completes on a tap on its hole: it sends its id, closes, and then passes the tap on to the
// element's own button, so the button's action runs after the step is completed. A second tap
// does nothing. The back-to-board, home and inventory button windows are this with their key,
// text and log lines.
class KeyedButtonTutorialWindow : public TutorialWindowBase {
public:
    struct Lines {
        std::string prefix;   // "HomeButtonTutorialWindow"
        std::string element;  // "home button", as the log lines name it
        std::string clicked;  // logged on the tap
    };

    std::string _buttonKey;
    lumi::Ref<lumi::Object> _buttonTransform;
    lumi::Ref<lumi::Button> _button;

protected:
    KeyedButtonTutorialWindow(std::string tutorialId, std::string text, std::string key, Lines lines);

    void FindTarget() override;
    lumi::Object* TargetTransform() const override { return _buttonTransform.Get(); }
    void OnHoleButtonClicked() override;
    std::string SetupWarning() const override;

    Lines lines_;
};
