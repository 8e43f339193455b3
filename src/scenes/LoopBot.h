#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class CryptBot;

// Plays the whole loop through a player's inputs: the map, a crypt run, the chest, a craft, a purchase, a
// talent point, a change of language and quitting. Call Step() once per frame before the engine's Tick;
// it looks at the current scene and queues clicks and taps. The crypt run is handed to a crypt driver
// (the crypt bot by default).
class LoopBot {
public:
    using Logger = std::function<void(const std::string&)>;
    // Called once per frame while the crypt scene is loaded; replaces the crypt bot.
    using CryptDriver = std::function<void(engine::Scene&)>;

    explicit LoopBot(Logger log = {});
    virtual ~LoopBot();
    LoopBot(const LoopBot&) = delete;
    LoopBot& operator=(const LoopBot&) = delete;

    void SetCryptDriver(CryptDriver driver) { cryptDriver = std::move(driver); }
    // How many runs to play before the chest, craft, shop, talent, language and quit steps (at least 1).
    void SetRuns(int count) { runs = count < 1 ? 1 : count; }

    // frameSeconds: the frame about to be run, for the steps' time limits.
    void Step(float frameSeconds = 1.0f / 30.0f);
    bool Done() const { return tasks.empty() && started; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    // Every step done, in order.
    const std::vector<std::string>& Steps() const { return steps; }

    // Headless: ticks the engine itself until the loop is done or has failed, or the game time runs out.
    bool RunHeadless(float frameSeconds = 1.0f / 30.0f, float maxSeconds = 900.0f);

    // A player's inputs, usable on their own. Each refuses (false) what a player could not do: a widget
    // hidden or not interactable, an object not active, with no collider in front of the camera, or covered
    // by a widget.
    static engine::GameObject* FindObject(const engine::Scene& scene, const std::string& name);
    static bool IsVisible(const engine::Scene& scene, const std::string& name);
    static bool IsInteractable(const engine::Scene& scene, const std::string& name);
    static bool ClickWidget(const engine::Scene& scene, const std::string& name);
    static bool TapObject(const engine::Scene& scene, const std::string& name);

protected:
    enum class Outcome { Wait, Done, Fail };
    struct Task {
        std::string name;
        std::function<Outcome()> run;
        float timeout = 5.0f;
        // Written to the log and to Steps() when done.
        bool announce = false;
    };

    // Queues every step; runs on the first Step().
    virtual void Plan();
    void PlanRun();
    void PlanAfterRuns();
    void Then(Task task);
    // From inside a running task: these go right after it.
    void Next(std::vector<Task> more);
    void Say(const std::string& line);
    void Fail(const std::string& why);
    engine::Scene* Scene() const;

    // Building blocks.
    Task Click(const std::string& widget);
    Task Tap(const std::string& object);
    Task WaitVisible(const std::string& object, bool visible = true);
    Task WaitScene(const std::string& sceneName, float timeout);
    Task Announce(const std::string& line, std::function<std::string()> detail = {});

    std::vector<Task> CraftTasks();
    std::vector<Task> ShopTasks();
    std::vector<Task> TalentTasks();
    std::vector<Task> LanguageTasks();

private:
    Logger log;
    CryptDriver cryptDriver;
    // A fresh one for every run.
    std::unique_ptr<CryptBot> cryptBot;
    std::deque<Task> tasks;
    std::vector<Task> inserted;
    std::string quantityShown;
    std::vector<std::string> steps;
    std::string failure;
    float taskTime = 0.0f;
    int runs = 1;
    bool started = false;
};
