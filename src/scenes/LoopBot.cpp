/*
 * Plays the game through its interface, as a queue of named tasks worked off one at a time. Step
 * runs the front task once per frame; it reports Done, Wait or Fail, and waiting past its timeout
 * counts as failure. Plan queues the fixed course on the first step, while tasks whose course
 * depends on what the screen shows add their follow-ups through Next. Tasks find objects by name
 * and act by clicks and taps, so renaming a scene object breaks the step that uses it. The first
 * failure empties the queue and ends the play.
 */
#include "scenes/LoopBot.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "model/GameManager.h"
#include "scenes/CryptBot.h"
#include "scenes/GameZone.h"
#include "scenes/SceneRegistry.h"

#include <array>
#include <cstdlib>

using namespace Assets::Scriptts::Models;

namespace {

// Reads the number from the row's "count" child. A missing row, child or label gives 0, and so
// does text that does not start with a number, so an unreadable stock counts as none.
int CountShown(const engine::Scene& scene, const std::string& row) {
    engine::GameObject* object = LoopBot::FindObject(scene, row);
    engine::GameObject* count = object != nullptr ? object->Find("count") : nullptr;
    engine::Label* label = count != nullptr ? count->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? std::atoi(label->text.c_str()) : 0;
}

struct Recipe {
    const char* menu;
    const char* choice;
    const char* what;
    // A null row marks an unused slot, so a recipe with one ingredient still fills all three.
    std::array<std::pair<const char*, int>, 3> needs;
};

// What a player reads off the lab's counts: the rows and the amounts each unit takes.
const std::array<Recipe, 4> Recipes{{
    {"BtnPotionsMenu",
     "CraftHealthPotion",
     "health potions",
     {{{"ElementalRocks", 1}, {"BoneParts", 4}, {"DeadEyes", 3}}}},
    {"BtnPotionsMenu",
     "CraftManaPotion",
     "mana potions",
     {{{"SpectralRocks", 1}, {"SpectralFeathers", 5}, {"DeadEyes", 2}}}},
    {"BtnRocksMenu",
     "CraftElementalRock",
     "elemental rocks",
     {{{"LuminicGems", 1}, {nullptr, 0}, {nullptr, 0}}}},
    {"BtnRocksMenu",
     "CraftSpectralRock",
     "spectral rocks",
     {{{"LuminicGems", 1}, {nullptr, 0}, {nullptr, 0}}}},
}};

// Tells whether one unit can be made: every used slot must show at least its amount. With 4
// BoneParts, 3 DeadEyes and no ElementalRocks the health potion is refused at its first slot.
bool Craftable(const engine::Scene& scene, const Recipe& recipe) {
    for (const auto& [row, amount] : recipe.needs) {
        if (row != nullptr && CountShown(scene, row) < amount) {
            return false;
        }
    }
    return true;
}

// Joins the non-zero loot rows into text such as "3 x A, 1 x B", or "nothing" when none qualifies.
std::string LootLine(const engine::Scene& scene) {
    std::string line;
    for (int id = 0; id < 7; ++id) {
        engine::GameObject* row = LoopBot::FindObject(scene, "LootRow" + std::to_string(id));
        if (row == nullptr || row->ChildCount() < 4) {
            continue;
        }
        // Children 2 and 3 are taken by position as the name and the quantity, hence the check for
        // four children above. Reordering the row's children would change what is read here.
        auto* name = row->GetChild(2)->GetComponent<engine::Label>();
        auto* quantity = row->GetChild(3)->GetComponent<engine::Label>();
        if (name != nullptr && quantity != nullptr && quantity->text != "0") {
            line += (line.empty() ? "" : ", ") + quantity->text + " x " + name->text;
        }
    }
    return line.empty() ? "nothing" : line;
}

} // namespace

LoopBot::LoopBot(Logger _log) : log(std::move(_log)) {}

// Defined where CryptBot.h is included, because destroying the owned CryptBot needs its complete
// type.
LoopBot::~LoopBot() = default;

engine::Scene* LoopBot::Scene() const {
    return engine::SceneManager::Current();
}

