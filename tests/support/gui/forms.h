// Saves controls in a .ui form as Designer does, and loads them again with QUiLoader.
#pragma once

#include <orv/gui/control.h>

#include <QByteArray>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace orv::test {

using ControlFactory = std::function<TControl*(QWidget* parent)>;

/// A form that holds the controls side by side, under their object names.
QByteArray SaveForm(const std::vector<const TControl*>& controls);

/// Loads a form whose controls `create` makes.
std::unique_ptr<QWidget> LoadForm(const QByteArray& form, const ControlFactory& create);

/// A form after saving and loading: `->` is the first control, `[i]` any of them.
template <class Control>
class Reloaded {
public:
    template <class... More>
    explicit Reloaded(const Control& control, const More&... more)
        : form_(LoadForm(SaveForm({&control, &more...}),
                         [](QWidget* parent) { return new Control(parent); })) {}

    Control& operator[](int index) const {
        return *form_->findChildren<Control*>(Qt::FindDirectChildrenOnly).at(index);
    }
    Control* operator->() const { return &(*this)[0]; }

private:
    std::unique_ptr<QWidget> form_;
};

/// Sets every published property to something other than its start value, and expects all of them
/// back from a form. A property that takes none of the values tried needs one in `values`; an invalid
/// `QVariant` there leaves it as it is.
void ExpectPropertiesSurviveAForm(const ControlFactory& create, const QVariantMap& values = {});

template <class Control>
void ExpectPropertiesSurviveAForm(const QVariantMap& values = {}) {
    ExpectPropertiesSurviveAForm([](QWidget* parent) { return new Control(parent); }, values);
}

}  // namespace orv::test
