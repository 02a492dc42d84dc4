/*
 * Builds a set of input actions from embedded JSON text and connects receiver objects to them. The
 * constructor turns the shared parsed text into an asset of its own and keeps raw pointers to its
 * two maps and nine actions; the forwarding methods reach the asset through asset(), which throws
 * once Dispose has run. Receivers come in through Add, which wires their handlers and records the
 * ids, and leave through Remove, which looks up the record and hands it to Detach. Dispose drops
 * the pointers and the asset together, and nothing fills them again.
 */
#include "game/Core/InputSystem/PlayerInput.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Core/InputSystem/IEditorActions.h"
#include "game/Core/InputSystem/IPlayerActions.h"

using engine::input::InputAction;
using engine::input::InputActionMap;
using engine::input::InputCallbackContext;

namespace {

// The action set. Changing a binding here changes the controls; the ids stay with their actions.
constexpr std::string_view kDescription = R"json(
{
    "name": "PlayerInput",
    "maps": [
        {
            "name": "Player",
            "id": "60c34a9d-2e1c-5614-9272-acd36783b9a7",
            "actions": [
                {"name": "TouchPosition", "type": "PassThrough", "id": "9e54c770-494a-500c-a6b4-16ed97041ff8", "expectedControlType": "Vector2"},
                {"name": "TouchDelta", "type": "PassThrough", "id": "77a6fabb-8a65-5a8c-b297-5f30c89bd2dd", "expectedControlType": "Vector2"},
                {"name": "Touch", "type": "Button", "id": "f4d419d8-f28e-5dba-bcce-ad4014ca0a39", "expectedControlType": "Button", "interactions": "Press(behavior=2)"},
                {"name": "Move", "type": "Value", "id": "6b88b949-2245-5fc2-a6d7-cf5ce55a0045", "expectedControlType": "Button", "initialStateCheck": true},
                {"name": "Back", "type": "Button", "id": "86f7b19e-4a82-5864-926d-8217b357b8f5", "expectedControlType": "Button", "interactions": "Press"}
            ],
            "bindings": [
                {"id": "6a0278ed-c23c-5334-bde3-9fad92b31000", "path": "<Touchscreen>/primaryTouch/position", "groups": "Touch", "action": "TouchPosition"},
                {"id": "091a8cbc-8597-52a5-99d4-d0f7d618cd6f", "path": "<Mouse>/position", "groups": "Keyboard", "action": "TouchPosition"},
                {"id": "eeb7d1b5-3ab5-5faa-b9c5-b33d53d15ca5", "path": "<Touchscreen>/primaryTouch/press", "groups": "Touch", "action": "Touch"},
                {"id": "e28baa52-6896-505d-afb2-8bdceaa2bc11", "path": "<Mouse>/press", "groups": "Keyboard", "action": "Touch"},
                {"name": "2D Vector", "id": "867b8093-23f5-52bc-bc35-60c2c25ba1f8", "path": "2DVector", "action": "Move", "isComposite": true},
                {"name": "up", "id": "ad58d44b-3b97-50cc-a515-77e32aaafc1d", "path": "<Keyboard>/#(W)", "groups": "Keyboard", "action": "Move", "isPartOfComposite": true},
                {"name": "down", "id": "e6d620c0-cf45-558d-98aa-0f940e1c13ac", "path": "<Keyboard>/#(S)", "groups": "Keyboard", "action": "Move", "isPartOfComposite": true},
                {"name": "left", "id": "5415d37d-9160-5c2e-a37a-622edca17dce", "path": "<Keyboard>/#(A)", "groups": "Keyboard", "action": "Move", "isPartOfComposite": true},
                {"name": "right", "id": "bab7cbdc-47df-54a2-aed6-fb854365708a", "path": "<Keyboard>/#(D)", "groups": "Keyboard", "action": "Move", "isPartOfComposite": true},
                {"id": "6bda6d2c-74c7-56f8-8155-b0f9ce470c7b", "path": "<Touchscreen>/primaryTouch/delta", "groups": "Touch", "action": "TouchDelta"},
                {"id": "2e1a6ede-e98a-556c-a923-deeb4b4f2620", "path": "<Mouse>/delta", "groups": "Keyboard", "action": "TouchDelta"},
                {"id": "ab3363cd-4593-56b4-b636-5c42bd49fc3b", "path": "<Keyboard>/escape", "groups": "Touch;Keyboard", "action": "Back"}
            ]
        },
        {
            "name": "Editor",
            "id": "053d0459-113f-5a93-bf33-16c9fbb23b7f",
            "actions": [
                {"name": "SpeedUp", "type": "Button", "id": "c91f5beb-0a15-50c7-a20d-e2fb668fc952", "expectedControlType": "Button", "interactions": "Hold"},
                {"name": "SlowDown", "type": "Button", "id": "d4dadfea-8d39-528e-800a-cf6e2ac0305b", "expectedControlType": "Button", "interactions": "Hold"},
                {"name": "PauseEditor", "type": "Value", "id": "0c39b2fd-fa5a-5011-a9b3-ecf873faf0d6", "expectedControlType": "Button", "interactions": "Tap", "initialStateCheck": true},
                {"name": "GiveExp", "type": "Button", "id": "c02f5e79-7cde-5218-86c2-8f98952785e1", "expectedControlType": "Button"}
            ],
            "bindings": [
                {"id": "e2828155-62f2-5b4c-b495-1aaf9d90c3e0", "path": "<Keyboard>/#(T)", "groups": "Keyboard", "action": "SpeedUp"},
                {"id": "ca4e2180-5610-53e2-bb23-57a42b68d436", "path": "<Keyboard>/#(Е)", "groups": "Keyboard", "action": "SpeedUp"},
                {"id": "031202eb-ed96-5c86-bd77-4dc30bf5de9e", "path": "<Keyboard>/#(R)", "action": "SlowDown"},
                {"id": "46b6e000-420d-5c87-b512-f4e23514e0eb", "path": "<Keyboard>/#(К)", "action": "SlowDown"},
                {"id": "df59d9c4-889b-5565-9fd3-111d81d03099", "path": "<Keyboard>/space", "action": "PauseEditor"},
                {"id": "d8eeea66-74fb-515e-864f-45e5845f9aa3", "path": "<Keyboard>/y", "interactions": "Tap", "action": "GiveExp"},
                {"id": "db82a331-303d-5406-917c-d10af378a897", "path": "<Keyboard>/#(Н)", "action": "GiveExp"}
            ]
        }
    ],
    "controlSchemes": [
        {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"}]},
        {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>"}]}
    ]
})json";

// Read once a process: a scene of the game makes its own player input, and reading the text costs more than
// building the actions from it.
const nlohmann::json& ParsedDescription() {
    // A function-local static is initialised on the first call, and the language makes that safe
    // when several threads arrive at once. Should parse throw, the static stays uninitialised and
    // the next call parses again.
    static const nlohmann::json parsed = nlohmann::json::parse(kDescription);
    return parsed;
}

}  // namespace

// The parsed text is shared and const, while the asset built from it belongs to this instance, so
// enabling or masking one PlayerInput leaves the text for the next one unchanged. The maps must be
// found before their actions, which are looked up through them. The true argument makes a missing
// name throw, so a constructed object starts with no null pointer; when it does throw, the
// unique_ptr already frees the asset.
PlayerInput::PlayerInput() : _asset(engine::input::InputActionAsset::FromJson(ParsedDescription())) {
    _player = _asset->FindActionMap("Player", true);
    _playerTouchPosition = _player->FindAction("TouchPosition", true);
    _playerTouchDelta = _player->FindAction("TouchDelta", true);
    _playerTouch = _player->FindAction("Touch", true);
    _playerMove = _player->FindAction("Move", true);
    _playerBack = _player->FindAction("Back", true);
    _editor = _asset->FindActionMap("Editor", true);
    _editorSpeedUp = _editor->FindAction("SpeedUp", true);
    _editorSlowDown = _editor->FindAction("SlowDown", true);
    _editorPauseEditor = _editor->FindAction("PauseEditor", true);
    _editorGiveExp = _editor->FindAction("GiveExp", true);
}

// Members are destroyed in reverse order of declaration, so the receiver records go before the
// asset. The records hold just pointers and ids, and their destruction touches no action.
PlayerInput::~PlayerInput() = default;

// The view refers to a string literal, so it needs no instance and stays valid after any
// PlayerInput is disposed.
std::string_view PlayerInput::Description() {
    return kDescription;
}

// The receiver records are dropped without Detach, because the events their ids belong to go away
// with the asset. The map and action pointers point into that asset and are nulled with it, which
// is what lets Check and ThrowIfDisposed recognise a disposed object. A second call finds
// everything empty and changes nothing.
void PlayerInput::Dispose() {
    _playerActionsCallbackInterfaces.clear();
    _editorActionsCallbackInterfaces.clear();
    _player = _editor = nullptr;
    _playerTouchPosition = _playerTouchDelta = _playerTouch = _playerMove = _playerBack = nullptr;
    _editorSpeedUp = _editorSlowDown = _editorPauseEditor = _editorGiveExp = nullptr;
    _asset.reset();
}

// The gate for the forwarding methods below: they call this instead of using _asset, so after
// Dispose they throw std::logic_error rather than dereference null. The reference is good until
// Dispose, and it is not const even though the method is, so a const PlayerInput still lets
// callers change the action set.
engine::input::InputActionAsset& PlayerInput::asset() const {
    ThrowIfDisposed();
    return *_asset;
}

// Works on the whole asset, so the Editor map is switched on along with Player. To switch one map,
// go through the view returned by Player() or Editor().
void PlayerInput::Enable() {
    asset().Enable();
}

void PlayerInput::Disable() {
    asset().Disable();
}

bool PlayerInput::Contains(const InputAction& action) const {
    return asset().Contains(action);
}

std::vector<InputAction*> PlayerInput::actions() const {
    return asset().actions();
}

std::vector<engine::input::InputBinding> PlayerInput::bindings() const {
    return asset().bindings();
}

InputAction* PlayerInput::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    return asset().FindAction(nameOrId, throwIfNotFound);
}

