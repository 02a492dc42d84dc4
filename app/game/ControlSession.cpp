/*
 * Lets a script drive the game and follow it through lines of text. Frame takes in commands,
 * advances the queued clicks by at most one input step, then prints what changed. The bus handler
 * prints events at once, but it and the card panel's handler leave the longer reports to Frame by
 * setting _skillsDue and _offerDue. A click spans several frames, so _clicks, _pressed, _dragStep
 * and _nextFrame together hold where its playback stands.
 */
#include "app/game/ControlSession.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <vector>

#include <SDL.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Core/Extension/EnumMembers.h"
#include "game/Core/InputSystem/UiPointerFeed.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/UiListing.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace runeclash {

namespace {

using Velto::GameEvent;
using Velto::GlobalGameEventBus;

// The pointer form of any_cast gives null on another type instead of throwing, and it matches the
// exact type only. A payload of some other type adds nothing to the line; the rest bring their own
// leading space.
std::string Payload(const std::any& payload) {
    if (const bool* flag = std::any_cast<bool>(&payload)) {
        return *flag ? " true" : " false";
    }
    if (const std::int32_t* number = std::any_cast<std::int32_t>(&payload)) {
        return " " + std::to_string(*number);
    }
    if (const float* value = std::any_cast<float>(&payload)) {
        std::ostringstream text;
        text << " " << *value;
        return text.str();
    }
    return {};
}

}  // namespace

ControlSession::ControlSession(engine::World& world, std::ostream& out, Options options, int inputFd)
    : _world(world), _out(out), _options(options), _channel(inputFd) {}

// Both kinds of handler hold this, so they are removed here. If the panel is already gone there is
// nothing to remove from.
ControlSession::~ControlSession() {
    AttachBus(nullptr);
    if (Velto::Runeclash::UI::CardsPanel* cards = _cards.Get()) {
        cards->CardsShowed.Remove(_cardsShowedHandler);
    }
}

// The old bus is left before the new one is joined, so calling this again does not make events
// print twice. Without printEvents no bus is kept, and a later call has nothing to unsubscribe.
void ControlSession::AttachBus(GlobalGameEventBus* bus) {
    if (_bus != nullptr) {
        for (const GameEvent e : EnumMembers<GameEvent>::Values) {
            // This handler has an empty function and shares just this and 0 with the one
            // subscribed below, so that pair must stay the same in both places.
            _bus->UnsubscribeFrom(e, GlobalGameEventBus::Handler::Make(this, 0, {}));
        }
    }
    _bus = _options.printEvents ? bus : nullptr;
    if (_bus == nullptr) {
        return;
    }
    for (const GameEvent e : EnumMembers<GameEvent>::Values) {
        _bus->SubscribeTo(
            e, GlobalGameEventBus::Handler::Make(this, 0, [this](GameEvent heard, const std::any& p) {
                _out << "event " << Velto::GameEventName(heard) << Payload(p) << "\n" << std::flush;
                // Or-ed in, so that an unrelated event later in the frame does not cancel a report
                // already due.
                _skillsDue = _skillsDue || heard == GameEvent::RoundStarted ||
                             heard == GameEvent::RoundUpgradeReceived;
            }));
    }
}

bool ControlSession::Frame(const ResultOwnerSystem::ResultOwnersContainer* board,
                           const Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills) {
    if (_options.control) {
        for (const std::string& line : _channel.Poll()) {
            // Blank lines are skipped silently; Parse would answer them with an "empty command"
            // error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;
            }
            std::string error;
            if (const auto command = ControlCommand::Parse(line, error)) {
                Run(*command);
            } else {
                _out << "control-error " << error << "\n" << std::flush;
            }
        }
        // Played after the poll, so a click read in this frame can be pressed in the same frame
        // when none is queued ahead and the wait is over.
        PlayClicks();
    }
    if (_options.printEvents) {
        WatchCards();
        PrintTimeScale();
    }
    // Without a board both due flags stay set, so their reports wait for a frame that has one.
    if (_options.printEvents && board != nullptr) {
        WatchDice(*board);
        if (_skillsDue) {
            PrintSkills(*board, skills);
            _skillsDue = false;
        }
        if (_offerDue) {
            if (const Velto::Runeclash::UI::CardsPanel* cards = _cards.Get()) {
                PrintOffer(*cards);
            }
            _offerDue = false;
        }
    }
    if (_options.uiList) {
        // A "list" command has already stored its listing in _lastListing, so the same text is not
        // printed a second time here.
        PrintListing(false);
    }
    return !_quit;
}

