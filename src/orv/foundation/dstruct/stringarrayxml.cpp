// A string array as an XML file.
#include <orv/foundation/dstruct/stringarray.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/xmlreader.h>
#include <orv/foundation/streams/xmlwriter.h>
#include <orv/runtime/textfile.h>

namespace orv {
namespace {

constexpr XmlFormat kFormat{.root = "strarray", .classText = "TStringArray", .version = "1.0"};

enum Tag { NumCols, NumRows, Cell, EndOfArray, Other };
constexpr std::string_view kTags[] = {"numcols", "numrows", "cell", "/strarray", "dummy"};

XmlWriter ToXml(const TStringArray& table, std::string_view id) {
    XmlWriter xml(kFormat, id);
    xml.Element(kTags[NumCols], table.NrCols());
    xml.Element(kTags[NumRows], table.NrRows());
    for (int row = 1; row <= table.NrRows(); ++row) {
        for (int col = 0; col <= table.NrCols(); ++col) {
            const std::string text = table.GetString(col, row);
            if (!text.empty()) xml.Element(kTags[Cell], text, {{"ix", col}, {"iy", row}});
        }
    }
    return xml;
}

// A count ends at the next tag, whatever that is called. One below 1 leaves the `current` one.
int ReadCount(TextSource source, const XmlTag& tag, int current) {
    std::string text;
    if (tag.hasValue) source.AppendThrough('>', text);
    const int count = detail::DecimalAtStart(text);
    return count > 0 ? count : current;
}

}  // namespace

void TStringArray::WriteToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view id) const {
    ToXml(*this, id).WriteTo(file, withDecl);
}

void TStringArray::SaveAsXMLFile(std::string_view fileName, std::string_view id) const {
    ToXml(*this, id).SaveToFile(fileName);
}

bool TStringArray::ReadFromOpenXMLFile(std::istream& file, std::string_view id) {
    if (!FindXmlRoot(file, kFormat.root, id)) return false;
    UnSort();
    const bool complete = ReadXmlBody(file);
    Changed();
    return complete;
}

bool TStringArray::LoadFromXMLFile(std::string_view fileName, std::string_view id) {
    std::ifstream file = OpenFile(fileName);
    return file && ReadFromOpenXMLFile(file, id);
}

bool TStringArray::ReadXmlBody(std::istream& file) {
    std::string text;
    int cols = NrCols();
    bool fits = true;
    for (XmlTag tag; ReadXmlTag(file, tag);) {
        switch (FindTagIndex(kTags, tag.name)) {
            case NumCols:
                // Too many columns for the present rows may still do for those of the file.
                cols = ReadCount(file, tag, cols);
                fits = ResizeForFile(cols, NrRows());
                break;
            case NumRows:
                fits = ResizeForFile(cols, ReadCount(file, tag, NrRows()));
                if (!fits) return false;
                break;
            case Cell:
                if (!fits || !ReadXmlValue(file, tag, text)) return false;
                SetString(XmlIntAttribute(tag.attributes, "ix"), XmlIntAttribute(tag.attributes, "iy"), text);
                break;
            case EndOfArray: return fits;
            case Other: break;
        }
    }
    return false;
}

// Resize, except that a size too large is an answer and no error.
bool TStringArray::ResizeForFile(int cols, int rows) {
    if (!Reserve(cols, rows)) return false;
    Resize(cols, rows);
    return true;
}

}  // namespace orv
