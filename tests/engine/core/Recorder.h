/*
 * Test component that turns the engine's lifetime calls into lines of a log that several
 * components can share, so one list shows the order of calls across objects. Every override goes
 * through Note, which logs before it runs the hook; whatever the hook sets off therefore appears
 * after the call that caused it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace core_test {

// Appends "<label>:<Callback>" for every lifetime call; optional hooks let a test act inside a call.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void Note(const char* call, const std::function<void()>& hook) {
        _log.push_back(_label + ":" + call);
        if (hook) {
            auto run = hook;  // a hook may clear itself
            run();
        }
    }

    // Not owned: the log must outlive the component, as OnDestroy still writes to it.
    std::vector<std::string>& _log;
    std::string _label;
};

}  // namespace core_test
