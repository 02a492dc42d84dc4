#pragma once

#include <functional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// A banner that reveals a string character by character on the text of its own object: a line panel grows
// across, an icon fades in, the characters appear one after the other along the alpha curve, the text holds
// for a second and fades, then the icon and the line go. The reveal and the text's fade follow game time; the
// line and icon tweens and the hold follow real time when _unscaledTime is set. Every wait ends when the
// component is destroyed, and nothing of the run touches the object after that.
//
// A new PlayAnimation does not stop a run in progress: both runs then share the text and its reveal clock.
class ShowTextAnimation final : public engine::Component {
public:
    static constexpr float kLineTime = 0.4f;  // the line panel's growth and shrinking
    static constexpr float kIconTime = 0.2f;  // the icon panel's fades
    static constexpr float kHoldTime = 1.0f;  // the whole text held before it fades

    // Authored.
    float _characterTime = 0.1f;  // each character's own reveal
    float _delayBetweenCharacter = 0.04f;
    float _fadeTime = 0.5f;
    engine::AnimationCurve _alpha = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> _linePanel;
    engine::Ref<engine::ui::Image> _iconPanel;
    bool _unscaledTime = false;

    void Awake() override;
    void OnDestroy() override;

    // Stores the text and starts a run without waiting for it; the callback (may be empty) joins OnEndShow.
    void PlayAnimation(std::string text, std::function<void()> callback = {});

    // Raised at the end of a run, then cleared.
    engine::Event<> OnEndShow;

    // The run's state, for the screen's tests.
    float RevealClock() const { return _time; }
    int RunsInProgress() const { return _runs; }

private:
    engine::async::Task<> Run(engine::async::CancellationToken token);
    engine::async::Task<> LineScale(float from, float to, engine::async::CancellationToken token);
    engine::async::Task<> IconFade(float from, float to, engine::async::CancellationToken token);
    void SetTextAlpha(float alpha);
    // One reveal frame: the characters still appearing take their alpha from the curve.
    void RevealCharacters();

    engine::Ref<engine::ui::Text> _text;
    float _time = 0.0f;
    float _currentFadeTime = 0.0f;
    engine::async::CancellationTokenSource _cts;
    std::string _tempText;
    int _runs = 0;
};

}  // namespace Velto::Runeclash::UI
