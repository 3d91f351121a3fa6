// The writer behind all of the library's XML files (see docs/formats/xml.md).
//
// An object is put together in memory and only then written. The format escapes nothing, so a text that
// could not be read back raises EInOutError, and at that point no file or stream has been touched.
//
//     constexpr orv::XmlFormat kFormat{.root = "matrix", .classText = "TMatrix", .version = "6.0"};
//
//     orv::XmlWriter xml(kFormat, "data", {{"dim", 2}});
//     xml.Element("numcols", 3);
//     xml.Element("cell", "1.5", {{"ix", 3}, {"iy", 2}});
//     xml.SaveToFile("data.xml");  // or xml.WriteTo(stream, withDecl)
#pragma once

#include <orv/foundation/streams/textio.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace orv {

/// The sig attribute of every root element.
inline constexpr std::string_view kXmlSignature = "Velkarist";

/// What tells one kind of XML object from another.
struct XmlFormat {
    std::string_view root;       ///< Name of the root element, in lower case.
    std::string_view classText;  ///< Named in the comment above the root.
    std::string_view version;    ///< Value of the root's vers attribute.
};

/// A name with a text or an integer. It only refers to its texts, so write it in the call that uses it.
struct XmlAttribute {
    std::string_view name;
    std::variant<int, std::string_view> value;
};

using XmlAttributes = std::initializer_list<XmlAttribute>;

/// One XML object in the making.
class XmlWriter {
public:
    /// Starts the object. The root carries sig, vers, `beforeId`, id and `afterId`, in this order.
    /// Their values may hold no double quote and no line break.
    XmlWriter(const XmlFormat& format, std::string_view id, XmlAttributes beforeId = {},
              XmlAttributes afterId = {});

    /// Adds the line `<name attributes>value</name>`. The value may hold anything but its own end tag;
    /// the attributes may hold no double quote, line break or `>`.
    void Element(std::string_view name, std::string_view value, XmlAttributes attributes = {});
    void Element(std::string_view name, int value, XmlAttributes attributes = {});

    /// Like Element, with the start tag, the value and the end tag each on a line of its own.
    void BlockElement(std::string_view name, std::string_view value, XmlAttributes attributes = {});

    /// Adds the line `<name attributes />`.
    void EmptyElement(std::string_view name, XmlAttributes attributes);

    /// Writes the object with the root's end tag at the sink's position; `withDecl` puts the XML
    /// declaration in front.
    void WriteTo(TextSink sink, bool withDecl) const;

    /// Creates or overwrites a file holding the declaration and the object. Any failure, also one that
    /// shows only on closing, raises EInOutError.
    void SaveToFile(std::string_view fileName) const;

private:
    void AppendAttributes(XmlAttributes attributes, std::string_view forbidden);
    void OpenTag(std::string_view name, XmlAttributes attributes);
    void AppendElement(std::string_view name, std::string_view value, XmlAttributes attributes,
                       std::string_view aroundValue);

    std::string root_;
    std::string text_;
};

}  // namespace orv
