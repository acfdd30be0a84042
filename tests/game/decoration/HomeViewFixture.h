#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/decoration/home/HomeWindowTemplate.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/decoration/view/RoomColorFill.h"
#include "game/decoration/view/RoomManager.h"
#include "tests/game/decoration/RoomFixture.h"

// The home's room view as the home window builds it, over rooms made in code.
class HomeViewFixture : public RoomFixture {
protected:
    // The decoration manager over the rooms added so far, then the view, started.
    void BuildView() {
        MakeManager();
        root = scene.CreateObject("Home");
        view = BuildRoomView(*root, *root);
        indicators = view->_indicatorManager.Get();
        scene.Step(0);
    }

    DecorationIndicator* Card() const { return indicators->CurrentIndicator(); }
    std::string CardId() const {
        return Card() && Card()->currentDecoration ? Card()->currentDecoration->Id() : "";
    }
    void TapCard() { Card()->PurchaseButton()->OnClick().Invoke(); }
    float Level() const { return view->GetCurrentRoomColorFill()->GetCurrentProgress(); }
    bool InputOpen() const { return lumi::EventSystem::Current()->Enabled(); }
    // Frames of 0.1 s.
    void Frames(float seconds) {
        for (float done = 0; done < seconds - 0.001f; done += 0.1f)
            scene.Step(0.1f);
    }

    lumi::Object* root = nullptr;
    RoomManager* view = nullptr;
    DecorationIndicatorManager* indicators = nullptr;
};
