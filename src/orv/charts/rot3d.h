// TRot3D shows marks and lines in space, in a box that the user turns with the mouse.
//
//     auto* plot = new orv::TRot3D(&window);
//     plot->SetDataColor(orv::clNavy);
//     plot->Moveto(1, 0, 0);
//     for (double t = 0; t < 30; t += 0.1) plot->Drawto(std::cos(t), std::sin(t), t);
//     plot->MarkAt(0, 0, 15, 24);
//     plot->MakeVisible();
//
// The drawing commands only record items. `MakeVisible` takes them into the model that is shown, whose origin
// is the middle of the box and in which, unless the scale is set by hand, the data fill the box. Items are
// drawn in the order of their recording, whatever their depth. A point that is not finite leaves a gap.
//
// Besides the sixteen standard colours, a picture has room for sixteen others; all further ones show as the
// last of these. The centre, the box, the frame and the export are those of `TCustomPlot3D`.
#pragma once

#include <orv/charts/common/customplot3d.h>
#include <orv/charts/rot3d/model.h>

#include <string>

namespace orv {

/// A plot of points and lines in space. It starts empty, at 450 x 300 pixels.
class TRot3D : public TCustomPlot3D {
    Q_OBJECT

public:
    using ItemType = rot3d::ItemType;
    using MouseActMode = rot3d::MouseActMode;
    using TDrawCan = rot3d::TDrawCan;

    /// A plot that `owner` frees.
    explicit TRot3D(TOwner owner = {});

    // ---- Recording

    /// The colour of the items to come; black at first.
    TColor DataColor() const { return dataColor_; }
    void SetDataColor(TColor color) { SetDataCol(color); }
    void SetDataCol(TColor color) { dataColor_ = color; }

    /// A number of the host's that the items to come carry.
    int DataTag() const { return dataTag_; }
    void SetDataTag(int tag) { dataTag_ = tag; }

    /// A mark: a shape for 0..47 (see `DrawMark`), otherwise the character with that code.
    void MarkAt(double x, double y, double z, std::uint8_t mark);

    /// Begins a curve.
    void Moveto(double x, double y, double z);

    /// Goes on with it. After a mark, begin anew with `Moveto`.
    void Drawto(double x, double y, double z);

    /// A line of its own.
    void Line(double x1, double y1, double z1, double x2, double y2, double z2);

    /// Works out the automatic origin and scale, takes the items into the model and repaints. With an empty
    /// list it does not repaint.
    void MakeVisible();

    // ---- The list. None of these repaints. A pointer to an item is valid until that item is removed.

    /// The first record. Follow `Next` until a record has the kind `tkNone`.
    TDrawCan* GetFirstItemLL() { return &items_.First(); }

    /// The kind of the first and of the last item; `tkNone` for an empty list.
    ItemType GetTypeOfFirstItem() const { return items_.First().Kind; }
    ItemType GetTypeOfLastItem() const { return items_.Last().Kind; }

    /// A copy of a record; one of kind `tkNone` for null.
    TDrawCan GetItemParams(const TDrawCan* item) const { return item ? *item : TDrawCan{}; }

    /// Replaces all that an item holds, except its link. Nothing happens to null or to the end record, or for
    /// the kinds `tkNone` and `tkEverything`.
    void SetItemParams(TDrawCan* item, const TDrawCan& params);

    /// Remove the first item, the last item or all, from the list and from the model.
    void RemoveFirstItem();
    void RemoveLastItem();
    void Clear();

    /// The item of that kind whose first point is nearest, and its distance. Null if there is none; `dist` is
    /// then about 1.3e154.
    TDrawCan* FindNearestItemReal(double x, double y, double z, ItemType kind, double& dist);

    /// The same in pixels, among the items that were made visible. A line counts with both its ends.
    TDrawCan* FindNearestItemScreen(int x, int y, ItemType kind, double& dist);

    // ---- From the data to the model. Origin and scale take effect at the next `MakeVisible`.

    /// Whether the origin is taken from the points, as it is at first: the middle of their range where
    /// `AutoScale` fills the box with them, and otherwise their mean. Changing it calls `MakeVisible`.
    bool AutoOrigin() const { return fit_.autoOrigin; }
    void SetAutoOrigin(bool automatic) { Refit(fit_.autoOrigin, automatic); }

    /// Whether each axis is scaled to its data, as it is at first: the point farthest from the origin lies on
    /// a face of the box. Changing it calls `MakeVisible`.
    bool AutoScale() const { return fit_.autoScale; }
    void SetAutoScale(bool automatic) { Refit(fit_.autoScale, automatic); }

