// TFastFourierHolder carries a Fourier transform on a form; see <orv/gui/holder.h>.
#pragma once

#include <orv/gui/holder.h>
#include <orv/numerics/fourier.h>

namespace orv {

/// A `TFastFourier` as a widget that is hidden at run time.
class TFastFourierHolder : public THolder {
    Q_OBJECT

public:
    /// A holder that `owner` frees.
    explicit TFastFourierHolder(TOwner owner = {}) : THolder(owner, "TFastFourier") {}

    /// The transform.
    TFastFourier& Component() { return component_; }

private:
    TFastFourier component_;

    ORV_PUBLISH_HELD(int, SpectrumSize)
    ORV_PUBLISH_HELD(orv::fourier::TFastFourierWgtWin, WeightingWindow)
    ORV_PUBLISHED_END
};

}  // namespace orv
