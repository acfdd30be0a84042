#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/PauseState.h"
#include "engine/app/ScriptHost.h"

struct SDL_Window;

namespace lumi {

class OffscreenRenderer;
class Renderer;
class Scene;
class ScriptPlayer;
class WindowInput;

// The application shell: a portrait window (450 x 800, resizable) showing the screen (see Screen)
// scaled to fit, or with --headless an off-screen surface and no display. Run plays the frames:
//   window events (pointer, pause and focus, closing), the script's part of the frame, then,
//   unless paused, Scene::Step, the wall clock (when it is fixed) moved on by the frame's delta
//   and drawing; the script's screenshots last.
// A window draws a frame only when what it shows changed (see Renderer::Draw) or was lost
// (uncovered, resized), and presents nothing otherwise; the logic steps every frame all the same.
// It is made hidden and appears with its first frame. A headless run draws only the frames whose
// picture is asked for (a script's screenshot, --screenshot at the end), so nothing the game does
// may rely on a frame having been drawn.
// A window's delta is the real time since the last frame, at most 0.1 s, paced to the target
// frame rate; a headless run steps fixed 1/60 s frames as fast as it can, with the wall clock
// fixed at its start (or at --now) and moved on by every frame.
// Start-up timings go to the log: when the window opened and when its first frame was shown, in
// milliseconds of process time (ProcessClock); at the end, how many of the frames were drawn.
// The run ends when the window closes, on Quit, after --frames frames, or, headless, when the
// script is over and --frames asks for no more. Then a --screenshot is written, the scene hears
// the quit and the settings are saved.
class Application : public ScriptHost {
public:
    static constexpr int kWindowWidth = 450;
    static constexpr int kWindowHeight = 800;
    static constexpr float kHeadlessDelta = 1 / 60.f;
    static constexpr float kMaxDelta = 0.1f;

    explicit Application(const LaunchOptions& options);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False when the window or the renderer could not be made (already logged).
    bool IsReady() const;
    // Plays frames until the run ends; the exit code (0, or 1 when the final screenshot failed).
    int Run(Scene& scene, ScriptPlayer* script = nullptr);
    const Renderer* GetRenderer() const { return renderer_.get(); }

    // For the game: frames a second in a window (0 or less: as fast as it can); headless runs
    // ignore it.
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    static int TargetFrameRate() { return targetFrameRate_; }
    // What the running application was started with (--dev, --headless).
    static bool IsDevMode() { return current_ && current_->options_.dev; }
    static bool IsHeadless() { return current_ && current_->options_.headless; }
    // Ends the run of the current application after this frame.
    static void RequestQuit();

    // What scripts ask for.
    void Screenshot(const std::string& file) override { screenshots_.push_back(file); }
    void Quit() override { quitting_ = true; }
    void SetPaused(bool paused) override;

private:
    bool OpenWindow();
    void ShowWindow();
    void MakeOffscreen();
    bool KeepRunning(const ScriptPlayer* script, int64_t frames) const;
    float NextDelta();
    void FitScreen(Scene& scene);
    void Step(Scene& scene, float delta);
    void Draw(Scene& scene);
    void WriteScreenshots(Scene& scene);
    void PaceFrame(uint64_t frameStart) const;
    int Finish(Scene& scene);

    static inline Application* current_ = nullptr;
    static inline int targetFrameRate_ = 60;

    LaunchOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<Renderer> renderer_;
    OffscreenRenderer* offscreen_ = nullptr;  // the renderer, when headless
    PauseState pause_;
    Scene* scene_ = nullptr;  // while running
    std::vector<std::string> screenshots_;
    bool quitting_ = false;
    bool drawn_ = false;  // the output shows the scene as it is now
    bool windowShown_ = false;
    int64_t framesStepped_ = 0;
    int64_t framesDrawn_ = 0;
    double windowOpenedMs_ = 0;  // process time at which the window opened
    uint64_t lastCounter_ = 0;
};

}  // namespace lumi