// Returns the first live object with the name, in scene order, and null if there is none. Inactive
// objects are found too, so callers that need a visible one must check that themselves. Where
// names repeat, a hidden first match masks a visible later one.
engine::GameObject* LoopBot::FindObject(const engine::Scene& scene, const std::string& name) {
    for (const auto& object : scene.Objects()) {
        if (object->name == name && !object->IsDestroyed()) {
            return object.get();
        }
    }
    return nullptr;
}

bool LoopBot::IsVisible(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = FindObject(scene, name);
    return object != nullptr && object->ActiveInHierarchy();
}

bool LoopBot::IsInteractable(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = FindObject(scene, name);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    // A button decides alone: on an object with both components the toggle is not looked at.
    if (auto* button = object->GetComponent<engine::Button>()) {
        return button->interactable && button->enabled;
    }
    if (auto* toggle = object->GetComponent<engine::Toggle>()) {
        return toggle->interactable && toggle->enabled;
    }
    return false;
}

bool LoopBot::ClickWidget(const engine::Scene& scene, const std::string& name) {
    if (!IsInteractable(scene, name)) {
        return false;
    }
    return engine::Input::ClickWidget(*FindObject(scene, name));
}

// Taps the screen point where the centre of the object's collider appears. It returns false
// without sending input when that point can't be tapped right now, so the calling task can try
// again next frame.
bool LoopBot::TapObject(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = FindObject(scene, name);
    engine::Collider* collider = object != nullptr ? object->GetComponent<engine::Collider>() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    // The main camera must belong to this scene, or the projected point would have nothing to do
    // with what this scene shows.
    if (collider == nullptr || !object->ActiveInHierarchy() || camera == nullptr ||
        &camera->scene() != &scene) {
        return false;
    }
    const glm::vec3 point = camera->WorldToScreenPoint(object->transform().TransformPoint(collider->center),
                                                       engine::Screen::Size());
    const glm::vec2 window{point.x, point.y};
    // Rejects points not in front of the camera or outside the window. The far edges are
    // exclusive: in a window 1280 wide, x may be 0 but not 1280.
    if (point.z <= 0.0f || window.x < 0.0f || window.y < 0.0f ||
        window.x >= static_cast<float>(engine::Screen::Width()) ||
        window.y >= static_cast<float>(engine::Screen::Height())) {
        return false;
    }
    // A widget over the object would take the tap instead.
    if (engine::Canvas::HitTest(scene, engine::Canvas::WindowToCanvas(window)) != nullptr) {
        return false;
    }
    engine::Input::Tap(window);
    return true;
}

void LoopBot::Say(const std::string& line) {
    steps.push_back(line);
    if (log) {
        log(line);
    }
}

// Clearing the queue destroys the tasks and their names, while why is still used afterwards. A
// caller must therefore pass a string of its own, as Step does by concatenating, and not a
// reference to a queued task's name.
void LoopBot::Fail(const std::string& why) {
    failure = why;
    tasks.clear();
    Say("failed: " + why);
}

void LoopBot::Then(Task task) {
    tasks.push_back(std::move(task));
}

// Holds the tasks back instead of queueing them at once, because the calling task is still at the
// front. Pushed ahead of it now, one of them would be removed by Step's pop_front in its place.
void LoopBot::Next(std::vector<Task> more) {
    for (Task& task : more) {
        inserted.push_back(std::move(task));
    }
}

void LoopBot::Step(float frameSeconds) {
    if (!started) {
        started = true;
        Plan();
    }
    if (tasks.empty() || Failed() || Scene() == nullptr) {
        return;
    }
    // Time is added before the task runs, and the timeout is judged after. Each task thus gets at
    // least one try, and one that succeeds on a late frame still counts as done.
    taskTime += frameSeconds;
    const Outcome outcome = tasks.front().run();
    if (outcome == Outcome::Wait && taskTime <= tasks.front().timeout) {
        return;
    }
    if (outcome != Outcome::Done) {
        // Follow-ups of a task that did not finish are dropped.
        inserted.clear();
        Fail(tasks.front().name + (outcome == Outcome::Wait ? " (timed out)" : ""));
        return;
    }
    // Popped only after run has returned, since the function being called lives inside this task.
    tasks.pop_front();
    taskTime = 0.0f;
    // Work a task decided on goes before what was planned after it.
    for (auto it = inserted.rbegin(); it != inserted.rend(); ++it) {
        // Walking backwards keeps the order: for A, B, C the pushes are C, B, A, which leaves A at
        // the front.
        tasks.push_front(std::move(*it));
    }
    inserted.clear();
}

