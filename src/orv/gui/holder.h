// THolder, the widget that carries a component without a face on a form.
//
// A form can hold only widgets. A holder owns one component, publishes its properties, shows its
// palette icon in the form designer, and is hidden when the program runs:
//
//     orv::TKohonen& map = ui.kohonen->Component();
#pragma once

#include <orv/gui/control.h>

namespace orv {

/// The base of the holders. Each adds a member `Component()` and publishes with `ORV_PUBLISH_HELD`.
class THolder : public TControl {
    Q_OBJECT

public:
    /// Shows the holder in the form designer only.
    void setVisible(bool visible) override;

protected:
    /// A holder for a component of the registered class `componentClass`.
    THolder(TOwner owner, std::string_view componentClass);

    void paintEvent(QPaintEvent* event) override;

private:
    std::string componentClass_;
};

}  // namespace orv
