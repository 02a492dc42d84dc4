/*
 * Plays the game through its screens for a set number of rounds and reports each one. Frame is the
 * driver: it attaches once the game scene has started, feeds the touch and the key swiper, limits
 * the battle's length, and now and then calls Look. Look lists the elements on screen and makes at
 * most one press, trying the tutorial first, then the round's screens and pop-ups, then the lobby.
 * Tap remembers the last press so that an unanswered one is not repeated too fast. When nothing
 * moves the play on, a description of the screen is kept and the run ends.
 */
#include "game/Autoplay/Autoplayer.h"

#include <algorithm>
#include <sstream>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectCounts.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UnobservedErrors.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Autoplay/AutoplayCardRule.h"
#include "game/Autoplay/AutoplayLedger.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/KeySwiper.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/CoreTutorial/MaskItem.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Data/DiceManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using Velto::Runeclash::UI::UiListing;

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

// At least one round is played, even when 0 or a negative number is asked for.
Autoplayer::Autoplayer(GameRunner& runner, std::ostream& out, int rounds)
    : _runner(runner), _out(out), _rounds(std::max(1, rounds)), _touch(runner.World()) {}

Autoplayer::~Autoplayer() = default;

// Runs once, on the first frame after the game scene has started. The ledger takes its opening
// amounts here, so changes made before this point are part of the start and not of what was
// granted.
void Autoplayer::Attach() {
    _attached = true;
    _progress.Mark(_frames);
    engine::di::Container* scene = _runner.App().GameSceneContainer();
    auto* ui = scene != nullptr ? scene->TryResolve<Velto::Runeclash::UI::UIHandler>() : nullptr;
    auto* endReward = ui != nullptr ? ui->GetPanel<Velto::Runeclash::UI::BattleEndRewardPanel>() : nullptr;
    // The swiper is made even when the panel cannot be found; it then gets a null lock element.
    _keySwiper = std::make_unique<KeySwiper>(
        _runner.World(), endReward != nullptr ? endReward->_keyLockElement.Get() : nullptr);
    _ledger = std::make_unique<AutoplayLedger>(
        _runner.App().ProjectContainer().Resolve<Velto::Velto_Runeclash::Skills::ResourceController>());
    // What the profile held when the play began, as loaded.
    _out << "autoplay from level "
         << _runner.App().ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>().GetCurrentLevel() +
                1
         << " ";
    _ledger->PrintAmounts(_out);
    _out << " dice" << DiceText() << "\n" << std::flush;
}

// Returns true while the play should go on. False means either that all rounds are reported or
// that the play is stuck, and later calls then return false without touching the game.
bool Autoplayer::Frame() {
    if (Stuck() || _reported >= _rounds) {
        return false;
    }
    ++_frames;
    // Waiting for the scene still counts frames, but Attach marks progress at the current frame,
    // so loading time does not count towards being stuck.
    if (!_runner.GameSceneStarted()) {
        return true;
    }
    if (!_attached) {
        Attach();
    }
    _touch.Update();
    _keySwiper->Update();
    if (_runner.BattleRunning()) {
        // A running battle counts as progress in itself. Its own time limit below catches a battle
        // that never ends.
        _progress.Mark(_frames);
        const int frames = engine::Time::frameCount() - _runner.BattleStartFrame();
        const int level =
            _runner.App().ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>().GetCurrentLevel();
        // Time is counted in game frames divided by the frame rate, so the limit does not depend
        // on how fast the machine runs.
        if (static_cast<float>(frames) / kFrameRate > BattleLimitSeconds(level)) {
            auto* ui = _runner.World().TryExtension<engine::ui::UiSystem>();
            SetStuck("the battle of level " + std::to_string(level + 1) + " went past its limit of " +
                         std::to_string(static_cast<int>(BattleLimitSeconds(level))) + " s",
                     ui != nullptr ? UiListing::Collect(*ui) : Entries{});
            return false;
        }
    }
    // The screen is looked at only every few frames and not while a touch is held, so a tap that
    // has begun can finish before the next is chosen.
    if (_frames % kLookFrames == 0 && !_touch.Down()) {
        Look();
    }
    return !Stuck() && _reported < _rounds;
}

