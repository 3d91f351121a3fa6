/*
 * Drives controls on a Qt form with simulated input and checks the events they raise, their
 * painting, their layout, their fonts and who frees them. Handlers write short texts to a log in
 * the fixture, and taking the log empties it, so each expectation sees what happened since the one
 * before. Some tests leave the form hidden and others show it, because Qt delivers size and paint
 * events differently in the two cases. The last tests cover waiting for events and the cursor of
 * the application.
 */
#include <orv/gui/application.h>
#include <orv/gui/graphiccontrol.h>
#include <orv/gui/screen.h>
#include <orv/runtime/exceptions.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <support/gui/input.h>
#include <support/gui/messages.h>

namespace orv {
namespace {

using testing::ElementsAre;

// Sits at (10, 20) with a size of 100 by 50, so the form's point (15, 25) is its own (5, 5). Many
// expected numbers below follow from these bounds.
class Swatch : public TGraphicControl {
public:
    explicit Swatch(TOwner owner = {}) : TGraphicControl(owner) { SetBounds(10, 20, 100, 50); }

    void Paint() override {
        ++paints;
        Canvas().Brush().SetColor(clRed);
        if (transparent) ClearToTransparent();
        Canvas().FillRect(transparent ? TRect{0, 0, 5, 5} : ClientRect());
        // Fired after the fill, so what a handler draws stays on top, and the red is there even if
        // the handler throws.
        Fire(OnPaint, *this);
    }

    int paints = 0;
    bool transparent = false;
    TNotifyEvent OnPaint;
};

class Field : public TControl {
public:
    explicit Field(TOwner owner) : TControl(owner) {
        Embed(edit);
        SetBounds(10, 100, 100, 24);
    }

    // Created before the constructor body runs, so Embed receives a finished widget.
    QLineEdit* edit = new QLineEdit;
};

class Control : public testing::Test {
protected:
    Control() { form_.resize(300, 200); }

    // Writes the button, the shift bits and the position: "down{ 0, 9, 5, 6 }" is the left button
    // with Shift, 8 + 1, at (5, 6).
    void RecordMouse(TControl& control) {
        const auto button = [this](std::string name) {
            // The name is copied into the handler, as it must outlive this function.
            return [=, this](TObject&, TMouseButton which, TShiftState shift, int x, int y) {
                log_.push_back(name +
                               testing::PrintToString(std::vector<int>{which, int(shift.Bits()), x, y}));
            };
        };
        control.OnMouseDown = button("down");
        control.OnMouseUp = button("up");
        control.OnClick = Note("click");
        control.OnDblClick = Note("double");
    }

    TNotifyEvent Note(std::string text) {
        return [=, this](TObject&) { log_.push_back(text); };
    }

    std::vector<std::string> Log() { return std::exchange(log_, {}); }
    QColor Shown(int x, int y) { return form_.grab().toImage().pixelColor(x, y); }