    /// Whether all axes have one scale: the smallest automatic one among the axes along which the data are
    /// not flat, or `ScaleFactX`. Changing it calls `MakeVisible`.
    bool IsoMetric() const { return fit_.isometric; }
    void SetIsoMetric(bool isometric) { Refit(fit_.isometric, isometric); }

    /// The point of the data that lies in the middle of the box.
    double OriginX() const { return GetOriginX(); }
    double OriginY() const { return GetOriginY(); }
    double OriginZ() const { return GetOriginZ(); }
    double GetOriginX() const { return fit_.origin[0]; }
    double GetOriginY() const { return fit_.origin[1]; }
    double GetOriginZ() const { return fit_.origin[2]; }
    void SetOriginX(double x) { Change(fit_.origin[0], x); }
    void SetOriginY(double y) { Change(fit_.origin[1], y); }
    void SetOriginZ(double z) { Change(fit_.origin[2], z); }
    void SetOrigins(double x, double y, double z) { Change(fit_.origin, {x, y, z}); }

    /// Units of the model for one of the data.
    double ScaleFactX() const { return GetScaleFactX(); }
    double ScaleFactY() const { return GetScaleFactY(); }
    double ScaleFactZ() const { return GetScaleFactZ(); }
    double GetScaleFactX() const { return fit_.scale[0]; }
    double GetScaleFactY() const { return fit_.scale[1]; }
    double GetScaleFactZ() const { return fit_.scale[2]; }
    void SetScaleFactX(double factor) { Change(fit_.scale[0], factor); }
    void SetScaleFactY(double factor) { Change(fit_.scale[1], factor); }
    void SetScaleFactZ(double factor) { Change(fit_.scale[2], factor); }
    void SetScaleFactors(double x, double y, double z) { Change(fit_.scale, {x, y, z}); }

    // ---- View

    /// The model is turned about X, then Y, then Z, by these angles in degrees; 60, 45 and 90 at first.
    double ViewAngleX() const { return GetViewAngleX(); }
    double ViewAngleY() const { return GetViewAngleY(); }
    double ViewAngleZ() const { return GetViewAngleZ(); }
    double GetViewAngleX() const { return angles_[0]; }
    double GetViewAngleY() const { return angles_[1]; }
    double GetViewAngleZ() const { return angles_[2]; }
    void SetViewAngleX(double angle) { SetViewAngle(0, angle); }
    void SetViewAngleY(double angle) { SetViewAngle(1, angle); }
    void SetViewAngleZ(double angle) { SetViewAngle(2, angle); }
    void SetViewAngles(double x, double y, double z);

    /// Works out the rotation anew; called after each change of an angle or of `AxDir`.
    virtual void CalcRotMatrix();

    /// Pixels for four units of the model, limited to 0.1..5; 2/3 at first. It is rounded to 2000 divided by
    /// a whole number.
    double Magnification() const { return GetMagnify(); }
    double GetMagnify() const;
    void SetMagnify(double magnification);

    /// What a drag does; `maRotate` at first.
    MouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(MouseActMode action) { mouseAction_ = action; }

    // ---- Looks

    /// The colour of the background.
    TColor ColozEzave() const { return background_; }
    void SetChartCol(TColor color) { Store(background_, color); }

    /// The edge of the box in units of the model: an even number in 0..2000, at first 800. With `AutoScale`
    /// a change calls `MakeVisible`, so that the data fill the new box.
    int BoundBoxSize() const { return GetBoundBoxSize(); }
    int GetBoundBoxSize() const { return 2 * halfBox_; }
    void SetBoundBoxSize(int size);

    /// Whether the positive halves of the axes are drawn and named, as they are at first.
    bool ShowAxes() const { return showAxes_; }
    void SetShowAxes(bool show) { Change(showAxes_, show); }

    /// Their length in units of the model, limited to 0..2000; 900 at first.
    int AxSize() const { return axSize_; }
    void SetAxSize(int size);

    /// Their handedness; `adLeftHanded` at first.
    TAxDir AxDir() const { return axDir_; }
    void SetAxDir(TAxDir handedness);

    /// Their names, which are written in `Font`.
    const std::string& AxNameX() const { return GetAxNameX(); }
    const std::string& AxNameY() const { return GetAxNameY(); }
    const std::string& AxNameZ() const { return GetAxNameZ(); }
    const std::string& GetAxNameX() const { return axNames_[0]; }
    const std::string& GetAxNameY() const { return axNames_[1]; }
    const std::string& GetAxNameZ() const { return axNames_[2]; }
    void SetAxNameX(std::string_view name) { Change(axNames_[0], std::string(name)); }
    void SetAxNameY(std::string_view name) { Change(axNames_[1], std::string(name)); }
    void SetAxNameZ(std::string_view name) { Change(axNames_[2], std::string(name)); }

