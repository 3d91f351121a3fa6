// The gallery shows a page for each component. A page is one file that ends in
//
//     const gallery::Page page{"TGradFill", "What the page shows, in a sentence.", Build};
#pragma once

#include <orv/runtime/color.h>

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

class QGridLayout;
class QHBoxLayout;
class QListWidget;
class QScrollArea;

namespace gallery {

/// The colours that the pages draw their data in.
inline constexpr orv::TColor kBlue = orv::PackRGB(31, 100, 180);
inline constexpr orv::TColor kOrange = orv::PackRGB(225, 110, 20);
inline constexpr orv::TColor kGreen = orv::PackRGB(30, 135, 85);
inline constexpr orv::TColor kRed = orv::PackRGB(200, 40, 55);
inline constexpr orv::TColor kSlate = orv::PackRGB(70, 80, 95);

/// The body of a page: exhibits in rows, each above its caption.
/// A control asks for the size last given by its `SetBounds`, `SetWidth` or `SetHeight`.
class Sheet : public QWidget {
public:
    Sheet();

    /// Adds a widget, which the sheet frees, to the current row. It may span several columns.
    void Add(QWidget* exhibit, const QString& caption = {}, int columns = 1);

    /// Makes a widget, adds it, and returns it to be set up.
    template <class Widget>
    Widget& Add(const QString& caption = {}, int columns = 1) {
        auto* widget = new Widget(this);
        Add(widget, caption, columns);
        return *widget;
    }

    /// Begins the next row.
    void NextRow();

    /// Has the rows grow in proportion to the heights they ask for. Done once the page is built.
    void KeepProportions();

private:
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
};

/// A line of results that takes the width its row or column gives it and never asks for more, so that the
/// page stays as it is while the text changes. The middle one of its texts is shortened to fit.
class Readout : public QLabel {
public:
    explicit Readout(QWidget* parent = nullptr);

    /// Shows the three texts in a row.
    void Show(const QString& before, const QString& shortened = {}, const QString& after = {});

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QString before_;
    QString shortened_;
    QString after_;
};

/// Adds a button to a row of tools. What `action` raises is shown in a message.
void AddButton(QHBoxLayout& row, const QString& text, std::function<void()> action);

/// A page of the gallery. Defining one adds it.
struct Page {
    Page(const char* name, const char* summary, void (*build)(Sheet& sheet));

    const char* name;  ///< The class, and the name of the saved picture; a second page adds "-topic".
    const char* summary;
    void (*build)(Sheet& sheet);
};

/// All pages by name.
const std::map<QString, const Page*>& Pages();

/// Their names, in the order of `Pages`.
QStringList PageNames();

/// Builds a page with its heading. The caller frees it.
QWidget* BuildPage(const Page& page);

/// Gives the application the style, colours and font that the pages are made for.
void UseTheGalleryLook();

/// The list of pages by topic, beside the page chosen in it, which fills the rest of the window.
class Window : public QWidget {
public:
    Window();

    /// Chooses a page by name, as a click in the list does.
    void ShowPage(const QString& name);

    /// The page shown.
    QWidget* CurrentPage() const;

private:
    QListWidget* list_;
    QScrollArea* view_;
};

}  // namespace gallery
