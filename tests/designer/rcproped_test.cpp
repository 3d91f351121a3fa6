/*
 * Drives the background editor the way a user does, with a file dialog nested in the editor's own
 * modal dialog. Each action is queued before the call that opens its dialog, because that call
 * returns only once the dialog is closed. The same steps are run with Escape and with Return, and
 * the image must change only after Return.
 */
#include "rcproped.h"

#include <orv/gui/bitmap.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/text.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "support/gui/input.h"
#include "support/tempfolder.h"

namespace orv::rcproped {
namespace {

// Acts as the user in the next modal dialog that opens.
template <class Dialog>
void InNextDialog(std::function<void(Dialog&)> act) {
    // The zero timer fires once the dialog's event loop runs. The cast to a reference throws if
    // another kind of dialog is active.
    QTimer::singleShot(0, [act] { act(dynamic_cast<Dialog&>(*QApplication::activeModalWidget())); });
}

void PickFile(TrcBakBMPEditor& editor, const std::string& fileName) {
    InNextDialog<QFileDialog>([&](QFileDialog& files) {
        files.findChild<QLineEdit*>("fileNameEdit")->setText(ToQString(fileName));
        // QFileDialog makes accept() protected, while it is public in QDialog.
        static_cast<QDialog&>(files).accept();
    });
    editor.findChild<QToolButton*>()->click();
}

TEST(BackgroundEditor, StoresThePickedFileOnlyAfterOk) {
    const test::TempFolder folder;
    const std::string file = folder.Path("Grid.BMP");
    TBitmap(640, 480).SaveToFile(file);

    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        TBakGndImg image;
        // The file does not exist, hence the size of 0 X 0 at first.
        image.SetName("missing.bmp");
        InNextDialog<TrcBakBMPEditor>([&](TrcBakBMPEditor& editor) {
            EXPECT_EQ(editor.LblDims->text(), "0  X  0");
            EXPECT_EQ(editor.CBFillMode->currentText(), "bfStretch");
            PickFile(editor, file);
            EXPECT_EQ(editor.LblDims->text(), "640  X  480");
            EXPECT_EQ(editor.EdName->text(), "grid.bmp");
            test::Click(*editor.CBIncldPath, {8, 8});
            editor.CBFillMode->setCurrentText("bfTile");
            test::PressKey(editor, answer);
        });
        TBakGndFileProperty::Edit(image);

        const bool accepted = answer == Qt::Key_Return;
        EXPECT_EQ(image.Name(), accepted ? LowerCase(file) : "missing.bmp");
        EXPECT_EQ(image.IncludePath(), accepted);
        EXPECT_EQ(image.FillMode(), accepted ? bfTile : bfStretch);
        // A new editor built from the image shows what was really stored, not what the closed one
        // displayed.
        EXPECT_EQ(TrcBakBMPEditor(image).LblDims->text(), accepted ? "640  X  480" : "0  X  0");
    }
}

}  // namespace
}  // namespace orv::rcproped
