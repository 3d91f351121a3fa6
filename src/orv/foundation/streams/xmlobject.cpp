/*
 * Every writing method has ToXml build the whole object first, and every reading method lets its
 * stream convert to the TextSource that ReadXml takes.
 */
#include <orv/foundation/streams/xmlobject.h>
#include <orv/foundation/streams/xmlwriter.h>
#include <orv/runtime/textfile.h>

namespace orv {

void XmlObject::WriteToXMLStream(TStream& stream, bool withDecl, std::string_view id) const {
    ToXml(id).WriteTo(stream, withDecl);
}

void XmlObject::WriteToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view id) const {
    ToXml(id).WriteTo(file, withDecl);
}

void XmlObject::SaveAsXMLFile(std::string_view fileName, std::string_view id) const {
    ToXml(id).SaveToFile(fileName);
}

bool XmlObject::ReadFromXMLStream(TStream& stream, std::string_view id) {
    return ReadXml(stream, id);
}

bool XmlObject::ReadFromOpenXMLFile(std::istream& file, std::string_view id) {
    return ReadXml(file, id);
}

bool XmlObject::LoadFromXMLFile(std::string_view fileName, std::string_view id) {
    std::ifstream file = OpenFile(fileName);
    // A file that did not open tests false, so ReadXml is not called and the object keeps its
    // contents.
    return file && ReadXml(file, id);
}

}  // namespace orv
