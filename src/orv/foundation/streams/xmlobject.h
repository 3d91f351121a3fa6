// The ways into and out of XML that the matrices and the Kohonen map share (see docs/formats/xml.md).
#pragma once

#include <iosfwd>
#include <string_view>

namespace orv {

class TStream;
class TextSource;
class XmlWriter;

/// An object that can be stored as XML. Several may follow one another in one file or stream, each under an
/// identifier of its own.
class XmlObject {
public:
    /// Write the object at the present position under the identifier `id`. `withDecl` puts the XML
    /// declaration in front.
    void WriteToXMLStream(TStream& stream, bool withDecl, std::string_view id) const;
    void WriteToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view id) const;

    /// Creates or overwrites a file that holds this object. A failure raises `EInOutError`.
    void SaveAsXMLFile(std::string_view fileName, std::string_view id) const;

    /// Read on to the next object of this kind whose identifier is `id` in any case (any object when `id` is
    /// empty) and take its contents.
    ///
    /// When there is none, the result is false and nothing has changed. It is false too for a size that
    /// cannot be had, a foreign element and an early end; what was read up to there stays.
    bool ReadFromXMLStream(TStream& stream, std::string_view id);
    bool ReadFromOpenXMLFile(std::istream& file, std::string_view id);

    /// `ReadFromOpenXMLFile` on a file; false also when it cannot be opened.
    bool LoadFromXMLFile(std::string_view fileName, std::string_view id);

protected:
    ~XmlObject() = default;

private:
    virtual XmlWriter ToXml(std::string_view id) const = 0;
    virtual bool ReadXml(TextSource source, std::string_view id) = 0;
};

}  // namespace orv
