/*
 * Writes an array as its counts followed by its nonzero cells, and loads it back element by
 * element. ReadXml finds a root of the right dimension and hands each element to ProcessXmlTag.
 * Counts are only gathered in pendingSize_; the first cell or the end tag applies them through
 * ApplyPendingSize, so counts must come before the cells to have an effect.
 */
#include <orv/foundation/streams.h>
#include <orv/numerics/matrix/numbertext.h>
#include <orv/numerics/matrix/xmlarray.h>
#include <orv/runtime/format.h>

namespace orv {
namespace {

// In the order of TMatXmlTag, whose first three values are also the places of the counts in an Index.
constexpr std::string_view kTags[] = {"numcols", "numrows", "numplanes", "cell",
                                      "matrix",  "/matrix", "invalidtag"};
constexpr std::string_view kAxes[] = {"ix", "iy", "iz"};
constexpr std::string_view kDimension = "dim";
constexpr std::string_view kVersion = "6.0";

}  // namespace

XmlWriter XmlArray::ToXml(std::string_view id) const {
    const XmlShape shape = Shape();
    XmlWriter xml({.root = kTags[xmlMatBegin], .classText = shape.className, .version = kVersion},
                  id.empty() ? id_ : id, {{kDimension, shape.dimension}});
    // Two dimensions write only numcols and numrows.
    for (int axis = 0; axis < shape.dimension; ++axis) xml.Element(kTags[axis], shape.size[axis]);
    WriteXmlCells(xml);
    return xml;
}

void XmlArray::WriteXmlCell(XmlWriter& xml, Index position, double value) const {
    if (value == 0) return;
    const auto at = [&](int axis) { return XmlAttribute{kAxes[axis], position[axis]}; };
    if (Shape().dimension == 2) {
        xml.Element(kTags[xmlMatCell], RoundTripText(value), {at(0), at(1)});
    } else {
        xml.Element(kTags[xmlMatCell], RoundTripText(value), {at(0), at(1), at(2)});
    }
}

bool XmlArray::ReadXml(TextSource source, std::string_view id) {
    const XmlShape shape = Shape();
    const auto root = FindXmlRoot(source, kTags[xmlMatBegin], id, [&](const XmlRoot& candidate) {
        return candidate.IntAttribute(kDimension) == shape.dimension;
    });
    // Without a matching root the identifier and the cells stay untouched, and no change is
    // reported.
    if (!root) return false;
    id_ = root->Id();
    resizeOnLoad_ = true;
    // A count missing from the file thus keeps the array's present extent.
    pendingSize_ = shape.size;
    bool complete = false;
    InBulk([&] {
        complete =
            ReadXmlElements<TMatXmlTag>(source, kTags, std::bind_front(&XmlArray::ProcessXmlTag, this));
    });
    // Reported for a failed load too, since cells may already have been replaced.
    Changed();
    return complete;
}

bool XmlArray::ApplyPendingSize() {
    // The flag is cleared as it is read, so the array is reset once per load and later cells do
    // not wipe earlier ones.
    return !std::exchange(resizeOnLoad_, false) || ResetTo(pendingSize_);
}

int XmlArray::ProcessXmlTag(TMatXmlTag tag, std::string_view attr, std::string_view value) {
    const auto readInteger = [](std::string_view text, int& target) {
        const auto number = detail::LeadingNumber<int>(text);
        target = number.value_or(0);
        return number.has_value();
    };
    const int dimension = Shape().dimension;
    switch (tag) {
        case xmlMatNumCols:
        case xmlMatNumRows:
        case xmlMatNumPlanes:
            // The tag doubles as the index of its count. In a two-dimensional array numplanes has
            // index 2 and is passed over unread.
            return tag >= dimension || readInteger(value, pendingSize_[tag]) ? kXmlGoOn : kXmlFailed;
        case xmlMatCell: {
            if (!ApplyPendingSize()) return kXmlFailed;
            // Axes beyond the dimension stay 0.
            Index position{};
            for (int axis = 0; axis < dimension; ++axis) {
                if (!readInteger(ScanForXMLAttrib(attr, kAxes[axis]), position[axis])) return kXmlFailed;
            }
            return ReadXmlCell(position, value) ? kXmlGoOn : kXmlFailed;
        }
        case xmlMatBegin: return kXmlGoOn;
        // An array of zeros has no cell elements, so its size is applied only here.
        case xmlMatEnd: return ApplyPendingSize() ? kXmlDone : kXmlFailed;
        default: return kXmlFailed;
    }
}

}  // namespace orv