int PlayerInput::FindBinding(const engine::input::InputBinding& mask, InputAction*& action) const {
    return asset().FindBinding(mask, action);
}

const std::optional<engine::input::InputBinding>& PlayerInput::bindingMask() const {
    return asset().bindingMask();
}

void PlayerInput::SetBindingMask(std::optional<engine::input::InputBinding> mask) {
    asset().SetBindingMask(std::move(mask));
}

const std::optional<std::vector<engine::input::InputDeviceKind>>& PlayerInput::devices() const {
    return asset().devices();
}

void PlayerInput::SetDevices(std::optional<std::vector<engine::input::InputDeviceKind>> devices) {
    asset().SetDevices(std::move(devices));
}

const std::vector<engine::input::InputControlScheme>& PlayerInput::controlSchemes() const {
    return asset().controlSchemes();
}

// Not const, because the first call stores the index in _touchSchemeIndex. A negative index
// becomes a huge std::size_t in the cast, so at() throws std::out_of_range instead of reading
// outside the vector. The reference belongs to the asset and ends with it.
const engine::input::InputControlScheme& PlayerInput::TouchScheme() {
    return controlSchemes().at(static_cast<std::size_t>(SchemeIndex(_touchSchemeIndex, "Touch")));
}

const engine::input::InputControlScheme& PlayerInput::KeyboardScheme() {
    return controlSchemes().at(static_cast<std::size_t>(SchemeIndex(_keyboardSchemeIndex, "Keyboard")));
}