// Adds the start delays of the level's waves to a fixed margin. Delays of 2, 5 and -1 add 7
// seconds, as a negative one counts as 0. A level past the end uses the last one: with three
// levels, level index 7 reads index 2. With no levels only the margin is left.
float Autoplayer::BattleLimitSeconds(int level) const {
    const auto& levels = _runner.App().Balance().Levels;
    float seconds = kBattleMarginSeconds;
    if (!levels.empty()) {
        const auto& waves =
            levels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
        for (const auto& wave : waves.EnemiesWaves) {
            seconds += std::max(0.0f, wave.DelayStart);
        }
    }
    return seconds;
}

// One look makes at most one press, and the order of the checks is the order of priority. Most
// branches return after a press, because the list taken above no longer describes the screen once
// it has been touched.
void Autoplayer::Look() {
    auto* ui = _runner.World().TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    const Entries entries = UiListing::Collect(*ui);
    // The key holds each element with its screen and whether it can be pressed. Tap compares it
    // with the key of the last press to tell whether that press changed anything.
    std::string key;
    for (const auto& entry : entries) {
        key += entry.screen + "/" + entry.element.name + (entry.element.interactable ? "+" : "-") + "\n";
    }
    _listingKey = key;
    // The state is recorded before the check below, so a change seen in this very look still
    // counts as progress.
    _progress.State(ProgressKey(), _frames);
    if (!_runner.BattleRunning() && _progress.Since(_frames) > static_cast<int>(kStuckSeconds * kFrameRate)) {
        SetStuck("no element answered for " + std::to_string(static_cast<int>(kStuckSeconds)) +
                     " s outside a battle (nothing moved the play on)",
                 entries);
        return;
    }
    // A round that ended starts a fresh visit of the lobby, once: the visit may end on another tab than the
    // Battle tab (a tutorial opening the shop), so the round's line may still be due when it goes on.
    const int ended = static_cast<int>(_runner.Results().size());
    if (ended != _visitRound) {
        _visitRound = ended;
        _step = LobbyStep::Upgrade;
        _upgradePages = 0;
        // Presses given up on in the last visit may work now, for example because the round
        // brought the currency they need.
        _ignored.clear();
    }
    // A round's line once its screens are done and the lobby is back, on whichever tab (or, at the latest,
    // when the next battle is on).
    const bool lobby =
        !RoundScreens(entries) &&
        (ScreenButtonPresser::Find(entries, "Start", "BattleButton") || Shows(entries, "Switcher"));
    // Prints one round for each look. Reaching the wanted number returns at once, so no further
    // battle is started.
    if (static_cast<int>(_runner.Results().size()) > _reported && (_runner.BattleRunning() || lobby)) {
        PrintRound();
        if (_reported >= _rounds) {
            return;
        }
    }
    // A tutorial comes before all else, as its mask takes the touches meant for other elements.
    if (TapTutorialHole(entries)) {
        return;
    }
    if (Shows(entries, "Cards")) {
        engine::di::Container* scene = _runner.App().GameSceneContainer();
        auto* shell = scene != nullptr ? scene->TryResolve<Velto::Runeclash::UI::UIHandler>() : nullptr;
        const auto* panel = shell != nullptr ? shell->GetPanel<Velto::Runeclash::UI::CardsPanel>() : nullptr;
        if (const auto name = AutoplayCardRule::Choose(panel, entries)) {
            if (Tap(entries, "Cards", *name)) {
                ++_cardsTaken;
            }
        }
        // Returns even when no card could be pressed, so nothing else is touched while the offer
        // is open.
        return;
    }
    if (Tap(entries, "Revive", "ReviveButton") || Tap(entries, "Revive", "CloseButton")) {
        return;
    }
    for (const char* screen : {"Win", "Lose"}) {
        // Continue is tried first; the doubled loot button is pressed only when Continue cannot
        // be.
        if (Tap(entries, screen, "Continue") || Tap(entries, screen, "DoubledLoot")) {
            return;
        }
    }
    if (Tap(entries, "BattleEndReward", "PickUp") || Tap(entries, "TransitionAge", "Continue") ||
        Tap(entries, "TransitionAge", "Close")) {
        return;
    }
    for (const char* screen : {"InAppsReward", "SkillPacksController"}) {
        if (Tap(entries, screen, "Open") || Tap(entries, screen, "Continue") ||
            Tap(entries, screen, "Close")) {
            return;
        }
    }
    if (Tap(entries, "Settings", "Close") || Tap(entries, "-", "Close") || Tap(entries, "-", "Continue")) {
        return;  // the last two: pop-ups outside every screen (the era's units window)
    }
    // These two buttons are looked for by name on whatever screen lists them, so an information
    // window does not need a rule of its own.
    for (const auto& entry : entries) {
        if ((entry.element.name == "InfoClose" || entry.element.name == "HelpNext") &&
            Tap(entries, entry.screen, entry.element.name)) {
            return;
        }
    }
    if (_runner.BattleRunning()) {
        return;
    }
    PlayLobby(entries);
}

