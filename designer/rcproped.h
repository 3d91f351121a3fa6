// The Cartesian chart at design time: its place on the palette, and the dialog for its background image.
#pragma once

#include <orv/charts/zezave/background.h>

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace orv::rcproped {

/// The dialog that chooses a bitmap file and the way it fills the plot area.
class TrcBakBMPEditor : public QDialog {
public:
    /// Shows the settings of `image`. A file that cannot be read leaves the preview empty.
    explicit TrcBakBMPEditor(const TBakGndImg& image, QWidget* parent = nullptr);

    /// Writes what the dialog shows into `image`.
    void ApplyTo(TBakGndImg& image) const;

    QLineEdit* const EdName;       ///< The name as it will be stored.
    QCheckBox* const CBIncldPath;  ///< Whether the name keeps its folder.
    QComboBox* const CBFillMode;
    QLabel* const Image1;   ///< The preview.
    QLabel* const LblDims;  ///< The size of the bitmap.

private:
    void Arrange();
    void SBLoadBMPClick();
    void CBIncldPathClick();
    void ShowPreview(const TBitmap& bitmap);

    std::string fullName_;
};

/// The editor of the property `BackGroundImg`.
struct TBakGndFileProperty {
    /// Runs the dialog, and changes `image` if it ends with OK.
    static void Edit(TBakGndImg& image, QWidget* parent = nullptr);
};

/// Puts `TZEzave` on the palette and gives it that editor.
void Register();

}  // namespace orv::rcproped
