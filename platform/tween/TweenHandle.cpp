/*
 * Passes each call on with the stored id, which the tweener looks up afresh, so an ended tween is
 * simply not found. A default-constructed handle has no tweener and ignores calls.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tweener.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (tweener_) tweener_->SetEase(id_, ease);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> completion) {
    if (tweener_) tweener_->SetCompletion(id_, std::move(completion));
    return *this;
}

bool TweenHandle::IsActive() const { return tweener_ && tweener_->IsActive(id_); }

void TweenHandle::Kill(TweenStop how) {
    if (tweener_) tweener_->Kill(id_, how);
}

}  // namespace engine
