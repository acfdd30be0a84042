/*
 * Owns the output, a window or an off-screen surface, and drives the frame loop around a Scene.
 * The constructor picks the output and Run refuses to start unless IsReady holds. Static calls
 * such as RequestQuit reach the instance through current_, which the constructor sets and the
 * destructor clears. drawn_, reset by each step, tells the screenshot code whether it has to draw
 * first. Every way out of the loop leads through Finish.
 */
#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/WindowInput.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ProcessClock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Settings.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/Format.h"

namespace lumi {
namespace {

constexpr int kPausedWaitMilliseconds = 100;

// The counters are unsigned, so from must not be later than to. 5,000,000 ticks at a frequency of
// 10,000,000 a second give 0.5.
double SecondsBetween(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Application::Application(const LaunchOptions& options) : options_(options) {
    current_ = this;
    // Comes before the output is made, because MakeOffscreen takes its size from Screen.
    Screen::FitWindow(kWindowWidth, kWindowHeight);
    if (options_.headless) {
        MakeOffscreen();
    } else if (OpenWindow()) {
        input_ = std::make_unique<WindowInput>(window_);
        renderer_ = std::make_unique<SdlRenderer>(window_);
    }
}

Application::~Application() {
    // Both were built on window_, so they go before it is destroyed; left to the member
    // destructors, they would outlive it.
    renderer_.reset();
    input_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // Another Application may have taken over current_ since; only the one it points to clears it.
    if (current_ == this)
        current_ = nullptr;
}

bool Application::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No display to open a window on (") + SDL_GetError() +
                   "); --headless runs without one");
        return false;
    }
    // Hidden until its first frame is drawn (see ShowWindow).
    window_ = SDL_CreateWindow("Lumivale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        // The destructor quits the subsystems only when there is a window, so this path has to
        // balance SDL_InitSubSystem itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Integer division makes the smallest window 150 x 266.
    SDL_SetWindowMinimumSize(window_, kWindowWidth / 3, kWindowHeight / 3);
    return true;
}

// The window appears with its first frame: made hidden, it has its renderer (loading the
// graphics driver takes tens of milliseconds) before anyone sees it.
void Application::ShowWindow() {
    SDL_ShowWindow(window_);
    windowShown_ = true;
    windowOpenedMs_ = ProcessClock::Milliseconds();
    Log::Info(std::string("Window open (video driver ") + SDL_GetCurrentVideoDriver() + ") " +
              Format("{0:F0} ms after the start", windowOpenedMs_));
}

// Headless, the surface is exactly the screen's resolution, so screenshots are too.
void Application::MakeOffscreen() {
    auto offscreen = std::make_unique<OffscreenRenderer>(Screen::Width(), Screen::Height());
    // A borrowed pointer to the surface renderer_ owns; the two must be replaced together or this
    // one dangles.
    offscreen_ = offscreen.get();
    renderer_ = std::move(offscreen);
}

bool Application::IsReady() const {
    return renderer_ && renderer_->IsReady();
}

void Application::RequestQuit() {
    if (current_)
        current_->quitting_ = true;
}

void Application::SetPaused(bool paused) {
    // scene_ is set only while Run is playing, so a call outside it does nothing.
    if (scene_)
        pause_.SetScriptPaused(*scene_, paused);
}

int Application::Run(Scene& scene, ScriptPlayer* script) {
    if (!IsReady())
        return 1;
    scene_ = &scene;
    if (options_.headless && !Clock::IsFixed())
        Clock::SetFixedUtc(Clock::UtcUnixSeconds());
    // Restarted here so that the first delta leaves out the time spent between construction and
    // Run.
    lastCounter_ = SDL_GetPerformanceCounter();
    for (int64_t frames = 0; KeepRunning(script, frames); ++frames) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        if (input_ && !input_->Pump(scene, pause_, renderer_->View()))
            break;
        // While the game runs, Step draws later in this same frame. Paused, no step follows, so
        // the lost picture is restored here.
        if (input_ && input_->TakeExposed()) {
            renderer_->Invalidate();
            if (pause_.Paused())
                Draw(scene);
        }
        const float delta = NextDelta();
        if (script)
            script->Tick(scene, *this, delta);
        // Paused in a window, the loop waits for events instead of spinning. Headless there is no
        // input_ and no wait, and the script still ticks, so it can lift the pause.
        if (!pause_.Paused()) {
            Step(scene, delta);
        } else if (input_) {
            WindowInput::WaitForEvent(kPausedWaitMilliseconds);
        }
        WriteScreenshots(scene);
        if (input_)
            PaceFrame(frameStart);
    }
    return Finish(scene);
}

bool Application::KeepRunning(const ScriptPlayer* script, int64_t frames) const {
    if (quitting_)
        return false;
    // A frame limit takes precedence over the script's end: with a limit of 120 and a script over
    // after 30 frames, all 120 are played. Paused frames count too, and a negative value means no
    // limit.
    if (options_.frames >= 0)
        return frames < options_.frames;
    return !(options_.headless && script && script->Finished());
}

float Application::NextDelta() {
    if (options_.headless)
        return kHeadlessDelta;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = SecondsBetween(lastCounter_, now);
    // Moves on by the full time even when the delta is capped: after a 2 s stall the game steps
    // 0.1 s and the other 1.9 s are dropped, not caught up.
    lastCounter_ = now;
    return static_cast<float>(std::min(seconds, static_cast<double>(kMaxDelta)));
}

void Application::FitScreen(Scene& scene) {
    if (window_) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        Screen::FitWindow(width, height);
    } else if (offscreen_ &&
               (offscreen_->Width() != Screen::Width() || offscreen_->Height() != Screen::Height())) {
        MakeOffscreen();
    }
    scene.SetScreenSize(Screen::Size());
}

