/*
 * Puts the controls listed at the end through bad property values, sizes and data, and checks that
 * they still paint and raise nothing but the library's own exceptions. KindOf reduces a control
 * class to three plain functions, so one fixture can create, fill and use them all. Create has to
 * come first in a test, since the other steps act on the control it makes. Do runs a step and adds
 * it to the story that is printed on failure.
 */
#include <orv/controls/colsel.h>
#include <orv/controls/fourierholder.h>
#include <orv/controls/gradfl.h>
#include <orv/controls/kohonenholder.h>
#include <orv/controls/meter.h>
#include <orv/controls/numlab.h>
#include <orv/controls/rlencoderholder.h>
#include <orv/gui/printer.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QMetaProperty>
#include <QTimer>

#include <support/gui/input.h>
#include <support/gui/messages.h>
#include <support/tempfolder.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "samples.h"
#include "trials.h"

namespace orv::test {
namespace {

// The spread from -DBL_MAX to DBL_MAX is infinite as a double, and 3e9 is too large for an int.
constexpr double kBadReals[] = {NAN, INFINITY, -INFINITY, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 0, -1, 3e9, 1e38};
constexpr int kBadIntegers[] = {INT_MIN, -1, 0, 1, 100'000, INT_MAX};
constexpr int kExtents[] = {0, 1, 2, 3, 5, 9, 17, 40, 90, 250};
constexpr QSize kLargeSizes[] = {{250, 200}, {200, 300}, {300, 120}, {33'000, 2}, {2, 33'000}};

struct Kind {
    std::string name;
    TControl* (*create)(QWidget* form);
    void (*fill)(TControl& control, const Numbers& numbers);
    void (*use)(TControl& control, const TempFolder& folder);
};

// GoogleTest takes the test names from here through PrintToStringParamName, so a name must be
// unique and made of letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

template <class Control>
Kind KindOf(std::string name) {
    const auto fill = [](TControl& control, [[maybe_unused]] const Numbers& numbers) {
        [[maybe_unused]] auto& self = static_cast<Control&>(control);
        // Only a Control for which a fitting Fill exists gets data; for others the call is not
        // even compiled. The cast holds because create of the same Kind made the object.
        if constexpr (requires { Fill(self, numbers); }) Fill(self, numbers);
    };
    const auto use = [](TControl& control, [[maybe_unused]] const TempFolder& folder) {
        [[maybe_unused]] auto& self = static_cast<Control&>(control);
        if constexpr (requires { self.CopyToWMF(""); }) self.CopyToWMF(folder.Path("picture"));
        if constexpr (requires { self.CopyToBMP(""); }) self.CopyToBMP(folder.Path("picture"));
        if constexpr (requires { self.CopyToBMP("", true); }) self.CopyToBMP(folder.Path("picture"), true);
        if constexpr (requires { self.PrintItHiRes(1, false); }) self.PrintItHiRes(1, false);
        if constexpr (requires { self.Printit(1, false); }) self.Printit(1, false);
        if constexpr (requires { Use(self); }) Use(self);
    };
    // The lambdas capture nothing, as they must to become the plain function pointers of Kind.
    return {name, [](QWidget* form) -> TControl* { return new Control(form); }, fill, use};
}

// The values that strain a property; none for one that only chooses among a few.
QVariantList BadValues(const QMetaProperty& property, const QVariant& now) {
    QVariantList values;
    bool isReal = false;
    if (property.isEnumType()) return values;
    if (now.typeId() == QMetaType::Int) {
        for (const int value : kBadIntegers) values.append(value);
    } else if (now.typeId() == QMetaType::QFont) {
        values = {QFont("Liberation Sans", 1), QFont("Liberation Sans", 500)};
    } else if (now.typeId() == QMetaType::QByteArray) {
        // A text that reads as a number now is treated as numeric and gets the bad reals, with 17
        // digits so that each finite double survives the way through text. Any other text gets an
        // empty value and one of 7 * 40 = 280 bytes.
        now.toByteArray().toDouble(&isReal);
        if (!isReal) return {QByteArray(), QByteArray("\xFF&|\"\n%s").repeated(40)};
        for (const double value : kBadReals) values.append(QByteArray::number(value, 'g', 17));
    }
    return values;
}

class EveryControl : public testing::TestWithParam<Kind> {
protected:
    EveryControl() {
        Printer().SetOutputFileName(folder.Path("print.pdf"));
        form.resize(300, 300);
        Show(form);
    }

    void Create(const Numbers& numbers) {
        story.clear();
        // The new control is made before reset deletes the old one, so for a moment both are
        // children of the form. A child added to a visible form stays hidden until it is shown.
        control.reset(GetParam().create(&form));
        control->show();
        Do("fill", [&] { GetParam().fill(*control, numbers); });
    }

    std::vector<QMetaProperty> Properties() const {
        std::vector<QMetaProperty> properties;
        const QMetaObject& type = *control->metaObject();
        // Starts behind the properties that QWidget declares or inherits, so only those added by
        // the control's own classes are strained.
        for (int i = QWidget::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
            if (type.property(i).isDesignable()) properties.push_back(type.property(i));
        }
        return properties;
    }

    // A step may be refused, but only with an exception of the library's own.
    void Do(const std::string& step, const std::function<void()>& action) {
        story += step + "; ";
        Announce(step);
        try {
            action();
        } catch (const Exception&) {
        }
        // This is checked after a refusal too, since the catch only ends the action. Exceptions of
        // other types pass through and fail the test.
        EXPECT_THAT(messages.Take(), testing::Each(testing::Not(testing::HasSubstr("::")))) << story;
        EXPECT_FALSE(MemoryWasExhausted()) << story;
    }

    void Set(const QMetaProperty& property, const QVariant& value) {
        Do(property.name() + (" = " + value.toString().left(30).toStdString()),
           [&] { property.write(control.get(), value); });
    }

    void ChooseStyles() {
        Announce("choose styles");
        for (const QMetaProperty& property : Properties()) {
            const std::string_view name = property.name();
            // A hidden or disabled control would not paint or react as usual, and Align could
            // override the size that a trial sets. Of the rest, about half are left as they are.
            if (name == "Visible" || name == "Enabled" || name == "Align" || dice.OneIn(2)) continue;
            if (property.isEnumType()) {
                const QMetaEnum type = property.enumerator();
                // The choice goes by index, as the values of an enumeration need not be
                // consecutive.
                property.write(control.get(), type.value(dice.Below(type.keyCount())));
            } else if (property.typeId() == QMetaType::Bool) {
                property.write(control.get(), dice.OneIn(2));
            }
        }
    }

    void Paint() {
        Announce("paint");
        // Renders the form and its child at once, without waiting for a paint event.
        form.grab();
        // Rims can force a chart to a size for which there is no bitmap.
        EXPECT_THAT(messages.Take(), testing::Each(testing::EndsWith("pixels is too large"))) << story;
    }

    void UseMouseAndKeys() {
        QTimer impatience;  // some menus and dialogs wait for an answer
        // With no interval the timer fires whenever the event loop runs, also in the nested loop
        // of a menu or modal dialog. Without it, the click that opened one would not return.
        impatience.callOnTimeout([] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        impatience.start();
        const QPoint inside(dice.Below(std::min(control->Width(), form.width())),
                            dice.Below(std::min(control->Height(), form.height())));
        const QPoint anywhere(dice.Below(600) - 200, dice.Below(600) - 200);
        Drag(*control, inside, anywhere, Qt::LeftButton, dice.OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier);
        Click(*control, inside, dice.OneIn(4) ? Qt::RightButton : Qt::LeftButton);
        if (dice.OneIn(4)) DoubleClick(*control, inside);
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_7, Qt::Key_Up}) PressKey(form, key);
    }

    TempFolder folder;
    MessageBoxes messages;
    Dice dice;
    std::string story;  // what has been done to the control
    QWidget form;
    // Declared after form and so destroyed before it; otherwise the form would delete its child
    // first and this pointer would delete it again.
    std::unique_ptr<TControl> control;
};

TEST_P(EveryControl, PaintsWithAnyOneBadProperty) {
    Create(std::identity());
    for (const QMetaProperty& property : Properties()) {
        // A fresh control for each property keeps the strain to one property at a time, while its
        // bad values follow one another on the same control. The list stays valid, as a
        // QMetaProperty belongs to the class and not to the object.
        Create(std::identity());
        for (const QVariant& value : BadValues(property, property.read(control.get()))) {
            Set(property, value);
            Paint();
        }
    }
}

TEST_P(EveryControl, WorksWithBadSizesPropertiesAndDataTogether) {
    for (int trial = 0; trial < TrialCount(std::size(kExtents)) && !HasFailure(); ++trial) {
        Announce("trial " + std::to_string(trial));
        // Ranges from 1 to 64: at 1 each number becomes bad, at 64 about one in 64.
        const int rarity = 1 << dice.Below(7);
        Create([&](double ordinary) { return dice.OneIn(rarity) ? dice.Pick(kBadReals) : ordinary; });
        ChooseStyles();
        for (const QMetaProperty& property : Properties()) {
            const QVariantList values = BadValues(property, property.read(control.get()));
            if (!values.empty() && dice.OneIn(8)) Set(property, dice.Pick(values));
        }
        // Trial 0 gets extent 0, trial 4 gets 5, and trial 10 starts over, so ten trials cover the
        // whole table.
        const int extent = kExtents[trial % std::size(kExtents)];
        const QSize oblong{dice.Pick(kExtents), dice.Pick(kExtents)};
        for (const QSize size : {QSize(extent, extent), oblong, dice.Pick(kLargeSizes)}) {
            Do(QDebug::toString(size).toStdString(), [&] { control->resize(size); });
            Paint();
            Do("mouse and keys", [&] { UseMouseAndKeys(); });
            if (dice.OneIn(2)) Do("export", [&] { GetParam().use(*control, folder); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryControl,
                         testing::Values(KindOf<TZEzave>("Chart"), KindOf<TPolChart>("PolarChart"),
                                         KindOf<TPlot3D>("Surface"), KindOf<TRot3D>("PointCloud"),
                                         KindOf<TGeoMap>("Map"), KindOf<TReportListView>("ReportList"),
                                         KindOf<TZAveZa>("Table"), KindOf<TMeter>("Meter"),
                                         KindOf<TNumIO>("NumberInput"), KindOf<TNumLab>("NumberLabel"),
                                         KindOf<TGradFill>("Gradient"), KindOf<TColSel>("ColorSelector"),
                                         KindOf<TMolForm>("Formula"), KindOf<TChemGraph>("Structure"),
                                         KindOf<TFastFourierHolder>("Fourier"),
                                         KindOf<TKohonenHolder>("Kohonen"),
                                         KindOf<TRLEncoderHolder>("RunLength")),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace orv::test