// True when a screen of a round is listed, even if none of its elements can be pressed, for
// example while it fades. Shows is stricter and needs an interactable element.
bool Autoplayer::RoundScreens(const Entries& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const auto& e) {
        return e.screen == "Win" || e.screen == "Lose" || e.screen == "BattleEndReward" ||
               e.screen == "Cards" || e.screen == "Revive" || e.screen == "TransitionAge" ||
               e.screen == "Battle";
    });
}

bool Autoplayer::Shows(const Entries& entries, std::string_view screen) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e.screen == screen && e.element.interactable; });
}

// Returns true when the press was taken up or is still waiting for its answer, and false when the
// caller should try something else. This lets callers chain their choices with ||, the preferred
// one first.
bool Autoplayer::Tap(const Entries& entries, std::string_view screen, std::string_view name, bool giveUp) {
    const std::string press = std::string(screen) + "/" + std::string(name);
    if (_ignored.count(press) != 0) {
        return false;
    }
    for (const auto& entry : entries) {
        if (entry.screen != screen || entry.element.name != name || !entry.element.interactable) {
            continue;
        }
        // The same press on the same screen again: the last one changed nothing (yet). A player waits a
        // moment for an answer (a window fading out) before touching again.
        const bool again = press == _pressKey && _listingKey == _pressListing;
        // Answers true without touching, so the caller does not move on to another button while
        // the last press may still take effect.
        if (again && _frames - _pressFrame < kRetapFrames) {
            return true;
        }
        // Only callers that pass giveUp drop a dead button. The first press sets the count to 0
        // and each unanswered repeat adds one; at the limit the press is ignored until the next
        // round's visit and false sends the caller on. With a limit of 3 that means three presses,
        // then giving up on the fourth try.
        if (giveUp && again) {
            if (++_pressRepeats >= kNoAnswerPresses) {
                _ignored.insert(press);
                _pressRepeats = 0;
                return false;
            }
        } else {
            _pressRepeats = 0;
        }
        _pressKey = press;
        _pressListing = _listingKey;
        _pressFrame = _frames;
        // Progress is judged by the set of screens and not by the button, so pressing around on
        // the same few screens does not hide that the play is stuck.
        _progress.Press(ScreensKey(entries), _frames);
        return _touch.Tap(entry.element.window);
    }
    return false;
}

