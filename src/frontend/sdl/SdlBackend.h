/*
 * Binds the Backend interface to one Window, SDL's event queue and the connected controllers. Open
 * comes first: the window and the raster pins exist only from then on, and the accessors pass
 * straight through to them. A frame then typically polls events, draws through Gl and ends with
 * Present.
 */
#pragma once

#include "frontend/Backend.h"
#include "frontend/sdl/RasterThreadPins.h"
#include "frontend/sdl/Window.h"

#include <SDL2/SDL.h>
#include <map>
#include <memory>
#include <optional>

namespace frontend {

// The desktop backend: an SDL2 window with desktop GL or OpenGL ES, SDL events and game controllers,
// SDL2_mixer sound, SDL_ttf text, SDL's per-user preference folder (moved by XDG_DATA_HOME).
class SdlBackend : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;
    // Not copyable: the object owns raw controller handles and the shutdown of SDL itself.
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Open(const WindowSettings& settings, std::string& error) override;
    // Like the other accessors on window_, dereferences it unchecked, so it needs an earlier Open.
    const GlFunctions& Gl() const override { return window_->Gl(); }
    bool IsEs() const override { return window_->IsEs(); }
    glm::ivec2 DrawableSize() const override { return window_->DrawableSize(); }
    void Present() override;
    std::string Describe() const override { return window_->Describe(); }

    void PollEvents(std::vector<DeviceEvent>& events) override;
    PadSticks Pads() const override;
    void ShowCursor(bool visible) override;

    std::shared_ptr<engine::AudioOutput> OpenAudio(std::string& error) override;
    void PauseAudio(bool paused) override;
    std::unique_ptr<TextRasteriser> MakeTextRasteriser() override;

    double Seconds() const override;
    std::string DataDirectory(std::string& error) override;
    void Vibrate(float seconds, float strength) override;
    // The data folder is the player's own: no transfer.
    bool MovesFiles() const override { return false; }
    bool ExportFile(const std::string&, const std::string&) override { return false; }
    bool ImportFile(std::function<void(std::vector<std::uint8_t>)>) override { return false; }

    void RunFrames(std::function<bool(float)> frame) override;
    // RunFrames keeps control until the frame function returns false, and then comes back to its
    // caller.
    bool RunsToTheEnd() const override { return true; }

    Window& GetWindow() { return *window_; }

private:
    static void MatchRendererThreads();
    void SetWindowIcon();
    bool Translate(const SDL_Event& event, DeviceEvent& out);
    bool TranslateKey(const SDL_KeyboardEvent& key, DeviceEvent& out);
    bool TranslateMouse(const SDL_Event& event, DeviceEvent& out) const;
    bool TranslateFinger(const SDL_TouchFingerEvent& touch, DeviceEvent& out) const;
    void PadDevice(const SDL_ControllerDeviceEvent& device);
    // withPad: the direction pad counts as this stick.
    glm::vec2 Strongest(SDL_GameControllerAxis x, SDL_GameControllerAxis y, bool withPad) const;

    // Each is set once its library has started, and tells the destructor what to shut down.
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    std::unique_ptr<Window> window_;
    // Empty until Open has a GL context whose description it can be built from; Present relies on
    // it.
    std::optional<RasterThreadPins> pins_;
    // Open controllers by instance id, closed on removal or in the destructor.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

} // namespace frontend
