// A drawing recorded as an enhanced metafile (EMF), the vector format that office programs import.
//
//     TMetafile metafile(240, 160);
//     metafile.Canvas().Ellipse(10, 10, 230, 150);
//     metafile.SaveToFile("ellipse.emf");
//
// A metafile is only written, never read or played back.
#pragma once

#include <orv/gui/canvas.h>

#include <memory>
#include <string>
#include <string_view>

namespace orv {

namespace detail {
class MetafileDevice;
}

/// Records everything that is drawn on its canvas.
class TMetafile {
public:
    /// An empty drawing of that many screen pixels. Its frame runs from the first pixel to the last:
    /// (0, 0) to (width - 1, height - 1), converted to hundredths of a millimetre.
    TMetafile(int width, int height);
    ~TMetafile();

    /// The canvas to draw on.
    TCanvas& Canvas() { return canvas_; }

    /// Scales what is drawn from now on, equally in both directions: `windowExt` units of the canvas
    /// become `viewportExt` pixels of the drawing. Both must be positive.
    void SetMapping(TPoint windowExt, TPoint viewportExt);

    /// The bytes of a complete file with all that has been drawn so far.
    std::string Bytes() const;

    /// Writes `Bytes` to a file. Raises `EInOutError` if it cannot be written in full.
    void SaveToFile(std::string_view fileName) const;

private:
    std::unique_ptr<detail::MetafileDevice> device_;
    TCanvas canvas_;
};

}  // namespace orv
