/*
 * A fluent handle that forwards each building call to the shared SequenceCore, where the placing
 * and checking happen, and returns itself for chaining. Calls reach the core through Seq(), which
 * rejects an empty handle.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
    Seq().Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Seq().Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Seq().Insert(atSeconds, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Seq().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Seq().PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Seq().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Seq().InsertCallback(atSeconds, std::move(callback));
    return *this;
}

int Sequence::PartCount() const {
    // Tests the handle itself first, so that counting the parts of an empty handle gives 0 instead
    // of throwing.
    return _core ? Seq().partCount() : 0;
}

SequenceCore& Sequence::Seq() const {
    if (!_core) {
        throw std::logic_error("Sequence: the handle is empty");
    }
    // The unchecked downcast relies on _core pointing to a SequenceCore, the one type the
    // constructor accepts.
    return static_cast<SequenceCore&>(*_core);
}

}  // namespace engine::tween
