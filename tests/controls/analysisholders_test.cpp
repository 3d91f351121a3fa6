/*
 * Checks that what is set on the components inside two holders comes back from a form, once by
 * comparing two chosen values and once through a helper that covers the holder's properties.
 */
#include <orv/controls/fourierholder.h>
#include <orv/controls/kohonenholder.h>

#include <gtest/gtest.h>

#include "support/gui/forms.h"

namespace orv {
namespace {

TEST(TFastFourierHolder, TheSettingsOfItsTransformSurviveAForm) {
    TFastFourierHolder holder;
    holder.Component().SetSpectrumSize(4096);
    holder.Component().SetWeightingWindow(fwHamming);
    const test::Reloaded reloaded(holder);
    EXPECT_EQ(reloaded->Component().SpectrumSize(), 4096);
    EXPECT_EQ(reloaded->Component().WeightingWindow(), fwHamming);
}

TEST(TKohonenHolder, TheSettingsOfItsMapSurviveAForm) {
    test::ExpectPropertiesSurviveAForm<TKohonenHolder>();
}

}  // namespace
}  // namespace orv
