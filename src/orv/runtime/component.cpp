#include <orv/runtime/component.h>

namespace orv {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Each one takes itself off the list, and may take siblings with it.
    while (!components_.empty()) delete components_.back();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::EndLoading() {
    if (std::exchange(loading_, false)) Loaded();
}

}  // namespace orv
