#include <orv/foundation/streams.h>
#include <orv/foundation/stringl.h>
#include <orv/numerics/kohonen.h>
#include <orv/runtime/format.h>
#include <orv/runtime/scopeguard.h>
#include <orv/runtime/text.h>

#include <tuple>
#include <vector>

namespace orv {
namespace {

using Tag = TKohonenXMLTag;

constexpr XmlFormat kFormat{.root = "kohonen", .classText = "TKohonen", .version = "6.0"};

// In the order of TKohonenXMLTag.
constexpr std::string_view kTags[] = {"sizex",      "sizey",    "comment",     "nrinsens", "maxneighb",
                                      "maxsteps",   "maxalpha", "currentstep", "cyclic",   "cell",
                                      "meanstddev", "/kohonen", "invalidtag"};

// The exponent form of 23 characters holds 15 digits. A value that needs more to read back as itself gets
// them, and its field widens by as many.
std::string RealText(double value) {
    constexpr int kFrame = 8;
    constexpr int kDigits = 15;
    return strff(value, kFrame + RoundTripDigits(value, kDigits), kExponentForm);
}

// The numbers in the text of an element, one after the other.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text_(text) {}

    int Integer() { return ScanDecimal(text_, position_); }
    double Real() { return ScanFPNum(text_, true, kPointOrComma, position_); }

private:
    std::string_view text_;
    int position_ = 1;
};

// Which cells of the weight array a load has given values.
class CellTally {
public:
    void Note(Tag tag, std::string_view attr, const TMat3D& weights) {
        sized_ = sized_ || tag == Tag::xmlSizeX || tag == Tag::xmlSizeY || tag == Tag::xmlNrInsens;
        if (tag != Tag::xmlCell) return;
        const int x = XmlIntAttribute(attr, "ix");
        const int y = XmlIntAttribute(attr, "iy");
        const int k = XmlIntAttribute(attr, "is");
        if (x < 1 || x > weights.NrOfColumns() || y < 1 || y > weights.NrOfRows() || k < 1 ||
            k > weights.NrOfPlanes()) {
            return;
        }
        if (held_.empty()) held_.resize(weights.Cells().size());
        // Numbered in the order of the file: ix outermost, is innermost.
        const std::size_t index =
            (static_cast<std::size_t>(x - 1) * weights.NrOfRows() + (y - 1)) * weights.NrOfPlanes() + (k - 1);
        count_ += !held_[index];
        held_[index] = true;
    }

    /// False for a file that gives sizes but not every cell of the weights they make.
    bool Whole(const TMat3D& weights) const { return !sized_ || count_ == weights.Cells().size(); }

private:
    bool sized_ = false;
    std::vector<bool> held_;
    std::size_t count_ = 0;
};

int TakeSize(int size, int& target) {
    if (size < 1) return kXmlFailed;
    target = size;
    return kXmlGoOn;
}

}  // namespace

XmlWriter TKohonen::ToXml(std::string_view id) const {
    XmlWriter xml(kFormat, id);
    xml.Element(kTags[Tag::xmlComment], comment_);
    xml.Element(kTags[Tag::xmlSizeX], sizeX_);
    xml.Element(kTags[Tag::xmlSizeY], sizeY_);
    xml.Element(kTags[Tag::xmlNrInsens], nrOfInSens_);
    xml.Element(kTags[Tag::xmlMaxNeighb], initialNeighbors_);
    xml.Element(kTags[Tag::xmlMaxSteps], nrOfTrnSteps_);
    xml.Element(kTags[Tag::xmlMaxAlpha], RealText(initialAlpha_));
    xml.Element(kTags[Tag::xmlCurStep], currentStep_);
    xml.Element(kTags[Tag::xmlCyclic], BoolToStr(cyclic_, 0));
    for (int k = 1; k <= nrOfInSens_; ++k) {
        xml.Element(kTags[Tag::xmlMeanStdDev], RealText(means_[k]) + ' ' + RealText(deviations_[k]),
                    {{"ix", k}});
    }
    for (int x = 1; x <= sizeX_; ++x) {
        for (int y = 1; y <= sizeY_; ++y) {
            for (int k = 1; k <= nrOfInSens_; ++k) {
                xml.Element(kTags[Tag::xmlCell], RealText(weights_(x, y, k)),
                            {{"ix", x}, {"iy", y}, {"is", k}});
            }
        }
    }
    return xml;
}

