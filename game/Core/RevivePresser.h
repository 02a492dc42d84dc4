#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class World;
}
class MainTower;

// Answers the revive screen as a player would, for headless runs: once the player's tower has fallen and the
// screen that reports UIPanels::Revive lists its button "ReviveButton" (take) or "CloseButton" (decline) as
// interactable, it presses that button through the UI's event system (pointer down and up at the centre of
// the listed rectangle), never through the panel's own methods. It waits kAnswerFrames from when it first
// sees the buttons, about when a player has seen the ring; Wait presses nothing, so the ring runs out.
class RevivePresser {
public:
    enum class Mode {
        Take,
        Decline,
        Wait,
    };

    // "take", "decline", "wait"; none for anything else.
    static std::optional<Mode> ParseMode(std::string_view text);

    static constexpr int kAnswerFrames = 90;
    // The screen is looked at every this many frames while the tower is down (a look lays the screens out).
    static constexpr int kLookFrames = 15;
    static constexpr int kPointerId = 78;

    // The tower is the player's; the presser only reads it.
    RevivePresser(engine::World& world, MainTower& playerTower, Mode mode);

    // Each frame; looks at the UI only while the player's tower is down.
    void Update();

    // Presses made so far.
    int Presses() const { return _presses; }

private:
    engine::World& _world;
    engine::Ref<MainTower> _tower;
    Mode _mode;
    int _seenFrame = -1;  // the frame the buttons were first seen pressable in this fall; -1 while not
    int _presses = 0;
};