// Drives the loop without a window, loading the hub first if no scene is current. The limit counts
// simulated seconds, summed from frameSeconds, and not time on the clock.
bool LoopBot::RunHeadless(float frameSeconds, float maxSeconds) {
    if (engine::SceneManager::Current() == nullptr) {
        RegisterScenes();
        engine::SceneManager::LoadScene(RestZoneSceneName);
    }
    for (float played = 0.0f; played < maxSeconds && !Done() && !Failed(); played += frameSeconds) {
        // The bot acts first, on the state the last tick left, and the tick then advances the
        // scene by the same time step.
        Step(frameSeconds);
        engine::SceneManager::Tick(frameSeconds);
    }
    if (!Done() && !Failed()) {
        Fail("the loop did not finish within " + std::to_string(static_cast<int>(maxSeconds)) + " s of play");
    }
    // Fail empties the queue too, so running out of tasks is not enough to prove success.
    return Done() && !Failed();
}

// A click that isn't possible yet is tried again every frame until the timeout, so no separate
// wait for the widget is needed. The name is captured by value because the task outlives this
// call.
LoopBot::Task LoopBot::Click(const std::string& widget) {
    return {"click " + widget,
            [this, widget] { return ClickWidget(*Scene(), widget) ? Outcome::Done : Outcome::Wait; }};
}

LoopBot::Task LoopBot::Tap(const std::string& object) {
    return {"tap " + object,
            [this, object] { return TapObject(*Scene(), object) ? Outcome::Done : Outcome::Wait; }};
}

// An object that does not exist counts as not visible, so waiting for it to go also ends when it
// is destroyed.
LoopBot::Task LoopBot::WaitVisible(const std::string& object, bool visible) {
    return {std::string(visible ? "wait for " : "wait for no ") + object, [this, object, visible] {
                return IsVisible(*Scene(), object) == visible ? Outcome::Done : Outcome::Wait;
            }};
}

LoopBot::Task LoopBot::WaitScene(const std::string& sceneName, float timeout) {
    Task task{"wait for the scene " + sceneName, [sceneName] {
                  // Two frames in, so every start handler of the new scene has run.
                  return engine::SceneManager::CurrentName() == sceneName && engine::Time::FrameCount() >= 2
                             ? Outcome::Done
                             : Outcome::Wait;
              }};
    task.timeout = timeout;
    return task;
}

// The detail is worked out when the task runs, not when it is planned, so it reports the state
// left by the tasks before it.
LoopBot::Task LoopBot::Announce(const std::string& line, std::function<std::string()> detail) {
    return {"announce " + line, [this, line, detail = std::move(detail)] {
                Say(detail ? line + ": " + detail() : line);
                return Outcome::Done;
            }};
}

// The player is first read in the "hub" announcement, after the wait for the hub scene, because
// planning itself happens on the very first step.
void LoopBot::Plan() {
    Then(WaitScene(RestZoneSceneName, 10.0f));
    Then(Announce("hub", [] {
        const auto& player = *GameManager::Player;
        return "level " + std::to_string(player.Level) + ", " + std::to_string(player.SpecialCoins()) +
               " bone coins, " + std::to_string(player.TalentsPointsAvailables()) + " talent points";
    }));
    for (int run = 0; run < runs; ++run) {
        PlanRun();
    }
    PlanAfterRuns();
}

