#include "palette.h"

#include <gmock/gmock.h>

#include "support/gui/forms.h"

namespace orv {
namespace {

// The components, with values for the properties that take none of those that are tried in turn.
const std::map<QString, QVariantMap> kComponents = {
    {"orv::TChemGraph", {}},
    {"orv::TColSel", {}},
    {"orv::TFastFourierHolder", {}},
    {"orv::TGeoMap", {}},
    {"orv::TGradFill", {}},
    {"orv::TKohonenHolder", {}},
    {"orv::TMeter", {}},
    {"orv::TMolForm", {{"MolFormula", QByteArray("12C 16O2 ")}}},
    {"orv::TNumIO",
     {{"RangeLow", QByteArray("-5")}, {"RangeHigh", QByteArray("9")}, {"Text", QByteArray("%101")}}},
    {"orv::TNumLab", {}},
    {"orv::TPlot3D", {}},
    {"orv::TPolChart", {}},
    {"orv::TRLEncoderHolder", {}},
    {"orv::TReportListView", {}},
    {"orv::TRot3D", {}},
    {"orv::TZAveZa", {}},
    // A real image and a second chart are needed for these two; the chart's own tests supply them.
    {"orv::TZEzave", {{"RangeLoY", QByteArray("0.25")}, {"BackGroundImg_Name", {}}, {"UseDataOf", {}}}},
};

TEST(Palette, HoldsSeventeenComponentsWhosePropertiesSurviveAForm) {
    std::size_t found = 0;
    for (designer::PaletteEntry& entry : designer::MakePalette()) {
        if (entry.group() != "ORV") continue;
        SCOPED_TRACE(entry.name().toStdString());
        ASSERT_TRUE(kComponents.contains(entry.name()));
        ++found;
        const auto create = [&](QWidget* parent) {
            return qobject_cast<TControl*>(entry.createWidget(parent));
        };
        test::ExpectPropertiesSurviveAForm(create, kComponents.at(entry.name()));
    }
    EXPECT_EQ(found, kComponents.size());
}

}  // namespace
}  // namespace orv
