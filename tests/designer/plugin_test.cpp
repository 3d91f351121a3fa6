/*
 * Follows the components through Qt Designer: the plugin that offers them, the property editor,
 * undo, and the forms that are saved. A sample form is the common thread, read through uic,
 * through QUiLoader and through Designer's form editor, and ExpectSampleValues applies the same
 * checks to each result. The Designer fixture opens that form for editing, and its tests save it
 * with contents() and load the result again to compare the design with what a program would show.
 * TProbe, registered before Qt asks for the classes, stands in for a component with many kinds of
 * properties.
 */
#include <orv/charts/plot3d.h>
#include <orv/charts/rot3d.h>
#include <orv/controls/colsel.h>
#include <orv/controls/gradfl.h>
#include <orv/controls/rlencoderholder.h>
#include <orv/runtime/registry.h>

#include <gmock/gmock.h>

#include <QAction>
#include <QBuffer>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerTaskMenuExtension>
#include <QExtensionManager>
#include <QFile>
#include <QLineEdit>
#include <QPluginLoader>
#include <QTest>
#include <QTreeView>
#include <QUiLoader>
#include <QUndoStack>

#include "palette.h"
#include "probe.h"
#include "propertyeditor.h"
#include "support/gui/forms.h"
#include "support/gui/input.h"
#include "support/gui/messages.h"
#include "support/gui/picture.h"
#include "ui_sample.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Links the plugin in statically, which lets the form editor and QUiLoader in this program find
// the components without a plugin file.
Q_IMPORT_PLUGIN(Plugin)

