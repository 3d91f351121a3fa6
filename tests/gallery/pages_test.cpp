// The gallery's pages as they stand in its window, used as a person would use them.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

#include "gallery.h"

namespace {

class GalleryWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { gallery::UseTheGalleryLook(); }

    GalleryWindow() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
    }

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
        places[widget] = {widget->mapTo(&page, QPoint()), widget->size()};
    }
    return places;
}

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
        const auto before = Geometry(page);
        for (const auto& [typed, shown] : entries) {
            SCOPED_TRACE(testing::Message() << size.width() << " wide, after " << typed);
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&edit, typed);
            EXPECT_TRUE(Geometry(page) == before) << "the page has moved";

            const QLabel* line = LabelStartingWith(page, {"No formula", "4", "1"});
            ASSERT_NE(line, nullptr);
            EXPECT_THAT(line->text().toStdString(), testing::StartsWith(shown.toStdString()));
            EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
                      line->contentsRect().width())
                << "the line shows whole: " << line->text().toStdString();
            if (line->text().contains("…")) {
                EXPECT_TRUE(line->text().endsWith("…” on")) << line->text().toStdString();
            }
        }
    }
}

}  // namespace
