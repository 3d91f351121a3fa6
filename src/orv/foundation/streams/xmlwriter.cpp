/*
 * Collects an object as text in memory and writes it out in one go. The constructor puts down the
 * root's start tag, the element methods append to text_, and WriteTo adds the root's end tag to
 * the sink only. Since text_ is not changed by writing, the same object can be written repeatedly
 * or extended afterwards. Texts that the reader could not take back are refused while the object
 * is being built.
 */
#include <orv/foundation/streams/xmlwriter.h>
#include <orv/runtime/exceptions.h>
#include <orv/runtime/text.h>
#include <orv/runtime/textfile.h>

namespace orv {
namespace {

// The root tag is read as a line, any other tag up to its first '>'.
constexpr std::string_view kForbiddenInRoot = "\"\r\n";
constexpr std::string_view kForbiddenInElement = "\"\r\n>";

template <class... Texts>
void Append(std::string& text, const Texts&... pieces) {
    ((text += pieces), ...);
}

bool HoldsEndTag(std::string_view value, std::string_view name) {
    // Looking for a < first spares most values the lower-case copy. Case is ignored, so </CELL>
    // also counts as the end tag of cell.
    return value.find('<') != std::string_view::npos &&
           LowerCase(value).find("</" + LowerCase(name) + ">") != std::string::npos;
}

}  // namespace

XmlWriter::XmlWriter(const XmlFormat& format, std::string_view id, XmlAttributes beforeId,
                     XmlAttributes afterId)
    : root_(format.root) {
    Append(text_, kLineEnd, "<!-- ", format.classText, " / Orvelle -->", kLineEnd);
    // No line end may come before the closing > of the root, because FindXmlRoot looks for name,
    // signature and identifier in a single line.
    OpenTag(root_, {{"sig", kXmlSignature}, {"vers", format.version}});
    AppendAttributes(beforeId, kForbiddenInRoot);
    AppendAttributes({{"id", id}}, kForbiddenInRoot);
    AppendAttributes(afterId, kForbiddenInRoot);
    Append(text_, '>', kLineEnd);
}

void XmlWriter::Element(std::string_view name, std::string_view value, XmlAttributes attributes) {
    AppendElement(name, value, attributes, {});
}

void XmlWriter::Element(std::string_view name, int value, XmlAttributes attributes) {
    AppendElement(name, std::to_string(value), attributes, {});
}

void XmlWriter::BlockElement(std::string_view name, std::string_view value, XmlAttributes attributes) {
    AppendElement(name, value, attributes, kLineEnd);
}

void XmlWriter::EmptyElement(std::string_view name, XmlAttributes attributes) {
    OpenTag(name, attributes);
    Append(text_, " />", kLineEnd);
}

void XmlWriter::WriteTo(TextSink sink, bool withDecl) const {
    if (withDecl) sink.WriteLine(R"(<?xml version="1.0"?>)");
    sink.Write(text_);
    sink.WriteLine("</" + root_ + ">");
    sink.Flush();
}

void XmlWriter::SaveToFile(std::string_view fileName) const {
    WriteWholeFile(fileName, [&](std::ostream& file) { WriteTo(file, true); });
}

void XmlWriter::AppendAttributes(XmlAttributes attributes, std::string_view forbidden) {
    for (const auto& [name, value] : attributes) {
        Append(text_, ' ', name, "=\"");
        // Only texts need the check, as the digits and sign of an integer cannot clash with the
        // format.
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            if (text->find_first_of(forbidden) != std::string_view::npos) {
                throw EInOutError("cannot write XML: the attribute " + std::string(name) +
                                  " holds a character that could not be read back");
            }
            text_ += *text;
        } else {
            text_ += std::to_string(std::get<int>(value));
        }
        text_ += '"';
    }
}

void XmlWriter::OpenTag(std::string_view name, XmlAttributes attributes) {
    Append(text_, '<', name);
    AppendAttributes(attributes, kForbiddenInElement);
}

void XmlWriter::AppendElement(std::string_view name, std::string_view value, XmlAttributes attributes,
                              std::string_view aroundValue) {
    // Tested before the start tag is appended, so this refusal leaves text_ as it was.
    if (HoldsEndTag(value, name)) {
        throw EInOutError("cannot write XML: a text holds its own end tag </" + std::string(name) + ">");
    }
    OpenTag(name, attributes);
    // The reader returns raw bytes, so a value written by BlockElement comes back with the line
    // ends that surround it here.
    Append(text_, '>', aroundValue, value, aroundValue, "</", name, '>', kLineEnd);
}

}  // namespace orv
