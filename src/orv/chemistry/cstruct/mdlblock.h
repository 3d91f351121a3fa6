// The connection-table block that molfiles and SD files have in common.
#pragma once

#include <orv/chemistry/cstruct.h>
#include <orv/foundation/streams/textio.h>

#include <optional>

namespace orv::detail {

/// The lines of a bare connection table, of a molfile, or of one record of an SD file.
class MdlLines {
public:
    enum Kind { kBareTable, kMolfile, kRecord };

    MdlLines(TextSource source, Kind kind) : source_(source), kind_(kind) {}

    /// The next line, valid until the one after it is read; none at the end.
    std::optional<std::string_view> Next();

    /// Has `Next` deliver its last line again.
    void PutBack() { putBack_ = true; }

    struct Header {
        std::string name;
        bool threeD = false;
    };

    /// Reads the three lines before the block: the name, then the line with the dimension code.
    std::optional<Header> ReadHeader();

    bool IsRecord() const { return kind_ == kRecord; }

    /// The library's own bare tables, which have no version stamp, hold charges rather than their codes.
    bool IsBareTable() const { return kind_ == kBareTable; }

private:
    TextSource source_;
    Kind kind_;
    std::string line_;
    bool putBack_ = false;
    bool ended_ = false;
};

/// Takes the first of the blank-separated words off `text`.
std::string_view TakeWord(std::string_view& text);

enum class BlockResult {
    kRefused,     ///< The table holds nothing of use.
    kQueryBonds,  ///< The table is complete, with single bonds in place of those of unknown types.
    kExact
};

/// Reads a block, from its counts line on, into an empty table, and the atoms' coordinates as the file
/// gives them into `read`. In an SD record without a version stamp, a value that is no number raises
/// `ENotANumber`.
BlockResult ReadMdlBlock(MdlLines& lines, TCTab& table, FileCoordinates& read);

/// The charge that each code of the published format stands for; code 4 is a doublet radical.
inline constexpr std::array kChargeOfCode{0, 3, 2, 1, 0, -1, -2, -3};
inline constexpr int kDoubletCode = 4;
inline constexpr std::uint8_t kDoublet = 2;

}  // namespace orv::detail
