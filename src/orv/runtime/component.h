// Components: objects that a host places on a form.
//
// A component that is given an owner is freed by it, so it is made with `new`. One without an owner
// is an ordinary value:
//
//     orv::TFastFourier alone;                       // lives on the stack
//     auto* owned = new orv::TFastFourier(&alone);   // goes when `alone` goes
#pragma once

#include <orv/runtime/object.h>

#include <span>
#include <vector>

namespace orv {

/// An object that can own others, be read from a form and be edited in a form designer.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    /// Frees the owned components, the youngest first, and leaves the owner.
    ~TComponent() override;

    /// The component that will free this one, if any.
    TComponent* Owner() const { return owner_; }

    /// The components that this one will free, the oldest first.
    std::span<TComponent* const> Components() const { return components_; }

    /// Lets go of an owned component, which the caller must then free.
    void RemoveComponent(TComponent& component);

    /// True while a form is setting the properties. Setters then store their value without
    /// adjusting it to properties that may not have been read yet.
    bool IsLoading() const { return loading_; }

    /// Called before the first property of a form is set.
    void BeginLoading() { loading_ = true; }

    /// Called after the last property of a form is set; calls `Loaded`.
    void EndLoading();

    /// True for a component that sits in a form designer. A new component takes this from its owner.
    bool IsDesigning() const { return designing_; }
    void SetDesigning(bool value) { designing_ = value; }

protected:
    /// Lets a component finish its set-up once all stored properties are known.
    virtual void Loaded() {}

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
    bool designing_ = false;
};

}  // namespace orv