bool TKohonen::ReadXml(TextSource source, std::string_view id) {
    if (!FindXmlRoot(source, kFormat.root, id)) return false;
    // A map file that holds only some of its cells is refused whole, or the map would be part file and
    // part zeros. A file without sizes only changes what it holds.
    auto before = std::tuple(comment_, sizeX_, sizeY_, nrOfInSens_, initialNeighbors_, nrOfTrnSteps_,
                             initialAlpha_, currentStep_, cyclic_, weights_, means_, deviations_);
    CellTally cells;
    resizeOnLoad_ = true;
    bool complete = false;
    {
        // However the load ends, the sizes must be those of the weights.
        const ScopeGuard settleSizes([this] {
            sizeX_ = weights_.NrOfColumns();
            sizeY_ = weights_.NrOfRows();
            nrOfInSens_ = weights_.NrOfPlanes();
        });
        complete =
            ReadXmlElements<Tag>(source, kTags, [&](Tag tag, std::string_view attr, std::string_view value) {
                const int result = ProcessXmlTag(tag, attr, value);
                if (result != kXmlFailed) cells.Note(tag, attr, weights_);
                return result;
            });
        complete = ResizeOnFirstCell() && complete;
    }
    if (cells.Whole(weights_)) return complete;
    std::tie(comment_, sizeX_, sizeY_, nrOfInSens_, initialNeighbors_, nrOfTrnSteps_, initialAlpha_,
             currentStep_, cyclic_, weights_, means_, deviations_) = std::move(before);
    return false;
}

bool TKohonen::ResizeOnFirstCell() {
    if (!std::exchange(resizeOnLoad_, false)) return true;
    return weights_.Resize(sizeX_, sizeY_, nrOfInSens_) && means_.Resize(nrOfInSens_) &&
           deviations_.Resize(nrOfInSens_);
}

int TKohonen::ProcessXmlTag(TKohonenXMLTag tag, std::string_view attr, std::string_view value) {
    Numbers numbers(value);
    const auto index = [attr](std::string_view name) { return XmlIntAttribute(attr, name); };
    switch (tag) {
        case Tag::xmlSizeX: return TakeSize(numbers.Integer(), sizeX_);
        case Tag::xmlSizeY: return TakeSize(numbers.Integer(), sizeY_);
        case Tag::xmlNrInsens: return TakeSize(numbers.Integer(), nrOfInSens_);
        case Tag::xmlComment: comment_ = value; break;
        case Tag::xmlMaxNeighb: initialNeighbors_ = numbers.Integer(); break;
        case Tag::xmlMaxSteps: nrOfTrnSteps_ = numbers.Integer(); break;
        case Tag::xmlMaxAlpha: initialAlpha_ = numbers.Real(); break;
        case Tag::xmlCurStep: currentStep_ = numbers.Integer(); break;
        case Tag::xmlCyclic: cyclic_ = SameText(value, "true"); break;
        case Tag::xmlCell:
            if (!ResizeOnFirstCell()) return kXmlFailed;
            weights_.SetVal(index("ix"), index("iy"), index("is"), numbers.Real());
            break;
        case Tag::xmlMeanStdDev:
            if (!ResizeOnFirstCell()) return kXmlFailed;
            means_.SetVal(index("ix"), numbers.Real());
            deviations_.SetVal(index("ix"), numbers.Real());
            break;
        case Tag::xmlEndKohonen: return kXmlDone;
        case Tag::xmlInvalid: return kXmlFailed;
    }
    return kXmlGoOn;
}

}  // namespace orv
