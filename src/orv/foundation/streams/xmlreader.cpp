/*
 * Reads the root of an object by lines and the elements behind it by bytes. FindXmlRoot uses up
 * the whole root line, so the source then stands at the first element, and ReadNextTag goes on
 * from there with a tag, its value and the place of its name in the caller's list. Nothing is kept
 * between calls except the position of the source. Attributes stay one raw text until one of the
 * attribute functions searches it.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/xmlreader.h>
#include <orv/foundation/streams/xmlwriter.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/text.h>

#include <algorithm>

namespace orv {
namespace {

constexpr auto kNone = std::string_view::npos;

struct AttributePair {
    std::string_view name;
    std::string_view value;
};

// Takes one name=value off the front of `text`; nothing when it is malformed or used up.
std::optional<AttributePair> ParseXMLAttribute(std::string_view& text) {
    // A double quote in front of the first equals sign means that no name stands here, so the text
    // counts as malformed.
    const std::size_t equals = text.find_first_of("=\"");
    if (equals == kNone || text[equals] == '"') return {};
    std::size_t begin = text.find_first_not_of(' ', equals + 1);
    if (begin == kNone) return {};

    const bool quoted = text[begin] == '"';
    if (quoted) ++begin;
    const std::size_t end = text.find_first_of(quoted ? "\"" : " \"=", begin);
    // An unquoted value may run to the end of the text, but a quoted one needs its closing quote.
    // An unquoted value that meets another equals sign, as in a=b=c, is refused.
    if (end == kNone ? quoted : text[end] == '=') return {};

    const AttributePair pair{text.substr(0, equals), text.substr(begin, end - begin)};
    // From ix="3" iy=2 the first call takes ix and 3 and leaves the blank in front of iy, which
    // thus becomes part of the next name. The second call uses up the text, and the third returns
    // nothing.
    text.remove_prefix(end == kNone ? text.size() : end + 1);
    return pair;
}

// What stands in front of an attribute's value.
std::string ValueOpening(std::string_view name) {
    return std::string(name) + "=\"";
}

// Whether `text` ends in the end tag of `name`, given that it ends in a '>'.
bool EndsInEndTag(std::string_view text, std::string_view name) {
    text.remove_suffix(1);
    return EndsText(text, name) && text.substr(0, text.size() - name.size()).ends_with("</");
}

// A line read from a TStream has lost its control bytes, so they cannot count in a comparison.
std::string ComparableId(std::string_view id) {
    return LowerCase(StripLTBlanks(RemoveControlChars(id)));
}

}  // namespace

bool ReadXmlTag(TextSource source, XmlTag& tag) {
    std::string text;
    const bool closed = source.SkipThrough('<') && source.AppendThrough('>', text);
    const bool empty = text.ends_with("/>");
    // The text still ends in > or />, which is cut off here. The minimum covers an input that
    // ended before any byte of a tag was read.
    const std::size_t closing = std::min<std::size_t>(empty ? 2 : 1, text.size());
    const std::string_view inside(text.data(), text.size() - closing);

    // Without a blank the whole text is the name. Limiting the position to the size lets the
    // substr for the attributes return an empty text instead of throwing.
    const std::size_t blank = std::min(inside.find(' '), inside.size());
    tag.name = LowerCase(inside.substr(0, blank));
    tag.attributes = StripLTBlanks(inside.substr(blank));
    tag.hasValue = !empty && !tag.name.starts_with('/');
    return closed;
}

bool ReadXmlValue(TextSource source, const XmlTag& tag, std::string& value) {
    value.clear();
    if (!tag.hasValue) return true;
    while (source.AppendThrough('>', value)) {
        // A > may be part of the value, so reading goes on until the end tag is complete. With
        // a>b</cell> the first round stops at a> and the second adds the rest; then 4 + 3 bytes
        // are dropped and a>b remains.
        if (!EndsInEndTag(value, tag.name)) continue;
        value.resize(value.size() - tag.name.size() - std::string_view("</>").size());
        return true;
    }
    return false;
}

int FindTagIndex(XmlTagList tags, std::string_view name) {
    const auto found = std::ranges::find(tags, LowerCase(name));
    // For an unlisted name the search yields the size of the list, which is cut to the last place:
    // 3 becomes 2 in a list of three. The list must not be empty, or the result is -1.
    return static_cast<int>(std::min(found - tags.begin(), std::ssize(tags) - 1));
}

int ReadNextTag(TextSource source, XmlTagList tags, std::string& attr, std::string& value) {
    XmlTag tag;
    value.clear();
    if (ReadXmlTag(source, tag)) ReadXmlValue(source, tag, value);
    attr = std::move(tag.attributes);
    return FindTagIndex(tags, tag.name);
}

int ReadNextTagInStream(TStream& stream, XmlTagList tags, std::string& attr, std::string& value) {
    return ReadNextTag(stream, tags, attr, value);
}

int ReadNextTagInTextFile(std::istream& file, XmlTagList tags, std::string& attr, std::string& value) {
    return ReadNextTag(file, tags, attr, value);
}

int ScanStreamForXMLTag(TStream& stream, std::string_view tag, std::string& attr, std::string& value) {
    constexpr int kFound = 0;
    constexpr int kNotFound = -1;
    constexpr int kNoEndTag = -2;

    const std::string wanted = LowerCase(tag);
    attr.clear();
    value.clear();
    XmlTag next;
    for (bool more = true; more;) {
        more = ReadXmlTag(stream, next);
        // The value of an element that does not match is not read over, so tags inside it are
        // examined too. The test for an empty name keeps the end of the input from matching an
        // empty `tag`.
        if (next.name.empty() || next.name != wanted) continue;
        attr = next.attributes;
        return ReadXmlValue(stream, next, value) ? kFound : kNoEndTag;
    }
    return kNotFound;
}

std::string ScanForXMLAttrib(std::string_view attrText, std::string_view attrName) {
    while (const auto pair = ParseXMLAttribute(attrText)) {
        if (SameText(StripLTBlanks(pair->name), attrName)) return std::string(pair->value);
    }
    return {};
}

int XmlIntAttribute(std::string_view attrText, std::string_view name) {
    const std::string opening = ValueOpening(name);
    const std::size_t found = attrText.find(opening);
    // For ix the opening has 4 characters. If it is missing, reading starts at 3, just behind the
    // equals sign of an unquoted ix=7.
    const std::size_t begin = found == kNone ? opening.size() - 1 : found + opening.size();
    return detail::DecimalAtStart(attrText.substr(std::min(begin, attrText.size())));
}

std::string XmlRoot::Attribute(std::string_view name) const {
    const std::string opening = ValueOpening(name);
    // The position found in the lower-case copy also holds in line_, because changing the case of
    // ASCII letters moves no byte.
    const std::size_t found = LowerCase(line_).find(opening);
    if (found == kNone) return {};
    const std::string_view rest = std::string_view(line_).substr(found + opening.size());
    return StripLTBlanks(rest.substr(0, rest.find('"')));
}

int XmlRoot::IntAttribute(std::string_view name) const {
    return detail::DecimalAtStart(Attribute(name));
}

std::string XmlRoot::Id() const {
    return LowerCase(Attribute("id"));
}

std::optional<XmlRoot> FindXmlRoot(TextSource source, std::string_view rootName, std::string_view id,
                                   const std::function<bool(const XmlRoot&)>& accept) {
    const std::string opening = "<" + std::string(rootName);
    const std::string signature = LowerCase(kXmlSignature);
    for (std::string line; source.ReadLine(line);) {
        const std::string lower = LowerCase(line);
        // Name and signature must stand on the same line, which is how XmlWriter writes its root
        // tag.
        if (lower.find(opening) == kNone || lower.find(signature) == kNone) continue;
        XmlRoot root(line);
        if (accept && !accept(root)) continue;
        if (id.empty() || ComparableId(root.Id()) == ComparableId(id)) return root;
    }
    return {};
}

}  // namespace orv
