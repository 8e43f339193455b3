#pragma once

#include <string>

namespace engine {

// Services of the running program, set up by the front end (or a test).
class Application {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // A request; the front end ends its loop when it sees it.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);
    // False when nothing shows the scenes or plays their sounds (the simulator): work that only feeds the
    // picture or the speakers is skipped then. True until set.
    static bool Presented();
    static void SetPresented(bool presented);
    // A scene's own pause (a pause button): the front end hands it frames of no time until it resumes.
    static bool Paused();
    static void SetPaused(bool paused);
    // Puts every engine value back where a new process starts: no scene and no builders, a 1280 x 720
    // window, nothing queued, silent output, every flag at its start.
    static void Reset();
};

} // namespace engine
