/*
 * Checks the components that the designer palette offers, working from the entries of MakePalette.
 * One test sends the properties of each ORV component through a form, using kComponents for values
 * that need special care; the other puts each entry in a column below a label and looks at how the
 * two share the height.
 */
#include "palette.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QVBoxLayout>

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
        // The palette may hold entries of other groups, which the map does not list.
        if (entry.group() != "ORV") continue;
        SCOPED_TRACE(entry.name().toStdString());
        ASSERT_TRUE(kComponents.contains(entry.name()));
        ++found;
        const auto create = [&](QWidget* parent) {
            return qobject_cast<TControl*>(entry.createWidget(parent));
        };
        test::ExpectPropertiesSurviveAForm(create, kComponents.at(entry.name()));
    }
    // The lookup above catches a component that the map lacks; this count catches one that the
    // palette lacks.
    EXPECT_EQ(found, kComponents.size());
}

TEST(Palette, ComponentsShareALayoutAsTheirKindSuggests) {
    const QStringList growing = {"orv::TChemGraph",      "orv::TGeoMap", "orv::TPlot3D", "orv::TPolChart",
                                 "orv::TReportListView", "orv::TRot3D",  "orv::TZAveZa", "orv::TZEzave"};
    const QStringList oneLine = {"orv::TColSel", "orv::TMolForm", "orv::TNumIO", "orv::TNumLab"};
    for (designer::PaletteEntry& entry : designer::MakePalette()) {
        SCOPED_TRACE(entry.name().toStdString());
        QWidget window;
        QWidget* control = entry.createWidget(&window);
        auto* label = new QLabel("A caption");
        auto* column = new QVBoxLayout(&window);
        column->addWidget(label);
        column->addWidget(control);
        // Taken before the layout is applied, as the height that a one-line control has to keep.
        const int startHeight = control->height();

        // Far more height than both need. A growing control must take the surplus, which shows in
        // the label staying at its hint; components in neither list are not checked here.
        column->setGeometry({0, 0, 900, 900});
        if (growing.contains(entry.name())) {
            EXPECT_EQ(label->height(), label->sizeHint().height());
        } else if (oneLine.contains(entry.name())) {
            EXPECT_EQ(control->height(), startHeight);
        }
        if (entry.name() == "orv::TZAveZa" || entry.name() == "orv::TNumIO") {
            // Squeezes the column to its minimum, where these two must still have some area.
            column->setGeometry({{}, column->minimumSize()});
            EXPECT_FALSE(control->size().isEmpty());
        }
    }
}

}  // namespace
}  // namespace orv
