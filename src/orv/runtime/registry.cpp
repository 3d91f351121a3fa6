/*
 * Keeps the registered classes in one vector, which is handed out by reference, so later
 * registrations show in it.
 */
#include <orv/runtime/registry.h>

#include <algorithm>

namespace orv {
namespace {

// Built at the first call, so registering also works while other units initialise their statics.
std::vector<TComponentClass>& Classes() {
    static std::vector<TComponentClass> classes;
    return classes;
}

}  // namespace

void RegisterComponents(TComponentClass componentClass) {
    auto& classes = Classes();
    const auto known = std::ranges::find(classes, componentClass.Name, &TComponentClass::Name);
    if (known == classes.end()) {
        classes.push_back(std::move(componentClass));
    } else {
        *known = std::move(componentClass);
    }
}

const std::vector<TComponentClass>& RegisteredComponents() {
    return Classes();
}

}  // namespace orv