namespace orv {
namespace {

// The plugin reads the list of classes when Qt first asks for it, so the probe is entered beforehand.
const bool kProbeRegistered = [] {
    RegisterComponents<TProbe>("Tests", "TProbe", "probe.h");
    // Changes two properties on purpose, so that the undo test can tell one step from two.
    designer::RegisterPropertyEditor({"orv::TProbe", "Pen", [](TControl& control) {
                                          static_cast<TProbe&>(control).Pen().SetStyle(psDash);
                                          static_cast<TProbe&>(control).SetCaption("dashed");
                                      }});
    return true;
}();

// Gives an empty array if the file cannot be opened.
QByteArray SampleForm() {
    QFile file(ORVELLE_SAMPLE_FORM);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The form is taken by value because QBuffer wants an array it could modify, which must live until
// the load is done. The widget has no parent, so the caller owns it.
std::unique_ptr<QWidget> Load(QByteArray form) {
    QBuffer buffer(&form);
    QUiLoader loader;
    return std::unique_ptr<QWidget>(loader.load(&buffer));
}

void ExpectSampleValues(QWidget& form) {
    const auto& fill = *form.findChild<TGradFill*>();
    EXPECT_EQ(fill.geometry(), QRect(10, 20, 150, 80));
    EXPECT_EQ(fill.Anchors(), (TAnchors{akTop, akRight}));
    EXPECT_EQ(fill.Font().Size(), 14);
    EXPECT_EQ(fill.Font().Color(), clBtnText);
    // The sample hides this control. Designer shows it all the same while the form is edited, and
    // must still save it as hidden.
    EXPECT_FALSE(fill.Visible() || fill.IsDesigning());
    EXPECT_TRUE(fill.ColorFlipped());
    EXPECT_EQ(fill.ColorFirst(), clBlue);
    EXPECT_EQ(fill.ColorLast(), clLime);
    EXPECT_EQ(fill.FillType(), gtRadial);
    EXPECT_EQ(fill.NrColors(), 99);

    auto& probe = *form.findChild<TProbe*>("probe");
    EXPECT_TRUE(probe.setWhileLoading);
    EXPECT_EQ(probe.loads, 1);
    EXPECT_TRUE(probe.Anchors().Empty());
    EXPECT_EQ(probe.Byte(), 200);
    // Small enough that a fixed number of decimals would lose it.
    EXPECT_EQ(probe.Real(), 1.234567e-13);
    // Letters outside ASCII, markup characters, a backslash and a line break have to survive both
    // the XML of the form and the C++ source that uic makes of it.
    EXPECT_EQ(probe.Caption(), "Größe <\"1\">\\\nµm");
    EXPECT_EQ(probe.TitleFont().Name(), TFont().Name());
    EXPECT_EQ(probe.TitleFont().Size(), 12);
    EXPECT_EQ(probe.TitleFont().Style(), TFontStyles{fsBold});
    EXPECT_EQ(probe.FrameStyle(), fsEngraved);
    EXPECT_EQ(probe.Styles(), TFontStyles{fsItalic});
    EXPECT_EQ(probe.Pen().Style(), psDot);
    // The reference must lead to the widget in this very form, since each load creates its own
    // pair.
    EXPECT_EQ(probe.Partner(), form.findChild<TProbe*>("later"));

    auto& holder = *form.findChild<TRLEncoderHolder*>();
    EXPECT_EQ(holder.Component().BufLeng(), 64);
    // The form is not shown here, so isVisible would be false for any child. isVisibleTo asks
    // whether the holder would appear together with the form.
    EXPECT_FALSE(holder.isVisibleTo(&form));
}

TEST(Form, GivesItsValuesThroughUic) {
    QWidget form;
    // The Ui object may go at once, because the widgets it creates belong to the form.
    Ui::Sample().setupUi(&form);
    ExpectSampleValues(form);
}

TEST(Form, GivesItsValuesThroughQUiLoader) {
    ExpectSampleValues(*Load(SampleForm()));
}

TEST(Plugin, OffersEveryComponentWithAnIconAndAWidget) {
    QPluginLoader loader(ORVELLE_PLUGIN);
    const auto* plugin = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_TRUE(plugin) << loader.errorString().toStdString();
    QWidget form;
    for (QDesignerCustomWidgetInterface* entry : plugin->customWidgets()) {
        // The probe comes from this test program and is registered under another group.
        if (entry->name() == "orv::TProbe") continue;
        SCOPED_TRACE(entry->name().toStdString());
        EXPECT_EQ(entry->group(), "ORV");
        EXPECT_FALSE(entry->icon().isNull());
        // The form is the parent and deletes the widgets at the end.
        const QWidget* widget = entry->createWidget(&form);
        ASSERT_TRUE(widget) << "a component without a face needs a holder";
        EXPECT_EQ(widget->metaObject()->className(), entry->name());
    }
    // The search goes by meta-object, so it succeeds if the plugin creates the same class that
    // this program is linked with, not a second copy of it.
    EXPECT_TRUE(form.findChild<TGradFill*>());
}

// While one lives, what is allocated is not reported as a leak.
class LeaksIgnored {
public:
#ifdef __SANITIZE_ADDRESS__
    LeaksIgnored() { __lsan_disable(); }
    ~LeaksIgnored() { __lsan_enable(); }
#else
    // Written out rather than defaulted, so that a variable that is declared just for its lifetime
    // draws no warning about being unused.
    LeaksIgnored() {}
    ~LeaksIgnored() {}
#endif
    // A copy would enable leak detection once more than it was disabled.
    LeaksIgnored(const LeaksIgnored&) = delete;
    LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

// The sample form, open in Designer's form editor.
class Designer : public testing::Test {
protected:
    // The plugins are initialized before the sample is read, as its classes must be known by then.
    // The integration carries what is entered in the property editor over to the form window.
    Designer() {
        QDesignerComponents::initializePlugins(editor_.get());
        editor_->setPropertyEditor(QDesignerComponents::createPropertyEditor(editor_.get(), &window_));
        editor_->setIntegration(new QDesignerIntegration(editor_.get(), editor_.get()));
        form_.reset(editor_->formWindowManager()->createFormWindow());
        form_->setContents(QString::fromUtf8(SampleForm()));
    }

    // Opens the line in which Designer's property editor edits the value of a property of `widget`.
    QLineEdit* EditValue(QWidget& widget, const QString& property) {
        QDesignerPropertyEditorInterface& properties = *editor_->propertyEditor();
        editor_->formWindowManager()->setActiveFormWindow(form_.get());
        form_->clearSelection();
        form_->selectWidget(&widget);
        properties.setObject(&widget);
        // High enough to show many rows at once.
        window_.resize(400, 900);
        properties.resize(window_.size());
        test::Show(window_);
        auto& tree = *properties.findChild<QTreeView*>();
        // The search runs through the nested groups too and stops at the first exact match in the
        // name column.
        const QModelIndexList names = tree.model()->match(tree.model()->index(0, 0), Qt::DisplayRole,
                                                          property, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (names.isEmpty()) return nullptr;
        // The click below needs a rectangle inside the viewport.
        tree.scrollTo(names[0]);
        // Without a current row the click opens the editor anew, also when the same property was
        // edited just before.
        tree.clearSelection();
        tree.setCurrentIndex({});
        // Designer 6.4 never frees the icon-theme part of the editor that it opens here.
        const LeaksIgnored designersOwn;
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualRect(names[0].siblingAtColumn(1)).center());
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    // Members are destroyed in reverse order: the form window first, then the window that holds
    // the property editor, and last the form editor that both work with.
    std::unique_ptr<QDesignerFormEditorInterface> editor_{QDesignerComponents::createFormEditor(nullptr)};
    QWidget window_;
    std::unique_ptr<QDesignerFormWindowInterface> form_;
};

TEST_F(Designer, ShowsEverythingAndSavesWhatItRead) {
    const auto controls = form_->findChildren<TControl*>();
    ASSERT_EQ(controls.size(), 4);
    // Includes the control that the sample hides: while designing, it has to be visible to be
    // edited.
    for (const TControl* control : controls) EXPECT_TRUE(control->IsDesigning() && !control->isHidden());
    EXPECT_TRUE(form_->findChild<TProbe*>("probe")->setWhileLoading);
    // What is saved must still be the sample, with nothing of the design state in it.
    ExpectSampleValues(*Load(form_->contents().toUtf8()));
}

TEST_F(Designer, AFreshlyDroppedComponentLooksAsItsFormWillLook) {
    QPluginLoader loader(ORVELLE_PLUGIN);
    const auto* plugin = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_TRUE(plugin);
    const auto entries = plugin->customWidgets();
    const auto entry = std::ranges::find(entries, "orv::TColSel", &QDesignerCustomWidgetInterface::name);
    ASSERT_NE(entry, entries.end());
    auto* dropped = qobject_cast<TColSel*>((*entry)->createWidget(form_->mainContainer()));
    ASSERT_TRUE(dropped && dropped->IsDesigning());
    EXPECT_EQ(dropped->GetSelColorID(), "clBlack");

    // The counterpart for the comparison is a new component that has been through a form, as it
    // would be at run time.
    const TColSel fresh;
    const test::Reloaded<TColSel> atRunTime(fresh);
    ASSERT_EQ(atRunTime->GetSelColorID(), "clBlack");
    // The pictures can match just when both have the same size.
    dropped->resize(atRunTime->size());
    EXPECT_EQ(test::CountDifferences(test::PictureOf(*dropped), test::PictureOf(atRunTime[0])), 0);
}

TEST_F(Designer, SavesWhatASetterChangesBesidesItsOwnProperty) {
    auto* fill = form_->findChild<TGradFill*>();
    // The sample has blue and lime, flipped. This sets the first colour to its default, and
    // switching the flip off then swaps the two, so lime becomes the first. Both colours must
    // reach the saved form, although the second command names neither.
    form_->cursor()->resetWidgetProperty(fill, "ColorFirst");
    form_->cursor()->setWidgetProperty(fill, "ColorFlipped", false);
    const auto saved = Load(form_->contents().toUtf8());
    EXPECT_EQ(saved->findChild<TGradFill*>()->ColorFirst(), clLime);
    EXPECT_EQ(saved->findChild<TGradFill*>()->ColorLast(), fill->ColorLast());
}

TEST_F(Designer, ARefusedEntryKeepsTheValueAndSaysWhyOnceItEnds) {
    test::MessageBoxes messages;
    auto& probe = *form_->findChild<TProbe*>("probe");
    const double before = probe.Real();
    // Starts from an unmodified form, so that a set flag comes from the entry alone.
    form_->setDirty(false);
    const struct {
        const char* typed;
        double held;
        std::vector<std::string> said;
    } entries[] = {{"abc", before, {"'abc' is not a valid floating point value"}},
                   {"2.5x", before, {"'2.5x' is not a valid floating point value"}},
                   {"-", before, {"'-' is not a valid floating point value"}},
                   {"x1e3", 1000, {}}};
    for (const auto& [typed, held, said] : entries) {
        QLineEdit* line = EditValue(probe, "Real");
        ASSERT_TRUE(line) << typed;
        line->selectAll();
        QTest::keyClicks(line, typed);
        if (typed == std::string("x1e3")) {  // a slip, mended before Return
            // Removes the x in front, which leaves 1e3, that is 1000. No message may have appeared
            // while the entry was still wrong.
            QTest::keyClick(line, Qt::Key_Home);
            QTest::keyClick(line, Qt::Key_Delete);
        }
        QTest::keyClick(line, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(probe.Real(), held) << typed;
        // Comparing the whole list also catches a message that is shown twice.
        EXPECT_EQ(messages.Take(), said) << typed;
        EXPECT_EQ(form_->isDirty(), held != before) << typed;
        EXPECT_EQ(form_->commandHistory()->count(), held != before ? 1 : 0) << typed;
    }
}

TEST_F(Designer, APropertyEditorMakesOneStepOfUndo) {
    auto* probe = form_->findChild<TProbe*>("probe");
    const std::string caption = probe->Caption();
    const auto* menu = qt_extension<QDesignerTaskMenuExtension*>(editor_->extensionManager(), probe);
    ASSERT_TRUE(menu);
    menu->preferredEditAction()->trigger();
    EXPECT_EQ(probe->Pen().Style(), psDash);
    EXPECT_EQ(probe->Caption(), "dashed");
    // A single undo has to restore the pen and the caption together.
    form_->commandHistory()->undo();
    EXPECT_EQ(probe->Pen().Style(), psDot);
    EXPECT_EQ(probe->Caption(), caption);
}

TEST_F(Designer, ShowsA3DPlotAsTheFormWillAfterItIsSized) {
    const struct {
        const char* className;
        QRect dropped;
    } cases[] = {{"orv::TPlot3D", {10, 10, 650, 500}}, {"orv::TRot3D", {10, 10, 450, 300}}};
    for (const auto& [className, dropped] : cases) {
        SCOPED_TRACE(className);
        // As Designer saves a plot that has just been dropped, at its first size.
        form_->setContents(
            QString(R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
            <property name="geometry"><rect><x>0</x><y>0</y><width>700</width><height>560</height></rect>
            </property><widget class="%1" name="plot"><property name="geometry"><rect><x>%2</x><y>%3</y>
            <width>%4</width><height>%5</height></rect></property></widget></widget></ui>)")
                .arg(className)
                .arg(dropped.x())
                .arg(dropped.y())
                .arg(dropped.width())
                .arg(dropped.height()));
        auto* plot = form_->findChild<TCustomPlot3D*>("plot");
        ASSERT_TRUE(plot && plot->IsDesigning());
        // Goes through the cursor, like a change made by the user, so that the form saves it. The
        // centre must follow to half of 320 by 240, which is 160, 120.
        form_->cursor()->setWidgetProperty(plot, "geometry", QRect(10, 10, 320, 240));
        if (auto* surface = qobject_cast<TPlot3D*>(plot)) {
            form_->cursor()->setWidgetProperty(plot, "Magnification", QByteArray("0.5"));
            // The loaded plot gets the same 3 by 3 grid below, so that both pictures show the same
            // data.
            surface->GridMat().Resize(3, 3);
        }
        const TBitmap designed = test::PictureOf(*plot);

        const auto form = Load(form_->contents().toUtf8());
        auto* shown = form->findChild<TCustomPlot3D*>("plot");
        ASSERT_TRUE(shown && !shown->IsDesigning());
        EXPECT_EQ((TPoint{shown->CentX(), shown->CentY()}), (TPoint{160, 120}));
        if (auto* surface = qobject_cast<TPlot3D*>(shown)) surface->GridMat().Resize(3, 3);
        EXPECT_EQ(test::CountDifferences(test::PictureOf(*shown), designed), 0);
        // The frame of the cube must lie wholly inside the picture; touching an edge would mean
        // that it may be cut off.
        const TRect box = test::BoundsOf(designed, plot->ColorCubeFrame());
        EXPECT_TRUE(box.Left > 0 && box.Top > 0 && box.Right < 320 && box.Bottom < 240)
            << testing::PrintToString(box);
    }
}

}  // namespace
}  // namespace orv
