#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Object;
}  // namespace lumi

class PopupRewardTarget;

namespace Lumivale::Events {
class EventManager;
}  // namespace Lumivale::Events

// The season-pass button of the main window as the fly-to target "SeasonPass" of the UI target
// registry, where the stars of completed orders go. The button shows while a season runs and
// hides between seasons, following the event manager's announcements of the season's state.
class SeasonPassUITarget : public lumi::Component {
public:
    static constexpr const char* kKey = "SeasonPass";

    bool registerOnStart = true;
    lumi::Ref<lumi::Object> customTarget;
    lumi::Ref<PopupRewardTarget> popupTarget;

    void RegisterTarget();
    PopupRewardTarget* GetPopupTarget() const { return popupTarget.Get(); }
    // Shows the button exactly while the season is Active.
    void RefreshVisibility();

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    lumi::Ref<Lumivale::Events::EventManager> events_;
    bool registered = false;
};