// Looks the name up while kept is -1 and afterwards answers from kept: if the first lookup gives
// 1, then 1 is stored and later calls skip the search. A result of -1 is not remembered as a
// failure, so the next call searches again. The stored index relies on the order of the schemes
// staying as it was at that lookup.
int PlayerInput::SchemeIndex(int& kept, std::string_view name) const {
    if (kept == -1) {
        kept = asset().FindControlSchemeIndex(name);
    }
    return kept;
}

void PlayerInput::ThrowIfDisposed() const {
    if (_asset == nullptr) {
        throw std::logic_error("PlayerInput has been disposed");
    }
}

// The constructor leaves no action pointer null, so a null one here means that Dispose has run;
// hence the same message as in ThrowIfDisposed.
InputAction& PlayerInput::Check(InputAction* action) {
    if (action == nullptr) {
        throw std::logic_error("PlayerInput has been disposed");
    }
    return *action;
}

// A receiver is identified by its address alone, so it has to be removed with the same pointer
// value it was added with. The duplicate test keeps a receiver from being called twice for one
// phase.
void PlayerInput::Add(std::vector<Receiver>& list, const void* receiver,
                      const std::vector<std::pair<InputAction*, Handler>>& handlers) {
    if (receiver == nullptr ||
        std::any_of(list.begin(), list.end(), [&](const Receiver& r) { return r.receiver == receiver; })) {
        return;
    }
    Receiver entry;
    entry.receiver = receiver;
    for (const auto& [action, handler] : handlers) {
        // Add returns a separate id for each of the three events, and Detach needs all of them.
        // The braces evaluate left to right and fill Attached by position, so the order here must
        // follow its fields: action, started, performed, canceled.
        entry.handlers.push_back(Attached{action, action->started.Add(handler),
                                          action->performed.Add(handler), action->canceled.Add(handler)});
    }
    list.push_back(std::move(entry));
}

