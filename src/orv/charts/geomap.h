// TGeoMap shows a scanned or drawn map at its natural size, converts between its pixels and geographic
// coordinates, and marks places on it. The user pans it with the left mouse button.
//
//     auto* map = new orv::TGeoMap(&window);
//     map->LoadCalDataFromXMLFile("coast.xml", "");   // loads the image that the file names
//     map->AddLandMark(48.2, 16.4);
//     map->OnClick = [map](orv::TObject&) {
//         map->AddLandMark(map->LastMClickLatitude(), map->LastMClickLongitude());
//     };
//
// A map is calibrated by points on its own meridians and parallels: see <orv/charts/geomap/calibration.h>.
// Pixels are those of the image, except in the mouse events and in `OnDataRendered`, where they are
// those of the control; `TopLeft` is the difference. Lines and landmarks are numbered from 1.
//
// A change repaints the map. Any number of changes in a row cost one paint, unless `OnDataRendered` has
// a handler: that sees each of them at once, so set it after adding many landmarks.
#pragma once

#include <orv/charts/geomap/calibration.h>
#include <orv/charts/geomap/error.h>
#include <orv/charts/geomap/landmarks.h>
#include <orv/foundation/orvbase.h>
#include <orv/gui/graphiccontrol.h>

#include <bitset>
#include <iosfwd>
#include <optional>

namespace orv::geomap {
ORV_ENUM_NAMESPACE

/// What is shown of the calibration: its points as crosses, its fitted lines, or both.
enum TShowGrat { sgNone, sgPoints, sgLines, sgPointsAndLines };
ORV_ENUM(TShowGrat)

/// The map has been drawn on `canvas`, all but its frame.
using TRenderEvent = std::function<void(TObject& sender, TCanvas& canvas)>;

/// Puts `TGeoMap` on the palette.
void Register();

}  // namespace orv::geomap

namespace orv {

ORV_USING_ENUM(geomap::TShowGrat)

/// An image is about to be loaded. The handler may change `fileName`, to add a folder for instance.
using TMapImgRequestEvent = std::function<void(TObject& sender, std::string& fileName)>;

/// A landmark is about to be added or removed. Clearing `allowed` prevents that.
using TLandMarkActionEvent = std::function<void(TObject& sender, bool& allowed, TLandMarkAction action,
                                                const TLandMark& landMarkData)>;

/// A calibrated map. It starts at 500 x 400 pixels, without image, calibration or landmarks.
class TGeoMap : public TGraphicControl {
    Q_OBJECT

public:
    /// The largest image, in pixels.
    static constexpr int kMaxImagePixels = 8'000'000;

    /// The id that a file needs in order to be loaded through `CalDatName`.
    static constexpr std::string_view kCalDataId = "ORV_geomap_caldata";

    /// A map that `owner` frees.
    explicit TGeoMap(TOwner owner = {});

    // ---- The image

    /// Setting the name loads a .bmp, .jpg or .jpeg file and shows its top left corner. A file that does
    /// not exist empties the name. Another type or too large an image raises `EORVGeoMapError`, a damaged
    /// one `EInvalidGraphic`, and the former image stays.
    const std::string& MapImgName() const { return imageName_; }
    void SetMapImgName(std::string_view fileName);

    /// The size of the image; 0 x 0 without one.
    int MapImgWidth() const { return imageSize_.Width; }
    int MapImgHeight() const { return imageSize_.Height; }

    /// The pixel of the image at the control's top left corner. It may be set to lie outside the image.
    TPoint TopLeft() const { return topLeft_; }
    void SetTopLeft(TPoint topLeft) { Store(topLeft_, topLeft); }

    /// Pans a position as near to the middle as the edges of the image allow, if it has a pixel.
    void BringLocationToCenter(double lat, double lon);

    /// Where a mouse button last went down, in degrees; 0 if the calibration cannot tell. A press that
    /// becomes a drag which pans the map is no click: it leaves the last click as it was, and fires no
    /// `OnClick`.
    double GetLastMClickLatitude() const { return calibration_.Latitude(lastClick_).value_or(0); }
    double GetLastMClickLongitude() const { return calibration_.Longitude(lastClick_).value_or(0); }
    double LastMClickLatitude() const { return GetLastMClickLatitude(); }
    double LastMClickLongitude() const { return GetLastMClickLongitude(); }

    /// Forgets the image and the calibration. The landmarks stay.
    void Clear();

    // ---- The calibration

    /// Adds a pixel to the meridian or parallel of `value` degrees. False if there is no room for it, as a
    /// map holds 25 lines of 10 points, or if `value` is not finite.
    bool AddCalibPoint(TGratLineKind kind, double value, int x, int y);

