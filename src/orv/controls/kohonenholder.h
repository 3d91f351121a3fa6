// TKohonenHolder carries a self-organising map on a form; see <orv/gui/holder.h>.
#pragma once

#include <orv/gui/holder.h>
#include <orv/numerics/kohonen.h>

namespace orv {

/// A `TKohonen` as a widget that is hidden at run time.
class TKohonenHolder : public THolder {
    Q_OBJECT

public:
    /// A holder that `owner` frees.
    explicit TKohonenHolder(TOwner owner = {}) : THolder(owner, "TKohonen") {}

    /// The map.
    TKohonen& Component() { return component_; }

private:
    TKohonen component_;

    ORV_PUBLISH_HELD(QByteArray, Comment)
    ORV_PUBLISH_HELD(bool, Cyclic)
    ORV_PUBLISH_HELD(QByteArray, InitialAlpha)
    ORV_PUBLISH_HELD(int, InitialNeighbors)
    ORV_PUBLISH_HELD(int, NrOfInSens)
    ORV_PUBLISH_HELD(int, NrOfTrnSteps)
    ORV_PUBLISH_HELD(int, SizeX)
    ORV_PUBLISH_HELD(int, SizeY)
    ORV_PUBLISHED_END
};

}  // namespace orv
