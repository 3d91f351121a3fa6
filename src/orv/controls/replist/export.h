// A report list as XML (see docs/formats/report-list.md) and as plain text.
#pragma once

#include <orv/controls/replist/model.h>
#include <orv/foundation/streams/xmlwriter.h>
#include <orv/gui/grid/gridtypes.h>

namespace orv::replist {

inline constexpr XmlFormat kXmlFormat{.root = "replist", .classText = "TReportListView", .version = "6.0"};

/// The elements of a file; `xmlInvalid` stands for any other, and for the end of the input.
enum TRepListXmlTag {
    xmlNumCols,
    xmlNumRows,
    xmlColName,
    xmlCheckedColumn,
    xmlCell,
    xmlComment,
    xmlEndReplist,
    xmlInvalid
};

/// Their names, in the same order.
inline constexpr std::string_view kXmlTags[] = {"numcols", "numrows", "colname",  "checkedcolumn",
                                                "cell",    "comment", "/replist", "invalidtag"};

XmlWriter ToXml(const Model& model, std::string_view id, std::string_view comment);

/// A block of data columns and rows, a line to a row, in fields that tabs separate or blanks fill.
std::string ToText(const Model& model, const TGridRect& block, bool withNames, bool tabSeparated);

}  // namespace orv::replist
