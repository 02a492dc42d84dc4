#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// A handle to a sequence (see SequenceCore for the timing rules). Made by tween::CreateSequence(); parts are
// added before its first update. A tween placed in a sequence is driven by it alone: its own update mode and
// endless loops are ignored (loops of -1 count once), its delay counts inside its slot.
//
//     Sequence s = tween::CreateSequence();
//     s.Append(tween::LocalMoveTo(t, a, 0.4f)).Join(tween::ScaleTo(t, 2.0f, 0.4f));
//     s.AppendInterval(0.2f).AppendCallback([] { ... }).Append(tween::ScaleTo(t, 1.0f, 0.3f));
//     s.SetLoops(-1, LoopType::Yoyo);
//
// Calls on an empty handle throw std::logic_error.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    Sequence& Append(const Tween& tween);
    // At the start of the last part placed (tween or callback); at 0 when there is none.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    int PartCount() const;

private:
    SequenceCore& Seq() const;
};

}  // namespace engine::tween
