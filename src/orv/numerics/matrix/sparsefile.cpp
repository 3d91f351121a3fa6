// The text file that lists the entries of a sparse matrix.
#include <orv/numerics/matrix/intmatrix.h>
#include <orv/numerics/matrix/numbertext.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>
#include <orv/runtime/textfile.h>

#include <optional>

namespace orv {
namespace {

// Loading looks for this anywhere in the first line and ignores case. Changing it would shut out
// the files already written.
constexpr std::string_view kSignature = "ORV_sparse_matrix";

std::string Field(int value) {
    constexpr int kWidth = 6;
    return PadLeft(FormatInteger(value), kWidth);
}

// LoadSparseMat relies on this order of lines: signature, count, two lines for the box, then one
// line per entry. The remark after the count does no harm, as only the leading number is read.
void WriteEntries(std::ostream& file, const TIntMatrix& matrix) {
    WriteLn(file, kSignature);
    WriteLn(file, Field(matrix.NrOfSparseElem()) + "     // number of elements in sparse matrix");
    WriteLn(file,
            Field(matrix.LowestCol()) + ' ' + Field(matrix.HighestCol()) + "   // lowest and highest column");
    WriteLn(file,
            Field(matrix.LowestRow()) + ' ' + Field(matrix.HighestRow()) + "   // lowest and highest row");
    for (const auto& [column, row, value] : matrix.SparseEntries()) {
        WriteLn(file, '[' + FormatInteger(column) + ',' + FormatInteger(row) + "]=" + FormatInteger(value));
    }
}

// Reads "[column,row]=value"; any one character will do for the bracket and for the comma.
std::optional<TSparseEntry> ParseEntry(std::string_view line) {
    // In "[3,7]=12" the position is "[3,7". The first call drops the bracket and takes 3, the
    // second drops the comma and takes 7, and 12 comes from the rest of the line.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view position = line.substr(0, equals);
    const auto takeIndex = [&] {
        // In "[3=5" nothing is left for the row, and remove_prefix must not be called on an empty
        // view.
        if (!position.empty()) position.remove_prefix(1);
        return detail::TakeInteger(position);
    };
    // Column before row: each call shortens `position` for the next.
    const auto column = takeIndex();
    const auto row = takeIndex();
    const auto value = detail::LeadingNumber<int>(line.substr(equals + 1));
    if (!column || !row || !value) return std::nullopt;
    return TSparseEntry{*column, *row, *value};
}

}  // namespace

bool TIntMatrix::StoreSparseMat(std::string_view fileName) const {
    std::ofstream file = CreateFile(fileName);
    if (!file) return false;
    if (IsSparse()) {
        WriteEntries(file, *this);
    } else {
        // This text lacks the signature, so LoadSparseMat refuses the file.
        WriteLn(file, "this matrix is not a sparse matrix");
    }
    CloseFile(file);
    return IsSparse();
}

bool TIntMatrix::LoadSparseMat(std::string_view fileName) {
    std::ifstream file = OpenFile(fileName);
    std::string line;
    if (!file || !ReadLn(file, line) || LowerCase(line).find(LowerCase(kSignature)) == std::string::npos) {
        return false;
    }
    const std::optional<int> announced = ReadLn(file, line) ? detail::LeadingNumber<int>(line) : std::nullopt;
    // A count of 0 succeeds at once and leaves the matrix as it is. A missing or negative count
    // fails, since an empty optional does not equal 0.
    if (!announced || *announced <= 0) return announced == 0;
    // The two lines of the box are passed over: the entries rebuild it.
    if (!ReadLn(file, line) || !ReadLn(file, line)) return false;

    bool sound = true;
    std::int64_t found = 0;
    InBulk([&] {
        // A line that cannot be parsed makes the result false but does not stop the reading, and
        // it counts as found. Entries are set on top of what the matrix already holds.
        for (; ReadLn(file, line); ++found) {
            const std::optional<TSparseEntry> entry = ParseEntry(line);
            if (entry) SetVal(entry->Column, entry->Row, entry->Value);
            sound = sound && entry;
        }
    });
    // With 3 announced and 2 lines present the result is false, yet both entries stay stored.
    return sound && found == *announced;
}

}  // namespace orv