    /// Removes exactly this point, or the point nearest to (x, y); false if there is none.
    bool RemoveCalibPoint(TGratLineKind kind, double value, int x, int y);
    bool RemoveCalibPoint(int x, int y);

    /// Forgets the lines and the corners. The resolution stays.
    void ClearCalibData();

    /// Whether two meridians and two parallels have three points each. The fits are always up to date.
    bool RecalcGratMat() const { return calibration_.IsValid(); }

    /// The fits as a table; see `geomap::Calibration::Table`.
    TMatrix GratMat() const { return calibration_.Table(); }

    /// The number of graticule lines.
    int NLines() const { return static_cast<int>(calibration_.Lines().size()); }

    /// A graticule line; outside 1..`NLines()` one without points.
    TGratLine GratLine(int index) const;

    /// The degrees at a pixel. If the calibration cannot tell, `valid` is cleared and the result is 0.
    double CalcLatitude(int x, int y, bool& valid) const;
    double CalcLongitude(int x, int y, bool& valid) const;

    /// The pixel of a position, which may lie outside the image; false if the calibration cannot tell.
    bool CalcPixelCoords(double lat, double lon, int& x, int& y) const;

    /// Works out `Corner` and `Resolution`. Besides this call, only writing and reading a calibration
    /// bring them up to date.
    void CalcExtentsAndResolution();

    /// The position of a corner of the image.
    TGeoPosition Corner(TCorners corner) const { return extents_.corners.at(corner); }

    /// Metres per pixel along the horizontal middle of the image, as last worked out; 0 without an image.
    double Resolution() const { return extents_.resolution; }

    /// Whether a position lies strictly between the top left and the bottom right `Corner`.
    bool IsPositionWithinMap(double lat, double lon) const { return extents_.Contains({lat, lon}); }

    // ---- Landmarks

    /// Appends a blue cross of class 0, or the landmark described; see `TLandMark` for the arguments.
    void AddLandMark(double lat, double lon);
    void AddLandMark(double lat, double lon, TLandMarkElement element, std::uint8_t lmClass, int userTag,
                     TColor colorFg, TColor colorBg, int size, bool transp, int dir, int leng);

    /// Removes the landmarks of a class, or of any if `lmClass` is -1, and returns their number: those
    /// nearer than `radius` degrees, those strictly inside `area`, or the nearest one. The last landmarks
    /// move into the gaps.
    int RemoveLandMark(double lat, double lon, int lmClass, double radius);
    int RemoveLandMark(const TRectDouble& area, int lmClass);
    int RemoveLandMark(double lat, double lon, int lmClass);

    /// Removes the landmark with the highest number.
    void RemoveLastLandMark();

    /// Removes all landmarks without firing `OnLandMarkAction`.
    void RemoveAllLandMarks();

    /// The number of landmarks.
    int NrOfLandMarks() const { return landMarks_.Count(); }

    /// A landmark; outside 1..`NrOfLandMarks()` it reads as all zeros and cannot be set. Setting one
    /// neither fires `OnLandMarkAction` nor repaints.
    TLandMark GetLandMarkData(int index) const { return landMarks_.Get(index); }
    TLandMark LandMarkData(int index) const { return GetLandMarkData(index); }
    void SetLandMarkData(int index, const TLandMark& data) { landMarks_.Set(index, data); }

    /// Whether the landmarks of a class are drawn, as all are at first.
    bool GetClassVisibility(std::uint8_t lmClass) const { return !hiddenClasses_[lmClass]; }
    bool ClassVisibility(std::uint8_t lmClass) const { return GetClassVisibility(lmClass); }
    void SetClassVisibility(std::uint8_t lmClass, bool visible);

    // ---- Files (see docs/formats/map-calibration.md and map-landmarks.md)
    //
    // Writers raise `EInOutError`. Readers take the first object with that id, or with any if `dataId` is
    // empty. Where there is none, it is cut short or the file cannot be opened, they return false. Then,
    // and after an exception, the map is as it was.

    /// Writes the lines and the image's name, after `CalcExtentsAndResolution`.
    void WriteCalDataToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view dataId);
    void SaveCalDataAsXMLFile(std::string_view fileName, std::string_view dataId);

    /// Replaces the calibration and loads the image that the file names, if any. Lines that are too few for
    /// a valid calibration are taken too, but give false. Raises `EORVGeoMapError` for a faulty file, and
    /// whatever `SetMapImgName` raises.
    bool ReadCalDataFromOpenXMLFile(std::istream& file, std::string_view dataId);
    bool LoadCalDataFromXMLFile(std::string_view fileName, std::string_view dataId);

    /// Setting the name loads the calibration `kCalDataId` from that file. If there is no such file, the
    /// name stays and the map forgets its image.
    const std::string& CalDatName() const { return calDatName_; }
    void SetCalDatName(std::string_view fileName);

