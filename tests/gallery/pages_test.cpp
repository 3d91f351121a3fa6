// The gallery's pages as they stand in its window, used as a person would use them.
#include <orv/charts/geomap.h>
#include <orv/charts/polchart.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>

#include "gallery.h"
#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace {

using orv::PackRGB;
using orv::TColor;

class GalleryWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { gallery::UseTheGalleryLook(); }

    // The attribute has to be set before show(): the widgets then count as visible and are laid
    // out, but nothing appears on the screen.
    GalleryWindow() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
    }

    // Handles the pending events before returning, so that the page is laid out when a test
    // measures it or types into it.
    QWidget& Open(const QString& name) {
        window.ShowPage(name);
        QApplication::processEvents();
        return *window.CurrentPage();
    }

    gallery::Window window;
};

// Where each widget of a page stands, in the page's coordinates.
std::map<const QWidget*, QRect> Geometry(const QWidget& page) {
    QApplication::processEvents();
    std::map<const QWidget*, QRect> places;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        // A widget's own position is relative to its parent, so nested ones are mapped to the
        // page. As the keys are the widgets themselves, a child that is added or removed also
        // makes two maps differ.
        places[widget] = {widget->mapTo(&page, QPoint()), widget->size()};
    }
    return places;
}

// Gives the first label that begins with any of the starts, or null if there is none, which
// callers must check.
QLabel* LabelStartingWith(const QWidget& page, const QStringList& starts) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
        for (const QString& start : starts) {
            if (label->text().startsWith(start)) return label;
        }
    }
    return nullptr;
}

TEST_F(GalleryWindow, TheFormulaPageKeepsItsLayoutWhileTheMessageComesAndGoes) {
    const struct {
        const char* typed;
        QString shown;  // the start of the line below the weights
    } entries[] = {
        {"C6H12O6", "180.16 g/mol, nominal 180"},
        {"C6H12O6x", "No formula from “x” on"},
        {"C6H12O6 which is glucose, a sugar that plants make from light", "No formula from “which is gl"},
        {"C2H5OH", "46.07 g/mol, nominal 46"},
        {"Xe2Q", "No formula from “Q” on"},
    };
    for (const QSize size : {QSize(1240, 780), QSize(960, 640)}) {
        window.resize(size);
        QWidget& page = Open("TMolForm");
        auto& edit = *page.findChild<QLineEdit*>();
        // Taken once for each window size, before anything is typed, so that small shifts cannot
        // add up unnoticed from entry to entry.
        const auto before = Geometry(page);
        for (const auto& [typed, shown] : entries) {
            SCOPED_TRACE(testing::Message() << size.width() << " wide, after " << typed);
            // Selects the whole text, so that the next entry replaces the former one instead of
            // being appended to it.
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&edit, typed);
            EXPECT_TRUE(Geometry(page) == before) << "the page has moved";

            // The digits find the lines with weights, such as 46.07 and 180.16; the words find the
            // refusals.
            const QLabel* line = LabelStartingWith(page, {"No formula", "4", "1"});
            ASSERT_NE(line, nullptr);
            EXPECT_THAT(line->text().toStdString(), testing::StartsWith(shown.toStdString()));
            EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
                      line->contentsRect().width())
                << "the line shows whole: " << line->text().toStdString();
            // Where a long rest is shortened, the cut must fall inside the quotation, leaving the
            // closing mark and the last word in place.
            if (line->text().contains("…")) {
                EXPECT_TRUE(line->text().endsWith("…” on")) << line->text().toStdString();
            }
        }
    }
}

TEST_F(GalleryWindow, TheStructurePageShowsTheFiguresOfAStructureWithALongName) {
    const QString name = "2-[(2S,3R,4S,5S,6R)-3,4,5-trihydroxy-6-(hydroxymethyl)oxan-2-yl]oxybenzoic acid";
    const orv::test::TempFolder folder;
    // A molfile with the long name as its title and a single carbon atom without bonds. The
    // summary fills it up with hydrogen to C H4, and 12.011 + 4 × 1.008 gives the 16.04 expected
    // below.
    const std::string file = folder.Write("long.mol", name.toStdString() +
                                                          "\n  test\n\n"
                                                          "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
                                                          "    0.0000    0.0000    0.0000 C   0  0  0  0  0\n"
                                                          "M  END\n$$$$\n");
    window.resize(1000, 700);
    QWidget& page = Open("TChemGraph");
    const auto before = Geometry(page);
    // Queued before the click, because the click does not return while the modal dialog is open;
    // the dialog's own event loop runs this. The ASSERT inside leaves only the lambda, not the
    // test.
    QTimer::singleShot(0, [&file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(file));
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QPushButton* open = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->text().startsWith("Open")) open = button;
    }
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);

    EXPECT_TRUE(Geometry(page) == before) << "the page has moved";
    // Only the first eight characters are looked for, since the name is expected to be shortened
    // further on.
    const QLabel* summary = LabelStartingWith(page, {name.left(8)});
    ASSERT_NE(summary, nullptr);
    const std::string shown = summary->text().toStdString();
    EXPECT_LE(QFontMetrics(summary->font()).horizontalAdvance(summary->text()),
              summary->contentsRect().width())
        << shown;
    // The name gives way to the ellipsis, while the figures after it must remain whole.
    EXPECT_THAT(shown, testing::EndsWith("…    C H4    16.04 g/mol    rings: 0"));
}

