// The reader behind all of the library's XML files (see docs/formats/xml.md).
//
// This is no general XML parser. It knows start tags, end tags and empty elements, and nothing of
// entities, comments or nesting: a value is the raw bytes up to the element's end tag. Names are
// compared in lower case, and only a blank separates a name from its attributes.
//
// A caller lists the names it knows in lower case, end tags with their slash, and closes the list with
// a sentinel that stands for any other element and for the end of the input:
//
//     constexpr std::string_view kTags[] = {"cell", "/matrix", "invalidtag"};
//
//     if (!orv::FindXmlRoot(stream, "matrix", id)) return false;
//     return orv::ReadXmlElements<Tag>(stream, kTags, [&](Tag tag, auto& attr, auto& value) {
//         if (tag == xmlCell) Store(orv::XmlIntAttribute(attr, "ix"), value);
//         return tag == xmlCell ? orv::kXmlGoOn : tag == xmlEnd ? orv::kXmlDone : orv::kXmlFailed;
//     });
#pragma once

#include <orv/foundation/streams/textio.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv {

/// The names a caller knows, closed by a sentinel such as "invalidtag".
using XmlTagList = std::span<const std::string_view>;

/// The place of `name`, in any case, in `tags` (from 0); the last place when it is not listed.
int FindTagIndex(XmlTagList tags, std::string_view name);

/// Reads the next element and returns the place of its name in `tags`. `attr` receives the attribute
/// text and `value` the bytes up to the end tag, or all the rest when that never comes. An end tag is
/// an element of its own, named with its slash.
int ReadNextTag(TextSource source, XmlTagList tags, std::string& attr, std::string& value);

/// ReadNextTag on a stream.
int ReadNextTagInStream(TStream& stream, XmlTagList tags, std::string& attr, std::string& value);

/// ReadNextTag on an open text file.
int ReadNextTagInTextFile(std::istream& file, XmlTagList tags, std::string& attr, std::string& value);

/// Reads on to the next element named `tag`, at any depth and in any case.
/// Returns 0 when it was found, -1 when the stream ended first and -2 when its end tag is missing.
int ScanStreamForXMLTag(TStream& stream, std::string_view tag, std::string& attr, std::string& value);

/// The value, quoted or not, of the first attribute named `attrName` in any case. Empty when there is
/// none or the text before it is malformed.
std::string ScanForXMLAttrib(std::string_view attrText, std::string_view attrName);

/// The integer behind the first `name="` in `attrText`. Without one it is looked for where it would
/// stand if that attribute came first.
int XmlIntAttribute(std::string_view attrText, std::string_view name);

/// The line that holds an object's root tag.
class XmlRoot {
public:
    explicit XmlRoot(std::string line) : line_(std::move(line)) {}

    /// The text behind the first `name="` up to the next double quote, in the case it was written in and
    /// without the blanks around it; empty when there is none. `name` is in lower case.
    std::string Attribute(std::string_view name) const;

    /// The integer at the start of Attribute(name), or 0.
    int IntAttribute(std::string_view name) const;

    /// The object's identifier in lower case.
    std::string Id() const;

private:
    std::string line_;
};

/// Reads lines up to the first that holds `<` and `rootName`, carries the library's signature, passes
/// `accept` and has the identifier `id`. Case and surrounding blanks do not count, and an empty `id`
/// takes any. Nothing is returned when the input ends first.
std::optional<XmlRoot> FindXmlRoot(TextSource source, std::string_view rootName, std::string_view id,
                                   const std::function<bool(const XmlRoot&)>& accept = {});

/// What the handler of an element answers.
inline constexpr int kXmlGoOn = 0;
inline constexpr int kXmlDone = 1;
inline constexpr int kXmlFailed = -1;

/// Calls `process(tag, attr, value)` for one element after the other for as long as it answers kXmlGoOn;
/// true when it answered kXmlDone. The sentinel always ends the reading.
template <class Tag, class Process>
bool ReadXmlElements(TextSource source, XmlTagList tags, Process process) {
    std::string attr;
    std::string value;
    for (;;) {
        const int index = ReadNextTag(source, tags, attr, value);
        const int answer = process(static_cast<Tag>(index), attr, value);
        if (answer != kXmlGoOn || index == std::ssize(tags) - 1) return answer == kXmlDone;
    }
}

/// A start tag, an end tag or an empty element: the step below ReadNextTag, for readers that decide for
/// themselves which elements have a value.
struct XmlTag {
    std::string name;        ///< In lower case; that of an end tag begins with a slash.
    std::string attributes;  ///< Without the blanks around them.
    bool hasValue = false;   ///< Whether this is a start tag.
};

/// Reads the next tag into `tag`; false when the input ended before its `>`.
bool ReadXmlTag(TextSource source, XmlTag& tag);

/// Reads the value that follows `tag` and its end tag; false when the input ended first.
bool ReadXmlValue(TextSource source, const XmlTag& tag, std::string& value);

}  // namespace orv