void ControlSession::PrintTimeScale() {
    const float scale = engine::Time::timeScale();
    const bool first = !_timeScaleSeen;
    _timeScaleSeen = true;
    if (first || scale == _lastTimeScale) {
        _lastTimeScale = scale;
        return;  // the scale the session starts at is no change
    }
    _lastTimeScale = scale;
    // Its own stream: the screenshot's lines leave the output in fixed notation.
    std::ostringstream line;
    line << "timescale " << scale << "\n";
    _out << line.str() << std::flush;
}

void ControlSession::Run(const ControlCommand& command) {
    switch (command.kind) {
        case ControlCommand::Kind::Click:
            // Commands only queue the click; PlayClicks turns it into input over the following
            // frames.
            _clicks.push_back({command.x, command.y});
            break;
        case ControlCommand::Kind::Drag:
            _clicks.push_back({command.x, command.y, true, command.x2, command.y2});
            break;
        case ControlCommand::Kind::List:
            PrintListing(true);
            break;
        case ControlCommand::Kind::Time:
            // defaultfloat restores the notation but the precision of 3 stays on the stream. The
            // other float output here is formatted in local string streams, which keeps it clear
            // of that setting.
            _out << "time " << std::fixed << std::setprecision(3) << engine::Time::time() << " frame "
                 << engine::Time::frameCount() << "\n"
                 << std::defaultfloat << std::flush;
            break;
        case ControlCommand::Kind::Screenshot:
            _world.Extension<engine::render::RenderSystem>().RequestScreenshot(command.path);
            break;
        case ControlCommand::Kind::Quit:
            _quit = true;
            break;
    }
}

// Makes at most one press, move or release a call. A click pressed in frame 10 is released in
// frame 12, and the next press comes in frame 14 at the earliest. A drag pressed in frame 10 moves
// in frames 12 to 23 and is released in frame 24.
void ControlSession::PlayClicks() {
    const int frame = engine::Time::frameCount();
    if (_clicks.empty() || frame < _nextFrame) {
        return;
    }
    const Click click = _clicks.front();
    if (click.drag && _pressed && _dragStep < kDragFrames) {
        ++_dragStep;
        // t runs from 1/12 to exactly 1, so the last move lands on the end point: a drag from x
        // 100 to x 220 moves to 110, 120 and so on up to 220.
        const float t = static_cast<float>(_dragStep) / static_cast<float>(kDragFrames);
        Move(click.x + static_cast<int>(std::lround((click.x2 - click.x) * t)),
             click.y + static_cast<int>(std::lround((click.y2 - click.y) * t)));
        _nextFrame = frame + 1;
        return;
    }
    _dragStep = 0;
    // Reached for a press and for a release. Only the release of a drag uses the end point; a
    // plain click goes down and up at the same pixel.
    Press(click.drag && _pressed ? click.x2 : click.x, click.drag && _pressed ? click.y2 : click.y,
          !_pressed);
    // _pressed still holds the state before this call, so true means a release was just sent. The
    // entry stays at the front until then, because the moves and the release read it.
    if (_pressed) {
        _clicks.pop_front();
    }
    _pressed = !_pressed;
    _nextFrame = frame + kClickFrames;
}

void ControlSession::Move(int x, int y) {
    if (_window != nullptr) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(_window);
        event.motion.which = 0;
        // The held left button is part of the motion event, so that it reads as a drag and not as
        // a hover.
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.timestamp = SDL_GetTicks();
        // Only a negative result is a failure; zero means an event filter dropped the event, which
        // is not reported.
        if (SDL_PushEvent(&event) < 0) {
            _out << "control-error the drag could not be queued: " << SDL_GetError() << "\n" << std::flush;
        }
        return;
    }
    auto& ui = _world.Extension<engine::ui::UiSystem>();
    auto& events = _world.Extension<engine::ui::EventSystem>();
    // The same conversion as in Press, so that the moves line up with the press and the release.
    events.PointerMove({static_cast<float>(x) + 0.5f, ui.screenSize().y - static_cast<float>(y) - 0.5f},
                       UiPointerFeed::kMousePointerId);
}

void ControlSession::Press(int x, int y, bool down) {
    if (_window != nullptr) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(_window);
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        event.button.timestamp = SDL_GetTicks();
        if (SDL_PushEvent(&event) < 0) {
            _out << "control-error the click could not be queued: " << SDL_GetError() << "\n" << std::flush;
        }
        return;
    }
    // Headless the window is the screen: window pixels from the top left, screen pixels from the bottom.
    auto& ui = _world.Extension<engine::ui::UiSystem>();
    auto& events = _world.Extension<engine::ui::EventSystem>();
    // The half aims at the pixel's centre. On a screen 720 high, y 0 becomes 719.5 and y 719
    // becomes 0.5.
    const glm::vec2 point{static_cast<float>(x) + 0.5f, ui.screenSize().y - static_cast<float>(y) - 0.5f};
    if (down) {
        events.PointerDown(point, UiPointerFeed::kMousePointerId);
    } else {
        events.PointerUp(point, UiPointerFeed::kMousePointerId);
    }
}

