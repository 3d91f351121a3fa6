// Reading connection tables, molfiles and the records of SD files.
#include <orv/chemistry/cstruct/fields.h>
#include <orv/chemistry/cstruct/mdlblock.h>
#include <orv/runtime/format.h>

namespace orv {
namespace {

using namespace detail;

constexpr std::array<std::string_view, kMaxDataItems> kNumericItems{
    "MELTP", "BOILP", "DENSI", "REFRX", "LGKOC", "ACCOF", "WAALA", "WAALB", "WSOLU", "DHF0",
    "DFF0",  "LOGKF", "ENTR0", "LOGHY", "DIPOL", "HEATV", "MOLVL", "RETIX", "CRITT", "POLAR"};

// The name in a data header: a line that begins with ">" and has the name in angle brackets. Catalogues
// add a record number or a code of their own before or after it, as in "> 12 <MELTP> (MD-08974)". Empty
// for any other line.
std::string_view ItemName(std::string_view line) {
    if (!line.starts_with('>')) return {};
    const std::size_t opening = line.find('<');
    const std::size_t closing = line.find('>', opening);
    if (opening == line.npos || closing == line.npos) return {};
    return line.substr(opening + 1, closing - opening - 1);
}

// The line after a data header. A header in its place means that the value is missing, and it is left to
// be read as the header it is.
std::optional<std::string_view> ItemValueLine(MdlLines& lines) {
    const std::optional<std::string_view> line = lines.Next();
    if (!line || !line->starts_with('>')) return line;
    lines.PutBack();
    return std::nullopt;
}

// Catalogues write ranges ("123-125"), bounds (">300"), remarks ("dec.") or nothing at all where a number
// is expected, and such an item is as good as absent.
std::optional<double> ReadItemValue(MdlLines& lines) {
    const std::optional<std::string_view> line = ItemValueLine(lines);
    if (!line) return std::nullopt;
    std::string_view text = *line;
    return ParseReal(TakeWord(text));
}

void ReadDataItems(MdlLines& lines, TCTab& table, TPropRec& props) {
    auto free = props.begin();
    while (const auto line = lines.Next()) {
        const std::string_view name = ItemName(*line);
        if (name.empty()) continue;
        if (name == "CAS_RN" || name == "CASREGNR") {
            table.SetCASNr(ItemValueLine(lines).value_or(""));
        } else if (StringIx(name, kNumericItems) != 0) {
            std::string kept(name);  // the next line takes the place of this one
            const std::optional<double> value = ReadItemValue(lines);
            if (value && free != props.end()) *free++ = {std::move(kept), *value};
        }
    }
}

}  // namespace

bool TCTab::ReadMdl(TextSource source, bool withHeader) {
    MdlLines lines(source, withHeader ? MdlLines::kMolfile : MdlLines::kBareTable);
    const std::optional<MdlLines::Header> header = withHeader ? lines.ReadHeader() : std::nullopt;
    TCTab read;
    const BlockResult result = ReadMdlBlock(lines, read, read.data_.read);
    read.data_.read.threeD = header && header->threeD;
    if (result != BlockResult::kRefused) data_ = read.data_;
    if (header) SetMolName(header->name);
    if (result != BlockResult::kRefused) Changed();
    return result == BlockResult::kExact;
}

bool TCTab::ReadFromMDLMolFile(std::istream& file) {
    return ReadMdl(file, true);
}

bool TCTab::ReadFromMDLMolStream(TStream& stream) {
    return ReadMdl(stream, true);
}

bool TCTab::ReadFromMDLCTabFile(std::istream& file) {
    return ReadMdl(file, false);
}

bool TCTab::ReadFromMDLCTabStream(TStream& stream) {
    return ReadMdl(stream, false);
}

bool TCTab::ReadFromMDLSDFile(std::istream& file, TPropRec& props) {
    MdlLines lines(file, MdlLines::kRecord);
    props = {};
    TCTab read;
    BlockResult result = BlockResult::kRefused;
    try {
        const std::optional<MdlLines::Header> header = lines.ReadHeader();
        read.SetMolName(header ? header->name : "");
        result = ReadMdlBlock(lines, read, read.data_.read);
        read.data_.read.threeD = header && header->threeD;
        ReadDataItems(lines, read, props);
    } catch (const ENotANumber&) {
        while (lines.Next()) continue;  // so that the caller can go on with the next record
        throw;
    }
    const bool accepted = result == BlockResult::kExact;
    if (accepted) data_ = read.data_;
    Changed();
    return accepted;
}

}  // namespace orv
