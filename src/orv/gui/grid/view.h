// The widget inside a grid: it shows the picture, carries the scroll bars and hosts the cell editor.
#pragma once

#include <orv/gui/bitmap.h>
#include <orv/gui/grid/gridtypes.h>

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <optional>
#include <string>

class QLineEdit;

namespace orv {
class TCustomGrid;
}

namespace orv::detail {

class GridAxis;

/// The view keeps the keyboard focus while a cell is edited and passes the input on to the editor. The
/// grid therefore sees every key first, and the focus never seems to leave it.
class GridView : public QAbstractScrollArea {
public:
    explicit GridView(TCustomGrid& grid);

    /// The room for cells; also right while the grid is hidden and Qt has not laid it out.
    QSize ClientSize() const;

    TCanvas& Canvas();
    void Invalidate();

    /// Has the picture put on the screen, unless that is under way.
    void ShowPicture();

    /// Brings the scroll bars in line with the axes.
    void ShowPosition(const GridAxis& columns, const GridAxis& rows);

    /// Has the grid asked again and again to extend its selection, while the mouse rests outside.
    void SetAutoScroll(bool on);

    /// The most bytes of UTF-8 that the editor takes, from its next opening; 0 for no limit.
    void SetEditLimit(int bytes) { editLimit_ = bytes; }

    bool Editing() const { return editing_; }
    void OpenEditor(const std::string& text, const std::string& mask, bool secret);
    void PlaceEditor(const TRect& cell);

    /// The text, if the user has typed anything.
    std::optional<std::string> CloseEditor();

    /// Whether the open editor has a use of its own for a navigation key.
    bool EditorWants(int key, TShiftState shift) const;

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    TCustomGrid& grid_;
    QLineEdit* editor_;
    TBitmap picture_;
    QBasicTimer autoScroll_;
    bool invalid_ = true;
    bool painting_ = false;
    bool editing_ = false;
    bool edited_ = false;
    bool showingPosition_ = false;
    int editLimit_ = 0;
};

}  // namespace orv::detail
