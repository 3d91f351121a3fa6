// The report list's XML files and clipboard text.
#include <orv/controls/replist.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/xmlreader.h>
#include <orv/gui/clipboard.h>
#include <orv/runtime/textfile.h>

namespace orv {

// The stream and file writers below all go through here, so they agree in content and in falling
// back to the list's own id.
XmlWriter TReportListView::Xml(std::string_view dataID) const {
    return replist::ToXml(model_, dataID.empty() ? id_ : dataID, comment_);
}

void TReportListView::WriteToXMLStream(TStream& stream, bool createHeader, std::string_view dataID) const {
    Xml(dataID).WriteTo(stream, createHeader);
}

void TReportListView::WriteToOpenXMLFile(std::ostream& file, bool createHeader,
                                         std::string_view dataID) const {
    Xml(dataID).WriteTo(file, createHeader);
}

void TReportListView::SaveAsXMLFile(std::string_view fileName, std::string_view dataID) const {
    Xml(dataID).SaveToFile(fileName);
}

// A file that cannot be opened gives false before anything in the list is touched.
bool TReportListView::LoadFromXMLFile(std::string_view fileName, std::string_view dataID) {
    std::ifstream file = OpenFile(fileName);
    return file && ReadFromOpenXMLFile(file, dataID);
}

bool TReportListView::ReadXml(TextSource source, std::string_view dataID) {
    const auto root = FindXmlRoot(source, replist::kXmlFormat.root, dataID);
    // The last exit that leaves the list as it was. From here on the old content is given up, and
    // a later failure does not bring it back.
    if (!root) return false;
    const auto hold = HoldPaint();
    // An open editor belongs to a cell that is about to be cleared, so it has to go before the
    // data does.
    DiscardEdit();
    id_ = root->Id();
    model_.ClearCheckBoxFlags();
    model_.Store().Clear();
    // The elements are read only after the old sorting is undone, since it belonged to the rows
    // just cleared.
    UnSort();
    const bool complete = ReadXmlElements<TRepListXmlTag>(
        source, replist::kXmlTags, std::bind_front(&TReportListView::ProcessXmlTag, this));
    // Needed after a failed read too, because the list has been emptied and perhaps partly filled
    // by then.
    Changed();
    return complete;
}

// False if the size cannot be had.
bool TReportListView::ResizeForFile(TRepListXmlTag tag, std::string_view count) {
    const int size = detail::DecimalAtStart(count);
    try {
        // A count of 0 or less changes nothing and still passes as success.
        if (size > 0) tag == replist::xmlNumCols ? SetNrCols(size) : SetNrRows(size);
        return true;
    } catch (const EORVRepListError&) {
        // A refused size becomes a return value here, which `ProcessXmlTag` passes on as
        // `kXmlFailed`, so a bad count ends in false from the load instead of an exception.
        // Exceptions of other types still get through.
        return false;
    } catch (const EORVDStructError&) {
        return false;
    }
}

int TReportListView::ProcessXmlTag(TRepListXmlTag tag, std::string_view attr, std::string_view value) {
    // Read for every element, though only column names, check box columns and cells use it.
    const int col = XmlIntAttribute(attr, "ix");
    switch (tag) {
        case replist::xmlNumCols:
        case replist::xmlNumRows: return ResizeForFile(tag, value) ? kXmlGoOn : kXmlFailed;
        case replist::xmlColName: SetColName(col, value); return kXmlGoOn;
        case replist::xmlCheckedColumn: SetCheckedCol(col, true); return kXmlGoOn;
        case replist::xmlCell: {
            const int row = XmlIntAttribute(attr, "iy");
            // Cells that `AddCell` left out never arrive here and stay as the clearing in
            // `ReadXml` left them.
            SetElem(col, row, value);
            if (attr.find("checked=\"\"") != std::string_view::npos) SetElemChecked(col, row, true);
            return kXmlGoOn;
        }
        case replist::xmlComment: comment_ = value; return kXmlGoOn;
        case replist::xmlEndReplist: return kXmlDone;
        // An element that is not in `kXmlTags` counts as a failure and is not skipped, and so does
        // input that ends before the closing tag of the root.
        default: return kXmlFailed;
    }
}

void TReportListView::CopyToClipBoard(int colLo, int rowLo, int colHi, int rowHi, bool withNames,
                                      bool tabSeparated) const {
    // Columns and rows count from 1 and both ends belong to the block. If `rowHi` lies below
    // `rowLo`, the text has no rows, only the names if they are wanted.
    Clipboard().SetAsText(replist::ToText(model_, {colLo, rowLo, colHi, rowHi}, withNames, tabSeparated));
}

}  // namespace orv
