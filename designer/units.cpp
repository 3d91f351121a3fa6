/*
 * Runs the registration of the units whose components Designer is to offer. `rcproped::Register`
 * also enters a property editor, and `OfferPropertyEditors` passes over a class that has none yet,
 * so `RegisterUnits` has to run before the editors are offered.
 */
#include <orv/charts/geomap.h>
#include <orv/charts/plot3d.h>
#include <orv/charts/polchart.h>
#include <orv/charts/rot3d.h>
#include <orv/controls/colsel.h>
#include <orv/controls/fourierholder.h>
#include <orv/chemistry/cform.h>
#include <orv/chemistry/chemgrph.h>
#include <orv/controls/fourierholder.h>
#include <orv/controls/gradfl.h>
#include <orv/controls/kohonenholder.h>
#include <orv/controls/meter.h>
#include <orv/controls/numio.h>
#include <orv/controls/numlab.h>
#include <orv/controls/replist.h>
#include <orv/controls/rlencoderholder.h>
#include <orv/controls/zaveza.h>

#include "palette.h"
#include "rcproped.h"

namespace orv::designer {

void RegisterUnits() {
    polchart::Register();
    rcproped::Register();
    plot3d::Register();
    rot3d::Register();
    geomap::Register();
    meter::Register();
    numio::Register();
    numlab::Register();
    replist::Register();
    zaveza::Register();
    gradfl::Register();
    colsel::Register();
    cform::Register();
    chemgrph::Register();
    dstruct::Register();
    // Registered through a holder type but under the name of the component, with the header of the
    // holder. The other two holders below follow the same pattern.
    RegisterHolder<TRLEncoderHolder>("TRLEncoder", "orv/controls/rlencoderholder.h");
    fourier::Register();
    RegisterHolder<TFastFourierHolder>("TFastFourier", "orv/controls/fourierholder.h");
    kohonen::Register();
    RegisterHolder<TKohonenHolder>("TKohonen", "orv/controls/kohonenholder.h");
}

}  // namespace orv::designer
