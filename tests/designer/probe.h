// A control that publishes a property of every kind.
#pragma once

#include <orv/foundation/orvbase.h>
#include <orv/gui/control.h>
#include <orv/gui/pen.h>

// Pastes Name into a getter, a setter and a field: PROBE_PROPERTY(double, Real) gives Real(),
// SetReal() and Real_, which starts at 0. The getter returns a plain reference, so a change made
// through it bypasses the setter and leaves setWhileLoading as it was.
#define PROBE_PROPERTY(Type, Name)      \
    Type& Name() {                      \
        return Name##_;                 \
    }                                   \
    void Set##Name(Type const& value) { \
        Name##_ = value;                \
        setWhileLoading &= IsLoading(); \
    }                                   \
    Type Name##_{};

namespace orv {

class TProbe : public TControl {
    Q_OBJECT

public:
    explicit TProbe(TOwner owner = {}) : TControl(owner) {}

    PROBE_PROPERTY(std::uint8_t, Byte)
    PROBE_PROPERTY(double, Real)
    PROBE_PROPERTY(long double, Extended)
    PROBE_PROPERTY(std::string, Caption)
    PROBE_PROPERTY(TColor, Color)
    PROBE_PROPERTY(TFont, TitleFont)
    PROBE_PROPERTY(TFrameStyle, FrameStyle)
    PROBE_PROPERTY(TFontStyles, Styles)

    TPen& Pen() { return pen_; }
    int Ticks() const { return ticks_; }
    void SetNumTicks(int ticks) { ticks_ = ticks; }
    TProbe* Partner() const { return partner_; }
    void SetPartner(TProbe* partner) { partner_ = partner; }

    // Stays true as long as the macro's setters run while IsLoading() holds. One call outside
    // loading clears it for good, since &= cannot set it again. SetNumTicks and SetPartner do not
    // touch it.
    bool setWhileLoading = true;
    int loads = 0;

private:
    // Counts its calls, so that a test can tell one end of loading from none or two.
    void Loaded() override { ++loads; }

    TPen pen_;
    int ticks_ = 0;
    TProbe* partner_ = nullptr;

    ORV_PUBLISH(int, Byte)
    ORV_PUBLISH(QByteArray, Real)
    ORV_PUBLISH(QByteArray, Extended)
    ORV_PUBLISH(QByteArray, Caption)
    ORV_PUBLISH(QColor, Color)
    ORV_PUBLISH_FONT(TitleFont)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH(orv::fonttypes::TFontStyle, Styles)
    ORV_PUBLISH_SUB(orv::pentypes::TPenStyle, Pen, Style)
    ORV_PUBLISH_VIA(int, Ticks, SetNumTicks)
    ORV_PUBLISH_REFERENCE(Partner)
    ORV_PUBLISHED_END
};

}  // namespace orv
