// TRLEncoderHolder carries a run-length encoder on a form; see <orv/gui/holder.h>.
#pragma once

#include <orv/foundation/dstruct.h>
#include <orv/gui/holder.h>

namespace orv {

/// A `TRLEncoder` as a widget that is hidden at run time.
class TRLEncoderHolder : public THolder {
    Q_OBJECT

public:
    /// A holder that `owner` frees.
    explicit TRLEncoderHolder(TOwner owner = {}) : THolder(owner, "TRLEncoder") {}

    /// The encoder.
    TRLEncoder& Component() { return component_; }

private:
    TRLEncoder component_;

    ORV_PUBLISH_HELD(int, BufLeng)
    ORV_PUBLISHED_END
};

}  // namespace orv
