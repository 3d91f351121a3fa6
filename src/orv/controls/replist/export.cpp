/*
 * Turns the model into XML or plain text without changing it. `ToXml` writes the sizes ahead of
 * the names and cells, because `TReportListView::ProcessXmlTag` applies each element as it
 * arrives. `ToText` goes over its block twice when blanks align the fields, first to measure and
 * then to write, and only once with tabs. Both take their index ranges from `Through`, with both
 * ends included.
 */
#include <orv/controls/replist/export.h>
#include <orv/runtime/utf8.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace orv::replist {
namespace {

// A checked cell is written even without text, or its mark would be lost on loading. Cells with
// neither are left out, which relies on the reader clearing the list first.
void AddCell(XmlWriter& xml, const Model& model, int col, int row) {
    const std::string text = model.Text(col, row);
    if (model.Checked(col, row)) {
        xml.Element(kXmlTags[xmlCell], text, {{"ix", col}, {"iy", row}, {"checked", std::string_view()}});
    } else if (!text.empty()) {
        xml.Element(kXmlTags[xmlCell], text, {{"ix", col}, {"iy", row}});
    }
}

// first..last, which may be the largest int.
auto Through(int first, int last) {
    // The end is computed in 64 bits, since `last + 1` would overflow at the largest int. The
    // `max` turns a reversed range such as 5..2 into an empty one, as `iota` must not get an end
    // below its start.
    return std::views::iota(std::int64_t{first}, std::max<std::int64_t>(first, std::int64_t{last} + 1)) |
           std::views::transform([](std::int64_t index) { return static_cast<int>(index); });
}

// One width for each column of the block, found at `col - block.Left`. A column named "Id" with
// the values "7" and "1204" gets 4 + 1 = 5, the one being the blank that parts it from the next.
std::vector<int> FieldWidths(const Model& model, const TGridRect& block, bool withNames) {
    std::vector<int> widths;
    for (const int col : Through(block.Left, block.Right)) {
        int widest = withNames ? detail::CharacterCount(model.Name(col)) : 0;
        for (const int row : Through(block.Top, block.Bottom)) {
            widest = std::max(widest, detail::CharacterCount(model.Disclosed(col, row)));
        }
        widths.push_back(widest + 1);
    }
    return widths;
}

}  // namespace

XmlWriter ToXml(const Model& model, std::string_view id, std::string_view comment) {
    XmlWriter xml(kXmlFormat, id);
    xml.Element(kXmlTags[xmlComment], comment);
    xml.Element(kXmlTags[xmlNumCols], model.ColumnCount());
    xml.Element(kXmlTags[xmlNumRows], model.RowCount());
    for (const int col : Through(1, model.ColumnCount())) {
        xml.Element(kXmlTags[xmlColName], model.Name(col), {{"ix", col}});
    }
    for (const int col : Through(1, model.ColumnCount())) {
        if (model.ColumnAt(col).checkBoxes) xml.EmptyElement(kXmlTags[xmlCheckedColumn], {{"ix", col}});
    }
    for (const int row : Through(1, model.RowCount())) {
        // Columns start at 0 here, unlike the names above, so whatever column 0 holds is written
        // too.
        for (const int col : Through(0, model.ColumnCount())) AddCell(xml, model, col, row);
    }
    return xml;
}

std::string ToText(const Model& model, const TGridRect& block, bool withNames, bool tabSeparated) {
    // Stays empty with tabs, so `widths` may be indexed only in the branch for blanks.
    const std::vector<int> widths = tabSeparated ? std::vector<int>() : FieldWidths(model, block, withNames);
    std::string text;
    const auto addLine = [&](auto fieldOf) {
        for (const int col : Through(block.Left, block.Right)) {
            const std::string field = fieldOf(col);
            text += field;
            if (!tabSeparated) {
                // In a field of width 5, "7" is followed by four blanks. The last column is padded
                // as well.
                text.append(std::max(widths[col - block.Left] - detail::CharacterCount(field), 1), ' ');
            }
            // No tab follows the last column, as it would add an empty field to the line.
            if (tabSeparated && col < block.Right) text += '\t';
        }
        text += '\n';
    };
    if (withNames) {
        addLine([&](int col) { return model.Name(col); });
        // Leaves an empty line between the names and the rows.
        text += '\n';
    }
    for (const int row : Through(block.Top, block.Bottom)) {
        addLine([&](int col) {
            const std::string shown = model.Disclosed(col, row);
            // Takes the same text beside the box as `DrawData` does, so the state of a check box
            // does not show in the result.
            return std::string(model.ColumnAt(col).checkBoxes ? WithoutBox(shown) : shown);
        });
    }
    return text;
}

}  // namespace orv::replist