    // Declared before the form and so destroyed after it: an event raised while the controls are
    // freed still finds the log.
    std::vector<std::string> log_;
    QWidget form_;
    // Belongs to the form. A test that deletes it must not use this reference afterwards.
    Swatch& swatch_ = *new Swatch(&form_);
};

TEST_F(Control, RaisesMouseEventsInOrder) {
    RecordMouse(swatch_);
    test::Click(swatch_, {5, 6}, Qt::LeftButton, Qt::ShiftModifier);
    // The click comes before the release event, and the bits of the release no longer contain the
    // button.
    EXPECT_THAT(Log(), ElementsAre("down{ 0, 9, 5, 6 }", "click", "up{ 0, 1, 5, 6 }"));
    test::Click(swatch_, {5, 6}, Qt::RightButton);
    EXPECT_THAT(Log(), ElementsAre("down{ 1, 16, 5, 6 }", "up{ 1, 0, 5, 6 }"));
    test::DoubleClick(swatch_, {1, 2});
    // The second press of a double click carries 72, which is 8 for the left button plus 64 for
    // the double click, and raises no second click.
    EXPECT_THAT(Log(), ElementsAre("down{ 0, 8, 1, 2 }", "click", "up{ 0, 0, 1, 2 }", "double",
                                   "down{ 0, 72, 1, 2 }", "up{ 0, 0, 1, 2 }"));
    // Released at y = 80, below the height of 50, so there is no click. The release still arrives,
    // in the coordinates of the control.
    test::Drag(swatch_, {5, 6}, {-4, 80});
    EXPECT_THAT(Log(), ElementsAre("down{ 0, 8, 5, 6 }", "up{ 0, 0, -4, 80 }"));

    swatch_.SetEnabled(false);
    test::Click(swatch_, {5, 6});
    EXPECT_THAT(Log(), ElementsAre());
}

TEST_F(Control, ReportsMovesWithAndWithoutAButton) {
    std::vector<TShiftState> moves;
    swatch_.OnMouseMove = [&](TObject&, TShiftState shift, int, int) { moves.push_back(shift); };
    test::MoveMouse(swatch_, {7, 7}, Qt::ControlModifier);
    test::Drag(swatch_, {7, 7}, {30, 30});
    EXPECT_THAT(moves, ElementsAre(TShiftState{ssCtrl}, TShiftState{ssLeft}, TShiftState{ssLeft}));
}

TEST_F(Control, OpensItsPopupMenuAndForgetsAFreedOne) {
    auto menu = std::make_unique<QMenu>();
    menu->addAction("Copy");
    swatch_.SetPopupMenu(menu.get());
    test::Click(swatch_, {5, 6}, Qt::RightButton);
    EXPECT_TRUE(menu->isVisible());
    // The control does not own its menu and must notice that it is gone.
    menu.reset();
    EXPECT_EQ(swatch_.PopupMenu(), nullptr);
}

TEST_F(Control, PassesTheInputOfAnEmbeddedWidgetThroughItsEvents) {
    auto& field = *new Field(&form_);
    auto& next = *new Field(&form_);
    // Both fields start at the same place. The second is moved down so that it does not cover the
    // first.
    next.SetTop(150);
    RecordMouse(field);
    field.OnEnter = Note("enter");
    field.OnExit = Note("exit");
    // Setting the key to 0 swallows it: Backspace deletes nothing, and the x never reaches the
    // text.
    field.OnKeyDown = [](TObject&, int& key, TShiftState) { key = key == vkBack ? 0 : key; };
    field.OnKeyPress = [](TObject&, char32_t& key) { key = key == ',' ? U'·' : key == 'x' ? 0 : key; };

    test::Click(field, {5, 6});
    test::Type(field, "1,x5");
    test::PressKey(field, Qt::Key_Backspace);
    test::PressKey(field, Qt::Key_Tab);
    EXPECT_EQ(field.edit->text(), QString("1·5"));
    EXPECT_TRUE(next.Focused());
    EXPECT_THAT(Log(), ElementsAre("enter", "down{ 0, 8, 5, 6 }", "click", "up{ 0, 0, 5, 6 }", "exit"));
}

TEST_F(Control, ShowsTheExceptionOfAHandlerAndGoesOn) {
    test::MessageBoxes messages;
    swatch_.OnClick = [](TObject&) { throw Exception("in click"); };
    // An int carries no message and is reported as "Unknown exception". That report is expected
    // before the one from the click.
    swatch_.OnPaint = [](TObject&) { throw 42; };
    test::Click(swatch_, {5, 6});
    EXPECT_THAT(messages.Take(), ElementsAre("Unknown exception", "in click"));
    EXPECT_EQ(Shown(15, 25), Qt::red);
}

TEST_F(Control, MayBeFreedByItsOwnHandler) {
    RecordMouse(swatch_);
    swatch_.OnClick = [](TObject& sender) { delete &sender; };
    // The release goes through the form, because the control no longer exists by then. Neither a
    // click nor a release may be logged.
    test::Press(form_, {15, 25});
    test::Release(form_, {15, 25});
    EXPECT_THAT(Log(), ElementsAre("down{ 0, 8, 5, 5 }"));
}

TEST_F(Control, IsFreedOnceByAWidgetAComponentOrAControl) {
    auto component = std::make_unique<TComponent>();
    // The component owns the outer control, which owns the inner one. A QPointer turns null when
    // its object is destroyed, so it shows that one reset frees both.
    const QPointer outer = new Swatch(component.get());
    const QPointer inner = new Swatch(outer.data());
    EXPECT_EQ(inner->parentWidget(), outer);
    component.reset();
    EXPECT_TRUE(!outer && !inner);
}

TEST_F(Control, PaintsOnceForManyRequestsAndKeepsWhatTheHostDraws) {
    test::Show(form_);
    swatch_.paints = 0;
    swatch_.Invalidate();
    swatch_.Invalidate();
    Application.ProcessMessages();
    TCanvas& canvas = swatch_.Canvas();
    // The second round shows that a drawing is still noticed after an earlier one has been brought
    // to the screen.
    for (const int x : {1, 2}) {
        canvas.SetPixel(x, 0, clBlue);
        Application.ProcessMessages();
        // Reads the screen itself. Grabbing the form would render it anew and hide a missing
        // update.
        const QImage screen = form_.screen()->grabWindow(form_.winId()).toImage();
        EXPECT_EQ(screen.pixelColor(10 + x, 20), Qt::blue);
    }
    // Two requests made one paint, and the pixels set from outside caused none.
    EXPECT_EQ(swatch_.paints, 1);

    swatch_.SetVisible(false);
    swatch_.SetVisible(true);
    Application.ProcessMessages();
    EXPECT_EQ(swatch_.paints, 2);
}

TEST_F(Control, ShowsWhatLiesBehindWhenTransparent) {
    auto& front = *new Swatch(&form_);
    front.transparent = true;
    front.SetLeft(60);
    // The pixel (70, 10) is (80, 30) on the form, under the empty part of `front`, which covers x
    // from 60 to 159. At (150, 30) only the form lies behind it.
    swatch_.OnPaint = [&](TObject&) { swatch_.Canvas().SetPixel(70, 10, clBlue); };
    EXPECT_EQ(Shown(80, 30), Qt::blue);
    EXPECT_EQ(Shown(150, 30), Shown(250, 150));
}

TEST_F(Control, AnnouncesEachChangeOfSizeOnceAndObeysItsLimits) {
    swatch_.OnResize = Note("resize");
    swatch_.SetWidth(120);  // hidden, so Qt says nothing
    swatch_.SetLeft(5);
    test::Show(form_);
    swatch_.resize(130, 50);
    // One for the new width while hidden and one for Qt's own resize. Moving and showing add none.
    EXPECT_THAT(Log(), ElementsAre("resize", "resize"));

    swatch_.OnCanResize = [](TObject&, int& width, int& height, bool& resize) {
        height = width / 2;
        resize = width < 200;
    };
    swatch_.SetConstraints({.MinWidth = 40});
    // 250 is refused and the old size stays. For -5 the handler is asked before the minimum
    // applies: had it seen 40, the height would be 20 and not 0.
    const std::pair<int, QSize> cases[] = {{80, {80, 40}}, {250, {80, 40}}, {-5, {40, 0}}};
    for (const auto& [width, size] : cases) {
        swatch_.SetWidth(width);
        EXPECT_EQ(swatch_.size(), size) << width;
    }
    swatch_.resize(250, 10);
    EXPECT_EQ(swatch_.size(), QSize(40, 0));
}

TEST_F(Control, AlignedControlsShareTheParent) {
    auto& left = *new Swatch(&form_);
    auto& bottom = *new Swatch(&form_);
    swatch_.SetAlign(alClient);
    left.SetAlign(alLeft);
    // Aligned to the bottom, it keeps its height of 30 and takes the full width, ahead of the left
    // control although that was aligned first.
    bottom.SetBounds(0, 0, 10, 30);
    bottom.SetAlign(alBottom);
    test::Show(form_);
    form_.resize(400, 300);
    EXPECT_EQ(bottom.geometry(), QRect(0, 270, 400, 30));
    EXPECT_EQ(left.geometry(), QRect(0, 0, 100, 270));
    EXPECT_EQ(swatch_.geometry(), QRect(100, 0, 300, 270));
    left.SetVisible(false);
    EXPECT_EQ(swatch_.geometry(), QRect(0, 0, 400, 270));
    delete &bottom;
    // Hiding a control rearranges the others at once, but after a deletion the messages have to be
    // processed first.
    Application.ProcessMessages();
    EXPECT_EQ(swatch_.geometry(), form_.rect());
}

TEST_F(Control, AnAlignedControlArrangesItsOwnChildren) {
    auto& inner = *new Swatch(&swatch_);
    inner.SetAlign(alBottom);
    swatch_.SetAlign(alClient);
    test::Show(form_);
    form_.resize(400, 300);
    EXPECT_EQ(inner.geometry(), QRect(0, 250, 400, 50));
}

TEST_F(Control, AnchorsKeepTheirDistancesThroughATinyParent) {
    // From 300 by 200 to 400 by 240. Left and right anchors keep gaps of 10 and 190, so the width
    // becomes 200. Without anchors the control moves by half the growth, from (10, 20) to (60,
    // 40).
    test::Show(form_);
    const std::pair<TAnchors, QRect> cases[] = {{{akLeft, akTop, akRight}, {10, 20, 200, 50}},
                                                {{akRight, akBottom}, {110, 60, 100, 50}},
                                                {{}, {60, 40, 100, 50}}};
    for (const auto& [anchors, bounds] : cases) {
        form_.resize(300, 200);
        swatch_.SetAnchors(anchors);
        // At 20 pixels the gaps no longer fit, so they must be remembered and not measured again
        // from the squeezed control.
        form_.resize(20, 20);
        form_.resize(400, 240);
        EXPECT_EQ(swatch_.geometry(), bounds);
    }
}

TEST_F(Control, TellsALayoutItsSizeAndLeavesPlacingToIt) {
    swatch_.SetAlign(alTop);
    (new QVBoxLayout(&form_))->addWidget(&swatch_);
    test::Show(form_);
    // The margin of the layout shows that alTop no longer places the control.
    EXPECT_GT(swatch_.Top(), 0);
    swatch_.SetHeight(70);
    EXPECT_EQ(swatch_.sizeHint(), QSize(100, 70));
}

TEST_F(Control, FollowsTheParentsFontUntilItHasItsOwn) {
    EXPECT_EQ(swatch_.Font(), TFont());
    // A colour of its own does not cut the tie to the parent's font, while a size of its own does.
    swatch_.Font().SetColor(clBlue);
    QFont large;
    large.setPointSize(18);
    form_.setFont(large);
    EXPECT_EQ(swatch_.Font().Size(), 18);
    EXPECT_EQ(swatch_.Font().Name(), TFont().Name());
    EXPECT_EQ(swatch_.Font().Color(), clBlue);

    swatch_.Font().SetSize(12);
    EXPECT_FALSE(swatch_.ParentFont());
    form_.setFont(QFont("Liberation Mono", 24));
    EXPECT_EQ(swatch_.Font().Size(), 12);
    swatch_.SetParentFont(true);
    EXPECT_EQ(swatch_.Font().Size(), 24);
}

TEST(Application, WaitsUntilAnEventMakesTheConditionTrue) {
    bool done = false;
    QTimer::singleShot(1, [&] { done = true; });
    // The timer fires only if waiting keeps events running.
    EXPECT_TRUE(Application.WaitUntil([&] { return done; }));
}

TEST(Screen, LeavesNoCursorBehind) {
    Screen.SetCursors(1, "CURHAND");
    Screen.SetCursor(crCross);
    Screen.SetCursor(1);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    // Qt stacks override cursors. Had the second cursor been pushed on top of the first, the cross
    // would remain here.
    Screen.SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace orv
