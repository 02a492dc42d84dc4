#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDeviceKind.h"
#include "game/Core/InputSystem/EditorActions.h"
#include "game/Core/InputSystem/PlayerActions.h"

class IEditorActions;
class IPlayerActions;

// The game's input actions: the action set "PlayerInput", built from the description this class carries,
// with the map "Player" (touch position and delta, touch, move, back) and the developer map "Editor", the
// control schemes "Touch" and "Keyboard", and typed access to each map and action. Registered by type in both
// containers; the game scene's instance is the one its consumers get. Disposing it destroys the action set;
// nothing may be used afterwards.
class PlayerInput {
public:
    // Throws std::invalid_argument when the description names an action that is missing.
    PlayerInput();
    ~PlayerInput();
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // The description the action set is built from.
    static std::string_view Description();

    void Dispose();
    bool disposed() const { return _asset == nullptr; }
    engine::input::InputActionAsset& asset() const;

    // Every action of both maps.
    void Enable();
    void Disable();
    bool Contains(const engine::input::InputAction& action) const;
    std::vector<engine::input::InputAction*> actions() const;
    std::vector<engine::input::InputBinding> bindings() const;
    engine::input::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const engine::input::InputBinding& mask, engine::input::InputAction*& action) const;
    const std::optional<engine::input::InputBinding>& bindingMask() const;
    void SetBindingMask(std::optional<engine::input::InputBinding> mask);
    const std::optional<std::vector<engine::input::InputDeviceKind>>& devices() const;
    void SetDevices(std::optional<std::vector<engine::input::InputDeviceKind>> devices);
    const std::vector<engine::input::InputControlScheme>& controlSchemes() const;
    // Looked up by name the first time, then by the kept index.
    const engine::input::InputControlScheme& TouchScheme();
    const engine::input::InputControlScheme& KeyboardScheme();

    PlayerActions Player() { return PlayerActions(*this); }
    EditorActions Editor() { return EditorActions(*this); }

private:
    friend class PlayerActions;
    friend class EditorActions;

    struct Attached {
        engine::input::InputAction* action = nullptr;
        engine::EventHandlerId started = 0;
        engine::EventHandlerId performed = 0;
        engine::EventHandlerId canceled = 0;
    };
    struct Receiver {
        const void* receiver = nullptr;
        std::vector<Attached> handlers;
    };
    using Handler = std::function<void(const engine::input::InputCallbackContext&)>;

    void ThrowIfDisposed() const;
    static engine::input::InputAction& Check(engine::input::InputAction* action);
    // Attaches one handler per action, in the order given; ignores nullptr and receivers already registered.
    static void Add(std::vector<Receiver>& list, const void* receiver,
                    const std::vector<std::pair<engine::input::InputAction*, Handler>>& handlers);
    static void Remove(std::vector<Receiver>& list, const void* receiver);
    static void Detach(Receiver& receiver);
    void AddPlayerCallbacks(IPlayerActions* receiver);
    void AddEditorCallbacks(IEditorActions* receiver);
    int SchemeIndex(int& kept, std::string_view name) const;

    std::unique_ptr<engine::input::InputActionAsset> _asset;
    engine::input::InputActionMap* _player = nullptr;
    engine::input::InputAction* _playerTouchPosition = nullptr;
    engine::input::InputAction* _playerTouchDelta = nullptr;
    engine::input::InputAction* _playerTouch = nullptr;
    engine::input::InputAction* _playerMove = nullptr;
    engine::input::InputAction* _playerBack = nullptr;
    engine::input::InputActionMap* _editor = nullptr;
    engine::input::InputAction* _editorSpeedUp = nullptr;
    engine::input::InputAction* _editorSlowDown = nullptr;
    engine::input::InputAction* _editorPauseEditor = nullptr;
    engine::input::InputAction* _editorGiveExp = nullptr;
    std::vector<Receiver> _playerActionsCallbackInterfaces;
    std::vector<Receiver> _editorActionsCallbackInterfaces;
    int _touchSchemeIndex = -1;
    int _keyboardSchemeIndex = -1;
};
