// The list of component classes that a form designer offers on its palette.
//
// Every unit with a component has a `Register` routine that enters it here:
//
//     void orv::gradfl::Register() {
//         RegisterComponents<TGradFill>(kPalettePage, "TGradFill", "orv/controls/gradfl.h");
//     }
#pragma once

#include <orv/runtime/component.h>

#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// The palette page of the library's own components.
inline constexpr std::string_view kPalettePage = "ORV";

/// A registered component class.
struct TComponentClass {
    std::string Page;    ///< The palette page.
    std::string Name;    ///< The class name, without its namespace.
    std::string Header;  ///< What a host includes to use the class.
    /// Makes a component of the class, which `owner` frees.
    TComponent* (*Create)(TComponent* owner) = nullptr;
};

/// The description of the class `Component`.
template <class Component>
TComponentClass ComponentClass(std::string_view page, std::string_view name, std::string_view header) {
    return {std::string(page), std::string(name), std::string(header),
            [](TComponent* owner) -> TComponent* { return new Component(owner); }};
}

/// Enters a class in the list, in place of an earlier one of the same name.
void RegisterComponents(TComponentClass componentClass);

/// Puts `Component` on a palette page.
template <class Component>
void RegisterComponents(std::string_view page, std::string_view name, std::string_view header) {
    RegisterComponents(ComponentClass<Component>(page, name, header));
}

/// The classes registered so far, in the order of their registration.
const std::vector<TComponentClass>& RegisteredComponents();

}  // namespace orv
