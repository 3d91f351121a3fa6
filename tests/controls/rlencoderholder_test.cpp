/*
 * Writes an encoder holder with a block length of 1000 to a form and expects it back unchanged.
 */
#include <orv/controls/rlencoderholder.h>

#include <gtest/gtest.h>

#include "support/gui/forms.h"

namespace orv {
namespace {

TEST(TRLEncoderHolder, TheBlockLengthOfItsEncoderSurvivesAForm) {
    TRLEncoderHolder holder;
    holder.Component().SetBufLeng(1000);
    EXPECT_EQ(test::Reloaded(holder)->Component().BufLeng(), 1000);
}

}  // namespace
}  // namespace orv
