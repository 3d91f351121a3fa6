/*
 * Sends properties through a stored form and back, and sets them by name with text that may be
 * incomplete or wrong. The round trips compare a component with its copy in test::Reloaded; the
 * other tests call setProperty and read the typed getter, while test::MessageBoxes collects what
 * was reported. References between probes are looked up by object name.
 */
#include <orv/controls/rlencoderholder.h>

#include <gmock/gmock.h>

#include <QApplication>

#include <support/gui/forms.h>
#include <support/gui/messages.h>

#include <cmath>
#include <limits>

#include "probe.h"

namespace orv {
namespace {

TEST(Published, EveryKindSurvivesAFormBetweenItsTwoMarks) {
    test::ExpectPropertiesSurviveAForm<TProbe>();
    const test::Reloaded loaded{TProbe()};
    EXPECT_TRUE(loaded->setWhileLoading);
    EXPECT_EQ(loaded->loads, 1);
    EXPECT_TRUE(loaded->ParentFont());
}

TEST(Published, AHolderStoresThePropertiesOfItsComponent) {
    test::ExpectPropertiesSurviveAForm<TRLEncoderHolder>();
}

TEST(Published, RealsComeBackToTheLastBit) {
    TProbe probe;
    for (const double value :
         {1.234567e-13, 0.1 + 0.2, -1.7e308, 5e-324, std::numeric_limits<double>::infinity()}) {
        probe.SetReal(value);
        // Where long double is wider than double, the quotient has bits that a detour through
        // double would lose.
        probe.SetExtended(value / 3.0L);
        const test::Reloaded loaded(probe);
        EXPECT_EQ(loaded->Real(), value);
        EXPECT_EQ(loaded->Extended(), value / 3.0L);
    }
}

TEST(Published, SystemColoursStaySoUntilAnotherColourIsPicked) {
    TProbe probe;
    for (const TColor color : {clScrollBar, clBtnFace, clNone, clDefault, clWhite, TColor{0x123456}}) {
        probe.SetColor(color);
        EXPECT_EQ(test::Reloaded(probe)->Color(), color);
    }
    // Red arrives with the alpha that a stored clBtnFace carries. The new colour must win over
    // that mark.
    probe.setProperty("Color", QColor(255, 0, 0, detail::StoredColor(clBtnFace).alpha()));
    EXPECT_EQ(probe.Color(), clRed);
}

TEST(Published, ARealCanBeTypedKeyByKey) {
    test::MessageBoxes messages;
    const std::pair<QByteArray, double> cases[] = {{"-2.5e-1", -0.25}, {"+.5E+1", 5}, {"-.125", -0.125}};
    for (const auto& [text, value] : cases) {
        TProbe probe;
        // Starts with the empty text and adds one character at a time, so "-", "-2." and "-2.5e-"
        // are all set on the way to -0.25. Such unfinished numbers must raise no message, and the
        // lone "-" afterwards must leave the value alone.
        for (int keys = 0; keys <= text.size(); ++keys) probe.setProperty("Real", text.left(keys));
        probe.setProperty("Real", QByteArray("-"));
        EXPECT_EQ(probe.Real(), value) << text.data();
        EXPECT_THAT(messages.Take(), testing::IsEmpty()) << text.data();
    }
}

TEST(Published, BadValuesAreLimitedOrReported) {
    test::MessageBoxes messages;
    TProbe probe;
    probe.setProperty("Byte", 300);
    probe.setProperty("Real", QByteArray(" +2.5 "));
    probe.setProperty("Real", QByteArray("1,5"));
    EXPECT_EQ(probe.Byte(), 255);
    EXPECT_EQ(probe.Real(), 2.5);
    // A single message is expected: 300 became 255 silently, and the refused "1,5" left the 2.5 in
    // place.
    EXPECT_THAT(messages.Take(), testing::ElementsAre(testing::HasSubstr("1,5")));
}

TEST(Published, ARealTooSmallForItsTypeIsZeroOfItsSign) {
    test::MessageBoxes messages;
    TProbe probe;
    probe.SetReal(1);
    probe.setProperty("Real", QByteArray("-1e-400"));
    EXPECT_EQ(probe.Real(), 0);
    // Minus zero equals 0, so the comparison above cannot see the sign.
    EXPECT_TRUE(std::signbit(probe.Real()));
    probe.setProperty("Extended", QByteArray("2.5E-5000"));
    EXPECT_EQ(probe.Extended(), 0);
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    probe.setProperty("Real", QByteArray("1e400"));
    EXPECT_THAT(messages.Take(), testing::ElementsAre(testing::HasSubstr("1e400")));
}

TEST(Published, AReferenceFindsEarlierAndLaterSiblingsByTheEndOfLoading) {
    TProbe first;
    TProbe second;
    first.setObjectName("first");
    second.setObjectName("second");
    first.SetPartner(&second);
    second.SetPartner(&first);
    // Whichever probe is loaded first names one that does not exist yet.
    const test::Reloaded loaded(first, second);
    EXPECT_EQ(loaded[0].Partner(), &loaded[1]);
    EXPECT_EQ(loaded[1].Partner(), &loaded[0]);
}

TEST(Published, AReferenceIntoAnotherContainerWaitsForTheWholeForm) {
    QWidget form;
    auto* near = new TProbe(new QWidget(&form));
    near->setProperty("Partner", QByteArray("far"));
    auto* far = new TProbe(new QWidget(&form));
    far->setObjectName("far");
    // The name "far" was set before its owner existed; the lookup is finished from the event loop.
    QApplication::processEvents();
    EXPECT_EQ(near->Partner(), far);
}

}  // namespace
}  // namespace orv
