#include <orv/runtime/component.h>

namespace orv {

TComponent::TComponent(TComponent* owner) : owner_(owner), designing_(owner && owner->designing_) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Each one takes itself off the list, and may take siblings with it.
    while (!components_.empty()) delete components_.back();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::RemoveComponent(TComponent& component) {
    if (std::erase(components_, &component) > 0) component.owner_ = nullptr;
}

void TComponent::EndLoading() {
    if (std::exchange(loading_, false)) Loaded();
}

}  // namespace orv
