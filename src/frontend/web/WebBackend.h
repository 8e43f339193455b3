#pragma once

#include "frontend/Backend.h"

#include <array>
#include <cstdint>
#include <emscripten/html5.h>
#include <map>

namespace frontend {

// The browser backend: a WebGL2 context on the page's canvas, the page's touch, mouse, key, gamepad and
// visibility events, OpenAL (Web Audio) sound, stb_truetype with the packed DejaVu font, saves in a
// folder the page keeps in IndexedDB, the phone's vibration, downloads and a file picker.
class WebBackend : public Backend {
public:
    static constexpr const char* Canvas = "#canvas";
    // Where the page mounts the IndexedDB folder before the game starts.
    static constexpr const char* DataFolder = "/save/";
    static constexpr const char* FontPath = "/fonts/DejaVuSans.ttf";

    WebBackend() = default;
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool Open(const WindowSettings& settings, std::string& error) override;
    const GlFunctions& Gl() const override { return gl_; }
    bool IsEs() const override { return true; }
    glm::ivec2 DrawableSize() const override { return drawable_; }
    void Present() override;
    std::string Describe() const override;

    void PollEvents(std::vector<DeviceEvent>& events) override;
    PadSticks Pads() const override { return sticks_; }
    void ShowCursor(bool visible) override;

    std::shared_ptr<engine::AudioOutput> OpenAudio(std::string& error) override;
    void PauseAudio(bool paused) override;
    std::unique_ptr<TextRasteriser> MakeTextRasteriser() override;

    double Seconds() const override;
    std::string DataDirectory(std::string& error) override;
    void Vibrate(float seconds, float strength) override;
    bool MovesFiles() const override { return true; }
    bool ExportFile(const std::string& path, const std::string& suggestedName) override;
    bool ImportFile(std::function<void(std::vector<std::uint8_t>)> done) override;

    void RunFrames(std::function<bool(float)> frame) override;
    bool RunsToTheEnd() const override { return false; }

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* event, void* self);
    static const char* OnUnload(int type, const void* reserved, void* self);
    static void OnFrame(void* self);

    void FitCanvas();
    glm::vec2 CanvasPoint(long x, long y) const;
    void SamplePads(std::vector<DeviceEvent>& events);
    // Runs one frame now: the page is going away or hidden, and no animation frame may come.
    void FrameNow();
    void PersistWhenChanged();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    GlFunctions gl_;
    // A software WebGL draws fewer pixels than the screen has (see FitCanvas).
    bool software_ = false;
    glm::ivec2 drawable_{1280, 720};
    glm::vec2 cssSize_{1280.0f, 720.0f};
    std::vector<DeviceEvent> queued_;
    std::map<long, std::array<bool, 17>> padButtons_;
    PadSticks sticks_;
    std::shared_ptr<engine::AudioOutput> audio_;
    std::function<bool(float)> frame_;
    double lastFrame_ = 0.0;
    bool running_ = false;
    long framesSincePersist_ = 0;
    std::int64_t savedStamp_ = 0;
};

} // namespace frontend
