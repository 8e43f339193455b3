#pragma once

#include "frontend/DeviceEvent.h"
#include "frontend/GlFunctions.h"
#include "frontend/TextRasteriser.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioOutput;
}

namespace frontend {

struct WindowSettings {
    std::string title = "Spellcrypt";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Skip desktop GL and ask for OpenGL ES 3.0 (what phones run; tests check the shaders there).
    bool preferEs = false;
};

// What differs between platforms: the window and its GL context, device events, sound output, the font
// renderer, the clock, the data folder, vibration and moving files in and out. The game loop, the
// renderer and the input mapping use only this.
class Backend {
public:
    virtual ~Backend() = default;

    // The window with a current GL context and loaded GL functions; false with the reason.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    virtual const GlFunctions& Gl() const = 0;
    virtual bool IsEs() const = 0;
    // Drawable size in pixels (differs from the window size on high-density screens).
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual void Present() = 0;
    virtual std::string Describe() const = 0;

    // Appends the events since the last call; the backend handles its own window keys (fullscreen).
    virtual void PollEvents(std::vector<DeviceEvent>& events) = 0;
    virtual PadSticks Pads() const = 0;
    virtual void ShowCursor(bool visible) = 0;

    // Sound, or null with the reason when there is no device (the game then stays silent).
    virtual std::shared_ptr<engine::AudioOutput> OpenAudio(std::string& error) = 0;
    virtual void PauseAudio(bool paused) = 0;
    virtual std::unique_ptr<TextRasteriser> MakeTextRasteriser() = 0;

    // Seconds from an arbitrary start, monotonic.
    virtual double Seconds() const = 0;
    // The per-user folder for the save and settings files, with a trailing slash; empty with the reason.
    virtual std::string DataDirectory(std::string& error) = 0;
    // A short buzz where the device can (phones, pads with rumble); nothing elsewhere.
    virtual void Vibrate(float seconds, float strength) = 0;
    // Whether files go in and out through ExportFile and ImportFile (where the player cannot reach the
    // data folder).
    virtual bool MovesFiles() const = 0;
    // Hands a file of the data folder to the player (a download in the browser); false where unsupported.
    virtual bool ExportFile(const std::string& path, const std::string& suggestedName) = 0;
    // Asks the player for a file and calls `done` with its bytes; false where unsupported.
    virtual bool ImportFile(std::function<void(std::vector<std::uint8_t>)> done) = 0;

    // Calls `frame` with the real seconds since the last frame until it returns false. A browser returns
    // from here at once and calls back per animation frame.
    virtual void RunFrames(std::function<bool(float)> frame) = 0;
    // Whether RunFrames returns only once the frames are done (else the program lives on in callbacks).
    virtual bool RunsToTheEnd() const = 0;
};

// The backend this program was built with.
std::unique_ptr<Backend> MakeBackend();

} // namespace frontend