// Returns true when a tutorial step is showing its hole, whether or not something could be tapped,
// and Look then does nothing else. A runner that is fading or has no mask is passed over.
bool Autoplayer::TapTutorialHole(const Entries& entries) {
    auto* ui = _runner.World().TryExtension<engine::ui::UiSystem>();
    for (const CoreTutorial::TutorialManager* runner :
         _runner.World().Scenes().FindObjectsOfType<CoreTutorial::TutorialManager>()) {
        if (!runner->IsShowing() || runner->IsFadingIn() || runner->IsFadingOut() ||
            runner->_mask.Get() == nullptr) {
            continue;
        }
        const CoreTutorial::MaskItem& mask = *runner->_mask;
        if (mask.transform().localScale().x < 0.5f || ui == nullptr) {
            continue;  // the hole is hidden between steps
        }
        const auto* rect = mask.gameObject().GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        // The hole's centre is flipped from a y that grows upwards to the listing's y that grows
        // downwards: on a screen 1000 high, 300 becomes 700.
        const glm::vec2 screen = rect->LocalToScreenPoint(rect->rect().center());
        const glm::vec2 point{screen.x, ui->screenSize().y - screen.y};
        const UiListing::Entry* best = nullptr;
        // Several elements may contain the point, such as a button inside a large panel. The
        // smallest area wins: a 50 by 20 button (1000) is chosen over a 200 by 100 panel (20000).
        for (const auto& entry : entries) {
            const auto& r = entry.element.window;
            if (entry.element.interactable && point.x >= r.x && point.x <= r.xMax() && point.y >= r.y &&
                point.y <= r.yMax() &&
                (best == nullptr ||
                 r.width * r.height < best->element.window.width * best->element.window.height)) {
                best = &entry;
            }
        }
        // The step's control may still be coming; nothing else takes touches meanwhile.
        if (best != nullptr) {
            Tap(entries, best->screen, best->element.name);
        }
        return true;
    }
    return false;
}

// Goes through the lobby in three steps: upgrades, spell book, battle. A step only moves forward,
// and Look sets it back to the first when a round has ended. Steps with nothing left to do fall
// through to the next in the same look.
bool Autoplayer::PlayLobby(const Entries& entries) {
    if (RoundScreens(entries) || !(Shows(entries, "Start") || Shows(entries, "Switcher"))) {
        return false;
    }
    if (_step == LobbyStep::Upgrade) {
        if (Shows(entries, "Upgrade")) {
            // The free upgrade is tried before the paid one. Both may be given up on, so a button
            // that stays lit without effect cannot hold the lobby for ever.
            if (Tap(entries, "Upgrade", "FreeUpgrade", true) ||
                Tap(entries, "Upgrade", "UpgradeButton", true)) {
                ++_levelUps;
                return true;
            }
            // Pages on to the next die until each counted tile has had its turn: with three tiles
            // at most two steps forward are made, as the first die is already open.
            if (++_upgradePages < _tiles && Tap(entries, "Upgrade", "NextCube", true)) {
                return true;
            }
            _step = LobbyStep::SpellBook;
        } else if (Shows(entries, "MainUpgrades")) {
            // The tiles are counted before one is opened, because the count is needed on the
            // upgrade screen, where the paging stops by it.
            _tiles = static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
                return e.screen == "MainUpgrades" && StartsWith(e.element.name, "CubeTile") &&
                       e.element.interactable;
            }));
            // Opens the first tile that still answers. Tiles given up on make Tap return false, so
            // the loop goes on to the next one.
            for (const auto& entry : entries) {
                if (entry.screen == "MainUpgrades" && StartsWith(entry.element.name, "CubeTile") &&
                    Tap(entries, "MainUpgrades", entry.element.name, true)) {
                    _upgradePages = 0;
                    return true;
                }
            }
            _step = LobbyStep::SpellBook;
        } else if (Tap(entries, "Switcher", "TabUpgrade")) {
            return true;
        } else {
            // The tab cannot be pressed, for example when it is not listed, so the step is skipped
            // and the battle is not held up.
            _step = LobbyStep::SpellBook;
        }
    }
    if (_step == LobbyStep::SpellBook) {
        if (Shows(entries, "SpellBook")) {
            // Buying goes on look after look until the button is no longer interactable or stops
            // answering.
            if (Tap(entries, "SpellBook", "Buy", true)) {
                ++_purchases;
                return true;
            }
            _step = LobbyStep::Battle;
        } else if (Tap(entries, "Switcher", "TabSkillBook")) {
            return true;
        } else {
            _step = LobbyStep::Battle;
        }
    }
    // Presses the battle button when it is there; otherwise goes back to the tab that should show
    // it.
    return Tap(entries, "Start", "BattleButton") || Tap(entries, "Switcher", "TabBattle");
}

