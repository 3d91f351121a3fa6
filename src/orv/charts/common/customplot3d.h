// What the surface plot and the rotatable plot have in common: a centre that the view turns about, the box
// around the data, the frame, dragging with the mouse, and the export of the picture.
//
// Setting a property repaints at once. The centre is a pixel of the control and stays where it is when the
// control is resized; a host that wants it in the middle sets it in `OnResize`. In the form designer the
// centre keeps its place relative to the size instead, so that a plot dropped on a form and then sized
// shows its box where it was seen.
#pragma once

#include <orv/charts/common/cube.h>
#include <orv/gui/frame.h>
#include <orv/gui/graphiccontrol.h>

#include <type_traits>

namespace orv {

/// The base of `TPlot3D` and `TRot3D`.
class TCustomPlot3D : public TGraphicControl {
    Q_OBJECT

public:
    /// The pixel at which the middle of the box appears. `TRot3D` keeps it within the control, `TPlot3D`
    /// within one width or height of it; panning with the mouse knows no limit.
    int CentX() const { return centre_.X; }
    int CentY() const { return centre_.Y; }
    void SetCentX(int x);
    void SetCentY(int y);

    /// How the box is drawn; `bbFaces` at first.
    TBoundingBox BoundBoxStyle() const { return box_.kind; }
    void SetBoundBoxStyle(TBoundingBox style) { Change(box_.kind, style); }

    /// The colour of the box's visible edges.
    TColor ColorCubeFrame() const { return box_.edge; }
    void SetColCubeFrame(TColor color) { Store(box_.edge, color); }

    /// The colour of its three edges at the back.
    TColor ColorCubeHidLin() const { return box_.hiddenEdge; }
    void SetColCubeHidLin(TColor color) { Store(box_.hiddenEdge, color); }

    /// The colour of a face that is seen edge-on.
    TColor ColorCubeFaceLow() const { return box_.faceLow; }
    void SetColCubeFaceLow(TColor color) { Store(box_.faceLow, color); }

    /// The colour of a face that is seen squarely.
    TColor ColorCubeFaceHigh() const { return box_.faceHigh; }
    void SetColCubeFaceHigh(TColor color) { Store(box_.faceHigh, color); }

    /// The frame along the edge of the control; `fsLowered` at first.
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style) { Change(frameStyle_, style); }

    /// The colour of an `fsSimple` frame.
    TColor ColorFrame() const { return colorFrame_; }
    void SetFrameCol(TColor color) { Store(colorFrame_, color); }

    /// The colours of the other frames. They are grey and white until the scheme is changed.
    TColorScheme ColorScheme() const { return colorScheme_; }
    void SetColorScheme(TColorScheme scheme);

    /// Puts the picture on the clipboard as a bitmap.
    void CopyToClipboard();

    /// Puts the picture on the clipboard as an enhanced metafile.
    void CopyToClipboardWMF();

    /// Writes the picture as a bitmap. ".bmp" replaces everything from the first dot of the file's name.
    /// Raises an exception if the file cannot be written.
    void CopyToBMP(std::string_view fileName);

    /// The same as an enhanced metafile, with the extension ".wmf".
    void CopyToWMF(std::string_view fileName);

protected:
    /// `centreSlack` is the number of widths or heights by which the centre may lie outside the control.
    TCustomPlot3D(TOwner owner, TImageSize size, int centreSlack);

    /// Draws the whole picture, in colour.
    virtual void DrawPicture(TCanvas& canvas) = 0;

    /// Remembers the view, as that from which a drag would start.
    virtual void BeginDrag() = 0;

    /// The mouse is over the control with a button held, `back` pixels left of and above the drag's start.
    virtual void DragView(TShiftState shift, TPoint back) = 0;

    /// Puts the centre where a drag by `back` takes it.
    void Pan(TPoint back) { centre_ = dragCentre_ - back; }

    /// Gives the canvas fresh tools and fills the picture.
    void ClearPicture(TCanvas& canvas, TColor background) const;
    void ConstructFrame(TCanvas& canvas) const;

    /// Builds a picture off the screen with `draw` and shows it. Does nothing within another such call, so
    /// a handler may set properties while the plot is being drawn.
    void ShowPicture(const std::function<void(TCanvas&)>& draw);

    /// Paints at once, unless a form is being loaded.
    void Repaint() override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Loaded() override;
    void Resize() override;

    TPoint centre_;
    cube::Style box_;

private:
    // A centre and the size of the control at that time.
    struct Placing {
        TPoint centre;
        TImageSize size;
    };

    void SetCentre(int& coordinate, int value, int extent);
    void AnchorDrag(TPoint at);
    TBitmap AsBitmap();

    int centreSlack_;
    Placing placed_;  // Where the centre was last put, other than by a change of size in the designer.
    Placing fitted_;  // The centre and the size after the last change of size.
    TFrameStyle frameStyle_ = fsLowered;
    TColor colorFrame_ = clBlack;
    TColorScheme colorScheme_ = csSystem;
    FrameColors frameColors_;
    TPoint dragOrigin_;
    TPoint dragCentre_;
    TBitmap offScreen_;
    bool drawing_ = false;

    ORV_PUBLISH(int, CentX)
    ORV_PUBLISH(int, CentY)
    ORV_PUBLISH(orv::orvbase::TBoundingBox, BoundBoxStyle)
    ORV_PUBLISH_VIA(QColor, ColorCubeFrame, SetColCubeFrame)
    ORV_PUBLISH_VIA(QColor, ColorCubeHidLin, SetColCubeHidLin)
    ORV_PUBLISH_VIA(QColor, ColorCubeFaceLow, SetColCubeFaceLow)
    ORV_PUBLISH_VIA(QColor, ColorCubeFaceHigh, SetColCubeFaceHigh)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH_VIA(QColor, ColorFrame, SetFrameCol)
    ORV_PUBLISH(orv::orvbase::TColorScheme, ColorScheme)
};

}  // namespace orv