// Queues one run from hub to hub. Whether a chest stands or which crypt is open can't be known
// while planning, so those tasks look when their turn comes and extend the queue then.
void LoopBot::PlanRun() {
    Then({"open the chest if it stands", [this] {
              if (IsVisible(*Scene(), "Chest")) {
                  Next({Tap("Chest"), WaitVisible("LootView"),
                        Announce("chest", [this] { return LootLine(*Scene()); }), Click("BtnCloseLoot"),
                        WaitVisible("Chest", false)});
              }
              return Outcome::Done;
          }});
    Then(Tap("CryptMap"));
    Then(WaitVisible("MapPanel"));
    Then({"pick a crypt", [this] {
              // The deepest crypt the map lets us into.
              for (int id = 6; id >= 0; --id) {
                  const std::string button = "Cript" + std::to_string(id);
                  // Counting down makes the highest open number win: with 0, 1 and 2 open, Cript2
                  // is clicked.
                  if (IsInteractable(*Scene(), button)) {
                      Next({Click(button), WaitVisible("CriptInfo"), Announce("map", [id] {
                                return "crypt " + std::to_string(id) + " at level " +
                                       std::to_string(
                                           GameManager::Player->ZonesStatus.At(static_cast<ZoneTypes>(id)));
                            })});
                      return Outcome::Done;
                  }
              }
              // No crypt is open. This fails at once instead of waiting, as the map panel is
              // already visible by now.
              return Outcome::Fail;
          }});
    Then(Click("BtnStartRun"));
    Then(WaitScene(GameZoneSceneName, 5.0f));
    Then({"announce run started", [this] {
              // Drops the bot of the previous run, so that no state carries over; the play task
              // creates a new one on its first step.
              cryptBot.reset();
              Say("run started");
              return Outcome::Done;
          }});
    Task play{"play the crypt run", [this] {
                  // Leaving the scene is the only sign that the run is over, whether won or lost.
                  // The task after this one checks that the hub is where it led.
                  if (engine::SceneManager::CurrentName() != GameZoneSceneName) {
                      return Outcome::Done;
                  }
                  // A driver that has been set plays in place of the CryptBot, which is then never
                  // created.
                  if (cryptDriver) {
                      cryptDriver(*Scene());
                      return Outcome::Wait;
                  }
                  if (!cryptBot) {
                      cryptBot = std::make_unique<CryptBot>();
                  }
                  cryptBot->Step(*Scene());
                  return Outcome::Wait;
              }};
    // Covers the whole run in a single task, in the same summed frame time as every other timeout.
    play.timeout = 400.0f;
    Then(std::move(play));
    Then(WaitScene(RestZoneSceneName, 5.0f));
    Then(Announce("back in the hub", [] {
        const auto& player = *GameManager::Player;
        int looted = 0;
        for (const ItemDrop& drop : GameManager::LootedInventory) {
            looted += drop.Quantity;
        }
        return "level " + std::to_string(player.Level) + ", crypt " +
               std::to_string(static_cast<int>(GameManager::SelectedZone)) + " now at level " +
               std::to_string(player.ZonesStatus.At(GameManager::SelectedZone)) + ", " +
               std::to_string(looted) + " items in the chest";
    }));
}

void LoopBot::PlanAfterRuns() {
    Then({"open the chest", [this] {
              if (IsVisible(*Scene(), "Chest")) {
                  Next({Tap("Chest"), WaitVisible("LootView"),
                        Announce("chest opened", [this] { return LootLine(*Scene()); }),
                        Click("BtnCloseLoot"), WaitVisible("Chest", false)});
              } else {
                  Next({Announce("no chest: the run brought no loot")});
              }
              return Outcome::Done;
          }});
    using TaskList = std::vector<Task> (LoopBot::*)();
    // The order matters: shopping may buy the talent point that the talent tasks then spend. The
    // lists are built now, but their choices are made when the tasks run.
    for (TaskList plan :
         {&LoopBot::CraftTasks, &LoopBot::ShopTasks, &LoopBot::TalentTasks, &LoopBot::LanguageTasks}) {
        for (Task& task : (this->*plan)()) {
            Then(std::move(task));
        }
    }
    // Said first: a front end ends its loop as soon as the quit is asked for.
    Then(Announce("quit: saving and leaving"));
    Then(Click("BtnExit"));
    Then({"wait for the quit request",
          [] { return engine::Application::QuitRequested() ? Outcome::Done : Outcome::Wait; }});
}