void PlayerInput::Remove(std::vector<Receiver>& list, const void* receiver) {
    // Null is never stored by Add, so removing null finds nothing and returns, as does removing an
    // unknown receiver.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const Receiver& r) { return r.receiver == receiver; });
    if (it == list.end()) {
        return;
    }
    // Must come before the erase, since the ids needed to detach are kept in the entry being
    // erased.
    Detach(*it);
    list.erase(it);
}

// Each id is handed back to the event that issued it; an id from started means nothing to
// performed or canceled. Clearing the list afterwards makes a repeated call harmless, as no id is
// removed twice.
void PlayerInput::Detach(Receiver& receiver) {
    for (const Attached& attached : receiver.handlers) {
        attached.action->started.Remove(attached.started);
        attached.action->performed.Remove(attached.performed);
        attached.action->canceled.Remove(attached.canceled);
    }
    receiver.handlers.clear();
}

// The lambdas keep the bare receiver pointer, so the receiver must be removed before it is
// destroyed, unless this PlayerInput is disposed first.
void PlayerInput::AddPlayerCallbacks(IPlayerActions* receiver) {
    // Checked before the null test, so a disposed object throws even for a null receiver. Without
    // it, Add would dereference the action pointers that Dispose has nulled.
    ThrowIfDisposed();
    if (receiver == nullptr) {
        return;
    }
    // Add attaches each lambda to three phases, so one receiver gets 5 x 3 = 15 handlers and, for
    // instance, OnTouch runs for started, performed and canceled alike. A new action in the Player
    // map needs its pair here, or receivers hear nothing of it.
    Add(_playerActionsCallbackInterfaces, receiver,
        {
            {_playerTouchPosition,
             [receiver](const InputCallbackContext& c) { receiver->OnTouchPosition(c); }},
            {_playerTouchDelta, [receiver](const InputCallbackContext& c) { receiver->OnTouchDelta(c); }},
            {_playerTouch, [receiver](const InputCallbackContext& c) { receiver->OnTouch(c); }},
            {_playerMove, [receiver](const InputCallbackContext& c) { receiver->OnMove(c); }},
            {_playerBack, [receiver](const InputCallbackContext& c) { receiver->OnBack(c); }},
        });
}

// Same rules as AddPlayerCallbacks, but with a list of its own, so an object may be registered for
// both maps and removed from one without losing the other. Four actions give 4 x 3 = 12 handlers.
void PlayerInput::AddEditorCallbacks(IEditorActions* receiver) {
    ThrowIfDisposed();
    if (receiver == nullptr) {
        return;
    }
    Add(_editorActionsCallbackInterfaces, receiver,
        {
            {_editorSpeedUp, [receiver](const InputCallbackContext& c) { receiver->OnSpeedUp(c); }},
            {_editorSlowDown, [receiver](const InputCallbackContext& c) { receiver->OnSlowDown(c); }},
            {_editorPauseEditor, [receiver](const InputCallbackContext& c) { receiver->OnPauseEditor(c); }},
            {_editorGiveExp, [receiver](const InputCallbackContext& c) { receiver->OnGiveExp(c); }},
        });
}