    /// Writes all landmarks, hidden ones too.
    void WriteLandMarksToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view dataId) const;
    void SaveLandmarks(std::string_view fileName, std::string_view dataId) const;

    /// Replaces all landmarks. It neither fires `OnLandMarkAction` nor repaints.
    bool ReadLandMarksFromOpenXMLFile(std::istream& file, std::string_view dataId);
    bool LoadLandMarks(std::string_view fileName, std::string_view dataId);

    // ---- Appearance

    /// Whether dragging with the left button pans the image, as it does at first.
    bool AllowPan() const { return allowPan_; }
    void SetAllowPan(bool allow) { allowPan_ = allow; }

    /// The colour where there is no image; silver at first.
    TColor ColorBackGnd() const { return colorBackGnd_; }
    void SetColorBackGnd(TColor color) { Store(colorBackGnd_, color); }

    /// The colour of the fitted lines; blue at first.
    TColor ColorGraticule() const { return colorGraticule_; }
    void SetColorGraticule(TColor color) { Store(colorGraticule_, color); }

    /// The colour of the calibration points; red at first.
    TColor ColorCalibPoints() const { return colorCalibPoints_; }
    void SetColorCalibPoints(TColor color) { Store(colorCalibPoints_, color); }

    /// The colour of the frame `fsSimple`; black at first.
    TColor ColorFrame() const { return colorFrame_; }
    void SetColorFrame(TColor color) { Store(colorFrame_, color); }

    /// The text shown without an image, and always in the form designer.
    const std::string& EmptyMsg() const { return emptyMsg_; }
    void SetEmptyMsg(std::string_view text) { Store(emptyMsg_, std::string(text)); }

    /// The frame; `fsSimple` at first. Every other style, `fsNone` too, takes two pixels from the image.
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style);

    /// What is shown of the calibration; nothing at first. A line appears with its third point.
    TShowGrat ShowGraticule() const { return showGraticule_; }
    void SetShowGraticule(TShowGrat show);

    /// Draws image, graticule and landmarks, fires `OnDataRendered`, and draws the frame.
    void Paint() override;

    /// Draws the frame on a canvas and returns its width in pixels.
    int ConstructFrame(TCanvas& canvas) const;

    /// The canvas of the control, with every change so far painted on it.
    TCanvas& Canvas();

    /// Fired by every paint of a map with an image, to draw on top of it. What the handler changes in the
    /// map shows at the next paint.
    geomap::TRenderEvent OnDataRendered;

    /// Fired whenever `MapImgName` is set. The property keeps the name that it was given.
    TMapImgRequestEvent OnMapImageRequest;

    /// Fired for each landmark before it is added or removed. The handler may add and remove others.
    TLandMarkActionEvent OnLandMarkAction;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Click() override;

private:
    static constexpr std::size_t kClasses = 256;

    template <class Result>
    Result Repainted(Result result) {
        Repaint();
        return result;
    }

    bool ShowsImage() const { return !IsDesigning() && !imageName_.empty(); }
    void Repaint() override;
    void DrawBackground(TCanvas& canvas) const;
    void DrawMap(TCanvas& canvas) const;
    void OpenImage(std::string name);
    void ForgetImage();
    void PanTo(TPoint topLeft);

    geomap::Calibration calibration_;
    geomap::Extents extents_;
    std::string calDatName_;
    geomap::LandMarkStore landMarks_;
    std::bitset<kClasses> hiddenClasses_;

    TBitmap image_;
    std::string imageName_;
    TImageSize imageSize_;
    TPoint topLeft_;
    TPoint lastClick_;
    TPoint grip_;                             // the pixel of the image that a drag keeps under the mouse
    std::optional<TPoint> clickBeforePress_;  // while a press may still become a click
    bool painting_ = false;

    bool allowPan_ = true;
    TColor colorBackGnd_ = clSilver;
    TColor colorGraticule_ = clBlue;
    TColor colorCalibPoints_ = clRed;
    TColor colorFrame_ = clBlack;
    std::string emptyMsg_ = "GeoMap: empty";
    TFrameStyle frameStyle_ = fsSimple;
    TShowGrat showGraticule_ = sgNone;

    ORV_PUBLISH(bool, AllowPan)
    ORV_PUBLISH(QColor, ColorBackGnd)
    ORV_PUBLISH(QColor, ColorGraticule)
    ORV_PUBLISH(QColor, ColorCalibPoints)
    ORV_PUBLISH(QColor, ColorFrame)
    ORV_PUBLISH(QByteArray, EmptyMsg)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH(orv::geomap::TShowGrat, ShowGraticule)
    ORV_PUBLISHED_END
};

}  // namespace orv
