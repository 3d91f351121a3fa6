/*
 * Runs the dialog for a chart's background bitmap and puts the chart on the palette. `Edit` fills
 * the dialog from the image and writes back only after OK, so Cancel leaves the image as it was.
 * `fullName_` keeps the name with its folder, while the line edit shows all of it or only the last
 * part, as the check box says. `ApplyTo` reads the widgets and not `fullName_`, so a name typed by
 * hand is the one that is stored.
 */
#include "rcproped.h"

#include <orv/charts/zezave.h>
#include <orv/gui/application.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/path.h>
#include <orv/runtime/registry.h>
#include <orv/runtime/text.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "propertyeditor.h"

namespace orv::rcproped {
namespace {

constexpr QSize kPreviewSize(320, 200);

// Swallows a failed load so that the dialog can still open; `SBLoadBMPClick` lets the same failure
// out to its caller.
TBitmap BitmapOrNothing(const std::string& fileName) {
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(fileName);
    } catch (const std::exception&) {
        // The file may exist only where the finished program runs.
    }
    return bitmap;
}

}  // namespace

TrcBakBMPEditor::TrcBakBMPEditor(const TBakGndImg& image, QWidget* parent)
    : QDialog(parent),
      EdName(new QLineEdit(ToQString(image.Name()), this)),
      CBIncldPath(new QCheckBox("Include the &path", this)),
      CBFillMode(new QComboBox(this)),
      Image1(new QLabel(this)),
      LblDims(new QLabel(this)),
      fullName_(image.Name()) {
    setWindowTitle("Background Image");
    // Each item carries its enumeration value as data, and both the constructor and `ApplyTo` go
    // by that, so the order of the items is free to change.
    CBFillMode->addItem("bfSimple", int{bfSimple});
    CBFillMode->addItem("bfStretch", int{bfStretch});
    CBFillMode->addItem("bfTile", int{bfTile});
    // `findData` gives -1 for a mode that is not listed, which leaves nothing selected; `ApplyTo`
    // then stores `bfStretch`.
    CBFillMode->setCurrentIndex(CBFillMode->findData(int{image.FillMode()}));
    CBIncldPath->setChecked(image.IncludePath());
    connect(CBIncldPath, &QCheckBox::toggled, this, &TrcBakBMPEditor::CBIncldPathClick);
    Arrange();
    ShowPreview(BitmapOrNothing(fullName_));
}

void TrcBakBMPEditor::Arrange() {
    auto* browse = new QToolButton(this);
    browse->setText("...");
    browse->setToolTip("Choose a bitmap file");
    connect(browse, &QToolButton::clicked, this, [this] { detail::Guarded([this] { SBLoadBMPClick(); }); });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(EdName);
    nameRow->addWidget(browse);

    Image1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(kPreviewSize);
    LblDims->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow("File:", nameRow);
    form->addRow(QString(), CBIncldPath);
    form->addRow("&Fill mode:", CBFillMode);
    form->addRow(Image1);
    form->addRow(LblDims);
    form->addRow(buttons);
}

void TrcBakBMPEditor::SBLoadBMPClick() {
    const QString picked = QFileDialog::getOpenFileName(this, {}, {}, "Bitmap Files (*.bmp *.BMP)");
    if (picked.isEmpty()) return;
    fullName_ = LowerCase(FromQString(picked));
    CBIncldPathClick();
    TBitmap bitmap;
    // Opens the file under the name as picked, because the lower-case form in `fullName_` need not
    // exist on a case-sensitive file system.
    bitmap.LoadFromFile(FromQString(picked));
    ShowPreview(bitmap);
}

void TrcBakBMPEditor::CBIncldPathClick() {
    // Starts from `fullName_` each time, so ticking the box brings back the folder that clearing
    // it took away: "/img/back.bmp" becomes "back.bmp" and then "/img/back.bmp" again. Text typed
    // into the line is replaced.
    EdName->setText(ToQString(CBIncldPath->isChecked() ? fullName_ : ExtractFileName(fullName_)));
}

void TrcBakBMPEditor::ShowPreview(const TBitmap& bitmap) {
    QImage preview = ToQImage(bitmap);
    // `expandedTo` takes the larger width and the larger height, so the result equals
    // `kPreviewSize` only if the image fits both ways. A bitmap of 640 x 200 gives 640 x 200 and
    // is scaled to 320 x 100; one of 100 x 50 gives 320 x 200 and keeps its size.
    if (preview.size().expandedTo(kPreviewSize) != kPreviewSize) {
        preview = preview.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    Image1->setPixmap(QPixmap::fromImage(preview));
    LblDims->setText(QString("%1  X  %2").arg(bitmap.Width()).arg(bitmap.Height()));
}

void TrcBakBMPEditor::ApplyTo(TBakGndImg& image) const {
    const QVariant fillMode = CBFillMode->currentData();
    image.SetIncludePath(CBIncldPath->isChecked());
    image.SetName(FromQString(EdName->text()));
    image.SetFillMode(fillMode.isValid() ? static_cast<TBkgFill>(fillMode.toInt()) : bfStretch);
}

void TBakGndFileProperty::Edit(TBakGndImg& image, QWidget* parent) {
    TrcBakBMPEditor dialog(image, parent);
    if (dialog.exec() == QDialog::Accepted) dialog.ApplyTo(image);
}

void Register() {
    RegisterComponents<TZEzave>(kPalettePage, "TZEzave", "orv/charts/zezave.h");
    // The cast to `TZEzave` relies on this class name: the menu is made only for controls whose
    // class is exactly "orv::TZEzave".
    designer::RegisterPropertyEditor({"orv::TZEzave", "BackGroundImg", [](TControl& chart) {
                                          TBakGndFileProperty::Edit(
                                              static_cast<TZEzave&>(chart).BackGroundImg(), chart.window());
                                      }});
}

}  // namespace orv::rcproped