// A window is drawn after every step, which draws only what changed on screen. Headless, nobody
// looks: a frame is drawn only when a screenshot asks for its picture, so a run costs what its
// logic costs.
void Application::Step(Scene& scene, float delta) {
    // Before the step, so that the scene's logic already sees the current screen size.
    FitScreen(scene);
    scene.Step(delta);
    ++framesStepped_;
    // The frame saw the clock where it stood; the next one sees it a delta later.
    if (Clock::IsFixed())
        Clock::Advance(delta);
    drawn_ = false;
    if (!options_.headless)
        Draw(scene);
}

// What the output shows already is not drawn again, nor presented.
void Application::Draw(Scene& scene) {
    if (window_ && !windowShown_)
        ShowWindow();
    // Set before the early return: when the renderer finds nothing to change, the output matches
    // the scene all the same.
    drawn_ = true;
    if (!renderer_->Draw(scene))
        return;
    renderer_->Present();
    ++framesDrawn_;
    if (window_ && framesDrawn_ == 1) {
        const double now = ProcessClock::Milliseconds();
        Log::Info(Format("First frame on screen {0:F0} ms after the start, {1:F0} ms after the window opened", now,
                         now - windowOpenedMs_));
    }
}

void Application::WriteScreenshots(Scene& scene) {
    if (screenshots_.empty())
        return;
    // One drawing serves all the files asked for in this frame.
    if (!drawn_)
        Draw(scene);
    for (const std::string& file : screenshots_)
        renderer_->SaveScreenshot(file);
    screenshots_.clear();
}

void Application::PaceFrame(uint64_t frameStart) const {
    if (targetFrameRate_ <= 0)
        return;
    // At 60 frames a second, 10 ms of work leaves about 6.67 ms, cut to a delay of 6. A frame that
    // overran its time gets no delay.
    const double remaining = 1.0 / targetFrameRate_ - SecondsBetween(frameStart, SDL_GetPerformanceCounter());
    if (remaining > 0)
        SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

int Application::Finish(Scene& scene) {
    int code = 0;
    if (!options_.screenshot.empty()) {
        if (!drawn_)
            Draw(scene);
        if (!renderer_->SaveScreenshot(options_.screenshot))
            code = 1;
    }
    if (window_)
        Log::Info(Format("{0} of {1} frames drawn", framesDrawn_, framesStepped_));
    // The quit is sent before the save, so settings changed in answer to it are written too. The
    // final screenshot above shows the scene before it hears the quit.
    scene.SendApplicationQuit();
    Settings::Save();
    scene_ = nullptr;
    return code;
}

}  // namespace lumi