void ControlSession::PrintListing(bool always) {
    auto* ui = _world.TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    // Stays zero when there is no window, and Collect is given that instead of a size.
    glm::vec2 windowSize{0.0f};
    if (_window != nullptr) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        windowSize = {static_cast<float>(w), static_cast<float>(h)};
    }
    std::string listing =
        Velto::Runeclash::UI::UiListing::Format(Velto::Runeclash::UI::UiListing::Collect(*ui, windowSize));
    if (!always && listing == _lastListing) {
        return;
    }
    _out << listing << std::flush;
    _lastListing = std::move(listing);
}

void ControlSession::WatchDice(const ResultOwnerSystem::ResultOwnersContainer& board) {
    for (const ResultOwnerSystem::ResultOwner* owner : board.GetResultOwners()) {
        // A die on its way out counts as not landed, so the same owner is announced again if it
        // later lands anew.
        const bool landed = owner->Opened() && !owner->IsLeaving();
        // The map adds false for an owner not seen before, so one that has already landed at first
        // sight is announced too.
        bool& known = _landed[owner];
        if (landed && !known) {
            const int id = owner->Config() != nullptr ? owner->Config()->DiceId() : 0;
            _out << "landed " << id << "\n" << std::flush;
        }
        known = landed;
    }
}

// Searches only while no live panel is held. When the held one is gone, a later frame looks again
// and subscribes to the panel it finds.
void ControlSession::WatchCards() {
    if (_cards.Get() != nullptr) {
        return;
    }
    const auto panels = _world.Scenes().FindObjectsOfType<Velto::Runeclash::UI::CardsPanel>(true);
    if (panels.empty()) {
        return;
    }
    _cards = panels.front();
    _cardsShowedHandler = panels.front()->CardsShowed.Add([this] { _offerDue = true; });
    // An offer shown with the scene, before the panel was found.
    _offerDue = panels.front()->OfferOpen();
}

void ControlSession::PrintOffer(const Velto::Runeclash::UI::CardsPanel& panel) {
    std::ostringstream text;
    for (const engine::Ref<Velto::Runeclash::UI::Card>& ref : panel.OfferCards()) {
        const Velto::Runeclash::UI::Card* card = ref.Get();
        if (card == nullptr || card->CurrentUpgrade() == nullptr) {
            continue;
        }
        const Velto::DiceUpgradeConfigBase& upgrade = *card->CurrentUpgrade();
        text << "offer " << card->gameObject().name();
        // Both the type and a picked skill are needed for a "skill" line; otherwise the card is
        // described by its upgrade type and die id.
        if (const auto* skill = dynamic_cast<const Velto::SkillUpgradeCardConfig*>(&upgrade);
            skill != nullptr && skill->PickedSkill != nullptr) {
            text << " skill " << static_cast<int>(skill->PickedSkill->SkillConfig().GetSkillType());
        } else {
            text << (upgrade.UpgradeType == Velto::UpgradeType::Sides ? " side " : " die ") << upgrade.DiceId;
        }
        text << "\n";
    }
    _out << text.str() << std::flush;
}

void ControlSession::PrintSkills(const ResultOwnerSystem::ResultOwnersContainer& board,
                                 const Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills) {
    std::ostringstream text;
    text << "skills";
    // No manager and an empty selection read the same to the script: "skills none".
    if (skills == nullptr || skills->GetAll().empty()) {
        text << " none";
    } else {
        for (const auto& skill : skills->GetAll()) {
            text << " " << static_cast<int>(skill->SkillConfig().GetSkillType());
        }
    }
    text << "\n";
    for (const ResultOwnerSystem::ResultOwner* owner : board.GetResultOwners()) {
        const bool effect =
            owner->IndicatorViewer() != nullptr && owner->IndicatorViewer()->IsEnabledEffect();
        // A holder without a config is printed as die 0, and one without an indicator viewer as
        // effect 0, so the line keeps its shape.
        text << "die " << (owner->Config() != nullptr ? owner->Config()->DiceId() : 0) << " cooldown "
             << owner->Cooldown() << " ratios " << owner->RatioDamage() << " " << owner->RatioSpeed() << " "
             << owner->RatioSpeedAttack() << " " << owner->RatioHealth() << " effect " << (effect ? 1 : 0)
             << "\n";
    }
    _out << text.str() << std::flush;
}

}  // namespace runeclash
