// The table editor's mouse and keys, and its editors of values, names and the comment.
#include <orv/controls/zaveza.h>
#include <orv/runtime/format.h>

#include <algorithm>

namespace orv {
namespace {

// Table positions come from TableCell, while mouse presses and headers are known by grid position,
// so the methods here convert between the two. MouseDown keeps the pressed cell in menuCell_; the
// menus and the name editor read it back later to know which header they are about. The name
// editor and the comment editor work alike: Return stores the text, Escape drops it, and another
// key passes by.
constexpr TGridCoord kCorner{0, 0};

constexpr TPoint kNameEditorOffset{30, 5};  // from the bottom left corner of the header
constexpr int kNameEditorWidth = 120;
constexpr int kNameEditorPadding = 8;
constexpr int kCommentEditorHeight = 80;
constexpr int kCommentEditorMargin = 20;

bool EndsEditing(char32_t key) {
    return key == vkReturn || key == vkEscape;
}

}  // namespace

std::string TZAveZa::GetEditText(int col, int row) {
    const auto [c, r] = TableCell({col, row});
    std::string text = zaveza::TypedNumber(GetElem(c, r));
    Fire(OnGetEditText, *this, col, row, text);
    return text;
}

void TZAveZa::SetEditText(int col, int row, const std::string& value) {
    const auto [c, r] = TableCell({col, row});
    // Text that does not read as a number leaves the value alone, yet OnSetEditText still gets the
    // raw text.
    if (const auto number = zaveza::ReadTypedNumber(value)) SetElem(c, r, *number);
    Fire(OnSetEditText, *this, col, row, value);
}

void TZAveZa::KeyPress(char32_t& key) {
    TCustomGrid::KeyPress(key);
    if (autoAdvance_) AdvanceAfter(key);
}

void TZAveZa::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The press ends here, so menuCell_ keeps the header that the open editor will write to.
    if (nameEditor_.IsOpen()) return nameEditor_.SetFocus();
    TCustomGrid::MouseDown(button, shift, x, y);
    const TGridCoord cell = Pressed().cell;
    if (commentEditor_.IsOpen()) {
        // A press on the corner closes the comment as the Escape key would, without storing its
        // text.
        char32_t escape = vkEscape;
        return cell == kCorner ? CommentMemoKeyPress(commentEditor_, escape) : commentEditor_.SetFocus();
    }
    if (x <= 0 || y <= 0 || cell.X < 0) return;
    menuCell_ = cell;
    if (button != mbRight) return;
    if (cell == kCorner) return OpenCommentEditor();
    // With a popup menu set on the grid neither built-in menu opens, but menuCell_ is stored by
    // now.
    if (PopupMenu()) return;

    const auto [col, row] = TableCell(cell);
    if (col >= 1 && row >= 1) {
        OpenCellMenu({x, y});
    } else if (col >= 1 || row >= 1) {
        OpenHeaderMenu();
    }
}

void TZAveZa::PopupMenuClickChangeID(TObject&) {
    const auto [col, row] = TableCell(menuCell_);
    // Goes on for a header, where exactly one index is 1 or more: column 3 with row 0 passes, a
    // number cell or the corner does not.
    if ((col >= 1) == (row >= 1)) return;
    const TRect header = CellRect(menuCell_.X, menuCell_.Y);
    const auto [left, top] = TPoint{header.Left, header.Bottom} + kNameEditorOffset;
    Canvas().SetFont(Font());
    const int height = Canvas().TextHeight() + kNameEditorPadding;
    nameEditor_.Open({left, top, left + kNameEditorWidth, top + height}, HeaderText(menuCell_));
    Invalidate();
}

void TZAveZa::NameEdKeyPress(TObject&, char32_t& key) {
    if (!EndsEditing(key) || !nameEditor_.IsOpen()) return;
    nameEditor_.Close();
    Invalidate();
    if (key == vkEscape) return;

    const auto [col, row] = TableCell(menuCell_);
    const bool ofColumn = col >= 1;
    zaveza::Labels& labels = ofColumn ? table_.Columns() : table_.Rows();
    const int index = ofColumn ? col : row;
    // Grid row 0 holds the column names and grid column 0 the row names; a header beyond them
    // holds an attribute, where text that is not a number is dropped.
    if ((ofColumn ? menuCell_.Y : menuCell_.X) == 0) {
        DataChangedIf(labels.SetName(index, nameEditor_.Text()));
    } else if (const auto number = ParseReal(nameEditor_.Text())) {
        DataChangedIf(labels.SetAttribute(index, zaveza::ToAttribute(*number)));
        Changed();
    }
}

void TZAveZa::OpenCommentEditor() {
    commentEditor_.Open({GetColWidths(0), 0, Width() - kCommentEditorMargin, kCommentEditorHeight},
                        Comment());
    Invalidate();
}

void TZAveZa::CommentMemoKeyPress(TObject&, char32_t& key) {
    if (!EndsEditing(key) || !commentEditor_.IsOpen()) return;
    commentEditor_.Close();
    Invalidate();
    if (key == vkEscape) return;
    // The text is read after Close, so the editor has to keep it past closing.
    table_.comment = commentEditor_.Text();
    Changed();
}

}  // namespace orv