// Whether a pixel of that colour lies within `reach` of (x, y).
bool Near(orv::TCanvas& picture, int x, int y, int reach, TColor color) {
    // Searches a square, corners included: a reach of 2 covers 5 by 5 pixels. The caller has to
    // keep that square inside the picture.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (picture.Pixels(x + dx, y + dy) == color) return true;
        }
    }
    return false;
}

// Whether the colour is that one or one that the edge of a letter blends from it.
bool Resembles(TColor pixel, TColor ink) {
    constexpr int kBlend = 14;
    // Each channel may differ by 14. For the degrees' colour (60, 100, 140) red may run from 46 to
    // 74, which leaves out the coast with 84 and the graticule with 120, so their own pixels are
    // not taken for letters.
    return std::abs(orv::RedOf(pixel) - orv::RedOf(ink)) <= kBlend &&
           std::abs(orv::GreenOf(pixel) - orv::GreenOf(ink)) <= kBlend &&
           std::abs(orv::BlueOf(pixel) - orv::BlueOf(ink)) <= kBlend;
}

TEST_F(GalleryWindow, TheMapPageKeepsTheCoastAndTheGraticuleOutOfItsTexts) {
    // The colours of the page's coastline, graticule and graticule labels.
    constexpr TColor kCoast = PackRGB(84, 128, 150);
    constexpr TColor kGraticule = PackRGB(120, 156, 186);
    constexpr TColor kDegrees = PackRGB(60, 100, 140);
    constexpr int kClearing = 2;

    QWidget& page = Open("TGeoMap");
    auto& map = *page.findChild<orv::TGeoMap*>();
    orv::TBitmap picture = orv::test::PictureOf(map);
    orv::TCanvas& canvas = picture.Canvas();
    int ink = 0;
    std::vector<orv::TPoint> crossed;
    // The margin keeps the square that Near searches inside the picture: the first row looks back
    // to 0, the last ahead to Height() - 1.
    for (int y = kClearing; y < picture.Height() - kClearing; ++y) {
        for (int x = kClearing; x < picture.Width() - kClearing; ++x) {
            if (!Resembles(canvas.Pixels(x, y), kDegrees)) continue;
            ++ink;
            // Lines are matched by their exact colour, letters with a tolerance.
            if (Near(canvas, x, y, kClearing, kCoast) || Near(canvas, x, y, kClearing, kGraticule))
                crossed.push_back({x, y});
        }
    }
    // Without this, a map with no labels at all would pass, as nothing could be crossed.
    EXPECT_GT(ink, 100) << "the degrees are written";
    EXPECT_THAT(crossed, testing::IsEmpty()) << "the coast or a line of the graticule runs through them";
}

TEST_F(GalleryWindow, ThePolarPageKeepsEveryLabelClearOfTheChartsFrames) {
    constexpr int kClearance = 2;
    for (const QSize size : {QSize(1240, 780), QSize(1240, 1000), QSize(1000, 700)}) {
        window.resize(size);
        QWidget& page = Open("TPolChart");
        for (auto* chart : page.findChildren<orv::TPolChart*>()) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", a chart of "
                                            << chart->Width() << " x " << chart->Height());
            orv::TBitmap picture = orv::test::PictureOf(*chart);
            // With a width of 400 and a shadow of 4 the frame stands in column 395, and the
            // columns examined are 1, 2, 393 and 394.
            const int right = chart->Width() - chart->ShadowWidth() - 1;  // the column of the frame
            const int bottom = chart->Height() - chart->ShadowWidth() - 1;
            std::vector<orv::TPoint> touching;
            for (int y = 1; y < bottom; ++y) {
                for (const int x : {1, kClearance, right - kClearance, right - 1}) {
                    // Any colour but the chart's background counts as touching. Points near a
                    // corner can be listed twice, once by each loop, which does not matter as the
                    // list must be empty.
                    if (picture.Canvas().Pixels(x, y) != chart->ChartColor()) touching.push_back({x, y});
                }
            }
            for (int x = 1; x < right; ++x) {
                for (const int y : {1, kClearance, bottom - kClearance, bottom - 1}) {
                    if (picture.Canvas().Pixels(x, y) != chart->ChartColor()) touching.push_back({x, y});
                }
            }
            EXPECT_THAT(touching, testing::IsEmpty());
        }
    }
}

}  // namespace