// Joins what a player gains into one text, so that any difference from the last text counts as
// progress. It reads the ledger, so Attach must have run first.
std::string Autoplayer::ProgressKey() const {
    std::ostringstream key;
    key << _runner.Results().size() << " " << _reported << " " << _runner.BattleRunning() << " tutorial "
        << _runner.App()
               .ProjectContainer()
               .Resolve<Velto::Runeclash::Data::PlayerSave>()
               .GetCurrentStepTutorial();
    for (const CoreTutorial::TutorialManager* runner :
         _runner.World().Scenes().FindObjectsOfType<CoreTutorial::TutorialManager>()) {
        key << " " << runner->NumberStep << (runner->IsShowing() ? "+" : "-");
    }
    // Granted and spent totals are used instead of the amount held: gaining 50 and spending 50
    // leaves the amount as it was, but still changes this key.
    for (int i = 0; i < AutoplayLedger::kCount; ++i) {
        const auto& account = _ledger->Of(static_cast<Velto::Velto_Runeclash::Skills::TypeResource>(i));
        key << " " << account.granted << "/" << account.spent;
    }
    key << " dice" << DiceText();
    return key.str();
}

// The set sorts the names and drops repeats, so the same screens give the same key whatever the
// order of their elements. Start and Switcher give "Start,Switcher,".
std::string Autoplayer::ScreensKey(const Entries& entries) {
    std::set<std::string> screens;
    for (const auto& entry : entries) {
        screens.insert(entry.screen);
    }
    std::string key;
    for (const auto& screen : screens) {
        key += screen + ",";
    }
    return key;
}

// Each die is written with a space before it, as " id:level", so the text can follow a word
// directly. No dice gives " none".
std::string Autoplayer::DiceText() const {
    std::ostringstream text;
    const auto& dice =
        _runner.App().ProjectContainer().Resolve<Velto::Runeclash::Data::DiceManager>().Record().Available;
    for (const auto& die : dice) {
        text << " " << die.Id << ":" << die.UpgradeLevel;
    }
    return dice.empty() ? " none" : text.str();
}

// There must be a result not yet reported. The counter serves first as the index of that result
// and, once raised, as the round number printed: index 0 is round 1.
void Autoplayer::PrintRound() {
    const GameRunner::BattleResult& result = _runner.Results()[static_cast<std::size_t>(_reported)];
    ++_reported;
    _out << "round " << _reported << " level " << result.level + 1 << " " << (result.won ? "Win" : "Lose")
         << " waves " << result.wavesReached << "/" << result.wavesCount << " ";
    _ledger->PrintAmounts(_out);
    _out << " dice" << DiceText() << " live " << LiveText() << "\n" << std::flush;
}

// Counts what is alive at the end of a round. Numbers that keep rising from round to round show
// objects, tasks or handlers that are not let go.
std::string Autoplayer::LiveText() const {
    std::size_t subscriptions = 0;
    const auto& bus = _runner.App().ProjectContainer().Resolve<Velto::GlobalGameEventBus>();
    for (const Velto::GameEvent e : EnumMembers<Velto::GameEvent>::Values) {
        subscriptions += bus.HandlerCount(e);
    }
    const auto* tasks = engine::async::TaskScheduler::TryCurrent();
    engine::World& world = _runner.World();
    // The inactive trees: the pools' waiting units and effects, kept for the next battles (and hidden
    // screens).
    std::size_t idle = 0;
    std::vector<const engine::GameObject*> stack;
    // The scene of objects that outlive scene changes is put in first, and the loaded scenes are
    // added by index.
    std::vector<const engine::Scene*> scenes{&world.Scenes().DontDestroyOnLoadScene()};
    for (int i = 0; i < world.Scenes().sceneCount(); ++i) {
        scenes.push_back(world.Scenes().GetSceneAt(i));
    }
    for (const engine::Scene* scene : scenes) {
        for (const engine::GameObject* root :
             scene != nullptr ? scene->GetRootGameObjects() : std::vector<engine::GameObject*>{}) {
            stack.push_back(root);
        }
    }
    // The walk uses its own stack instead of recursion and carries down whether a parent is
    // inactive, since an object may be active itself yet hidden by its parent.
    std::vector<std::pair<const engine::GameObject*, bool>> walk;  // (object, under an inactive one)
    for (const engine::GameObject* root : stack) {
        walk.emplace_back(root, false);
    }
    while (!walk.empty()) {
        const auto [object, under] = walk.back();
        walk.pop_back();
        const bool inactive = under || !object->activeSelf();
        // An idle object counts as one plus its components. An inactive root with two components
        // and a child with one add 3 and 2, so 5.
        idle += inactive ? 1 + object->components().size() : 0;
        for (int c = 0; c < object->transform().childCount(); ++c) {
            walk.emplace_back(&object->transform().GetChild(c).gameObject(), inactive);
        }
    }
    return std::to_string(engine::LiveObjectCount()) + " objects " + std::to_string(idle) + " idle " +
           std::to_string(world.Scenes().sceneCount() + world.Scenes().heldSceneCount()) + " scenes " +
           std::to_string(tasks != nullptr ? tasks->LiveTaskCount() + tasks->PendingWaitCount() : 0) +
           " tasks " + std::to_string(subscriptions) + " subscriptions";
}