// Crafts the largest quantity of the first recipe the counts allow, so the order of Recipes is the
// order of preference. With nothing to craft it says so and still leaves the panel.
std::vector<LoopBot::Task> LoopBot::CraftTasks() {
    return {Tap("AlchemyTable"), WaitVisible("AlchemyPanel"),
            Task{"choose what to craft",
                 [this] {
                     for (const Recipe& recipe : Recipes) {
                         if (Craftable(*Scene(), recipe)) {
                             const std::string what = recipe.what;
                             Next({Click(recipe.menu), Click(recipe.choice), Click("MaxQuantity"),
                                   Task{"read the quantity",
                                        [this] {
                                            engine::GameObject* label =
                                                FindObject(*Scene(), "CurrentCraftQuantity");
                                            // Kept before the craft click, so the announcement
                                            // gives the amount asked for whatever the label shows
                                            // afterwards.
                                            quantityShown = label->GetComponent<engine::Label>()->text;
                                            return Outcome::Done;
                                        }},
                                   Click("BtnCraft"),
                                   Announce("craft", [this, what] { return quantityShown + " " + what; })});
                             return Outcome::Done;
                         }
                     }
                     Next({Announce("craft: nothing to craft yet")});
                     return Outcome::Done;
                 }},
            Click("BtnBack"), WaitVisible("BtnSettings")};
}

std::vector<LoopBot::Task> LoopBot::ShopTasks() {
    // Builds a task that buys only if the button can be clicked and the purchase is wanted.
    // Otherwise it finishes without a word, so being short of coins does not stop the loop.
    auto buyIf = [this](const std::string& button, const std::string& what, std::function<bool()> wanted) {
        return Task{"buy " + what, [this, button, what, wanted = std::move(wanted)] {
                        if (IsInteractable(*Scene(), button) && wanted()) {
                            Next({Click(button), Announce("shop", [what] {
                                      return "bought " + what + ", " +
                                             std::to_string(GameManager::Player->SpecialCoins()) +
                                             " bone coins left";
                                  })});
                        }
                        return Outcome::Done;
                    }};
    };
    return {
        Click("BtnShop"),
        WaitVisible("ShopPanel"),
        Click("TabTalents"),
        buyIf("BtnTp1", "a talent point", [] { return GameManager::Player->TalentsPointsAvailables() == 0; }),
        Click("TabHealthPotions"),
        buyIf("BtnHp1", "a health potion", [] { return true; }),
        Click("BtnShop"),
        WaitVisible("ShopPanel", false)};
}

std::vector<LoopBot::Task> LoopBot::TalentTasks() {
    // Talent1 is selected here and PowerGrowth is reported below; the two must stay the same
    // talent for the message to be true.
    return {Tap("TalentTree"),
            WaitVisible("TalentsPanel"),
            Click("Talent1"),
            WaitVisible("Description"),
            Task{"spend a talent point",
                 [this] {
                     if (IsInteractable(*Scene(), "BtnTalentUp")) {
                         Next({Click("BtnTalentUp"), Announce("talent", [] {
                                   return "Power Growth now at level " +
                                          std::to_string(GameManager::Player->GetTalentCurrentLevel(
                                              TalentsTypes::PowerGrowth));
                               })});
                     } else {
                         Next({Announce("talent: no point to spend")});
                     }
                     return Outcome::Done;
                 }},
            Click("BtnBack"),
            WaitVisible("BtnSettings")};
}

std::vector<LoopBot::Task> LoopBot::LanguageTasks() {
    return {Click("BtnSettings"), WaitVisible("SettingsPanel"),
            Task{"switch the language", [this] {
                     // Taken before the click, so it names the language being left: from English
                     // the bot clicks BtnSpanish and announces Spanish. The sound label is read
                     // one task later, to show the new text. The settings panel stays open, and
                     // the plan's next click is BtnExit.
                     const bool english = GameManager::Player->SelectedLanguage == Culture::English;
                     Next({Click(english ? "BtnSpanish" : "BtnEnglish"),
                           Announce(english ? "language: Spanish" : "language: English", [this] {
                               engine::GameObject* label = FindObject(*Scene(), "SoundLabel");
                               return "the sound label reads '" + label->GetComponent<engine::Label>()->text +
                                      "'";
                           })});
                     return Outcome::Done;
                 }}};
}