    /// The style of the marks that are characters. Their family is that of `Font`.
    TFontStyles TextFontStyle() const { return textFontStyle_; }
    void SetTextFontStyle(TFontStyles style) { Store(textFontStyle_, style); }

    /// Their size in points; 8 at first.
    std::uint8_t TextMarkSize() const { return textMarkSize_; }
    void SetTextMarkSize(std::uint8_t points) { Store(textMarkSize_, points); }

    // ---- Output

    /// Draws the model as it was last made visible.
    void Paint() override;

    /// The three steps of a picture, for a canvas of the host's: the background; the box, the axes and the
    /// items; the frame. The first gives the canvas fresh tools and clips it to the size of the plot.
    void InitGraf(TCanvas& canvas, bool blackWhite) const;
    void ConstructDataBmp(TCanvas& canvas, bool blackWhite) const;
    using TCustomPlot3D::ConstructFrame;

    /// Draws a mark on any canvas with that canvas's tools, as for a legend.
    void DrawMarkOnCanvas(TCanvas& canvas, std::uint8_t mark, int x, int y) const;

    /// Prints a page with the plot in its top left corner, `scaleF` times as large as on the screen. With
    /// `blackWhite` the background is white and the items are black. Raises `EPrinter` if that fails.
    void Printit(double scaleF, bool blackWhite);

protected:
    void DrawPicture(TCanvas& canvas) override { DrawPicture(canvas, false); }
    void BeginDrag() override;
    void DragView(TShiftState shift, TPoint back) override;

private:
    void Append(TDrawCan item);
    void Refit(bool& option, bool value);
    void SetViewAngle(std::size_t axis, double angle);
    void Rotated();

    rot3d::Projection CurrentProjection() const { return {rotation_, divisor_, centre_}; }
    void DrawPicture(TCanvas& canvas, bool blackWhite) const;
    void DrawAxes(TCanvas& canvas) const;
    void DrawAxisNames(TCanvas& canvas) const;

    rot3d::ItemList items_;
    rot3d::Model model_;
    rot3d::Fit fit_;
    TColor dataColor_ = clBlack;
    int dataTag_ = 0;

    cube::Triple angles_{60, 45, 90};
    TAxDir axDir_ = adLeftHanded;
    rot3d::RotMatrix rotation_ = rot3d::RotationBy(angles_, axDir_);
    int divisor_ = 3000;
    MouseActMode mouseAction_ = rot3d::maRotate;
    cube::Triple dragAngles_ = angles_;
    double dragMagnification_ = 1;

    TColor background_ = clWhite;
    int halfBox_ = 400;
    bool showAxes_ = true;
    int axSize_ = 900;
    std::array<std::string, 3> axNames_{"X", "Y", "Z"};
    TFontStyles textFontStyle_;
    std::uint8_t textMarkSize_ = 8;

    ORV_PUBLISH_VIA(QColor, ColozEzave, SetChartCol)
    ORV_PUBLISH(bool, IsoMetric)
    ORV_PUBLISH(bool, AutoOrigin)
    ORV_PUBLISH(bool, AutoScale)
    ORV_PUBLISH_VIA(QByteArray, Magnification, SetMagnify)
    ORV_PUBLISH(orv::rot3d::MouseActMode, MouseAction)
    ORV_PUBLISH(int, BoundBoxSize)
    ORV_PUBLISH(orv::rot3d::TAxDir, AxDir)
    ORV_PUBLISH(int, AxSize)
    ORV_PUBLISH(QByteArray, AxNameX)
    ORV_PUBLISH(QByteArray, AxNameY)
    ORV_PUBLISH(QByteArray, AxNameZ)
    ORV_PUBLISH(bool, ShowAxes)
    ORV_PUBLISH(orv::fonttypes::TFontStyle, TextFontStyle)
    ORV_PUBLISH(int, TextMarkSize)
    ORV_PUBLISH(QByteArray, ViewAngleX)
    ORV_PUBLISH(QByteArray, ViewAngleY)
    ORV_PUBLISH(QByteArray, ViewAngleZ)
    ORV_PUBLISH(QByteArray, OriginX)
    ORV_PUBLISH(QByteArray, OriginY)
    ORV_PUBLISH(QByteArray, OriginZ)
    ORV_PUBLISHED_END
};

}  // namespace orv