// Writes down why the play stopped and what was on screen, with a mark on each element that is off
// or covered, so the report can be understood without seeing the game.
void Autoplayer::SetStuck(const std::string& why, const Entries& entries) {
    std::set<std::string> screens;
    std::string elements;
    for (const auto& entry : entries) {
        screens.insert(entry.screen);
        elements +=
            " " + entry.screen + "/" + entry.element.name + (entry.element.interactable ? "" : "(off)");
        // A touch at its centre that something else would take.
        auto* events = _runner.World().TryExtension<engine::ui::EventSystem>();
        auto* ui = _runner.World().TryExtension<engine::ui::UiSystem>();
        if (entry.element.interactable && events != nullptr && ui != nullptr &&
            entry.element.object != nullptr) {
            // Casts a ray at the element's centre, with y flipped because the listing measures
            // from the top and the ray from the bottom.
            const auto& r = entry.element.window;
            const engine::GameObject* top =
                events->RaycastTop({r.x + r.width * 0.5f, ui->screenSize().y - (r.y + r.height * 0.5f)});
            bool own = false;
            // The ray may hit a child such as a label, so the parents are followed upwards; the
            // element counts as reachable if it is the hit object or one of its ancestors.
            for (const engine::Transform* t = top != nullptr ? &top->transform() : nullptr;
                 t != nullptr && !own; t = t->parent()) {
                own = &t->gameObject() == entry.element.object;
            }
            if (!own) {
                elements += "(under " + (top != nullptr ? top->name() : std::string("nothing")) + ")";
            }
        }
    }
    std::string shown;
    for (const auto& screen : screens) {
        shown += (shown.empty() ? "" : ",") + screen;
    }
    _stuck = "stuck: " + why + "; screens shown: " + (shown.empty() ? "none" : shown) +
             "; elements:" + (elements.empty() ? " none" : elements);
}

// Adds up the reported rounds only, so a battle that ended without its line being printed is left
// out. It may be called at any time, even before the scene has started.
void Autoplayer::PrintSummary() const {
    int won = 0;
    int highest = 0;
    for (int i = 0; i < _reported; ++i) {
        const auto& result = _runner.Results()[static_cast<std::size_t>(i)];
        won += result.won ? 1 : 0;
        highest = std::max(highest, result.level + 1);
    }
    _out << "autoplay rounds " << _reported << " won " << won << " lost " << _reported - won
         << " highest level " << highest << " cards " << _cardsTaken << " level-ups " << _levelUps
         << " purchases " << _purchases;
    // The saved level and the dice are printed only once the game scene has started.
    if (_runner.GameSceneStarted()) {
        _out << " saved level "
             << _runner.App()
                        .ProjectContainer()
                        .Resolve<Velto::Runeclash::Data::PlayerSave>()
                        .GetCurrentLevel() +
                    1
             << " dice" << DiceText();
    }
    _out << " errors reported " << engine::UnobservedErrorCount() << "\n";
    // The ledger does not exist until Attach has run, so a run that ended before then has no
    // currency lines.
    if (_ledger) {
        _ledger->PrintLines(_out);
    }
    if (Stuck()) {
        _out << "error: " << _stuck << "\n";
    }
    _out << std::flush;
}
