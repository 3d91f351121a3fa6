// The table editor's export and import.
#include <orv/controls/zaveza.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/textfile.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <tuple>

namespace orv {
namespace {

using zaveza::TextReader;

// Files and streams share the same core methods, which differ in how they protect the table.
// Import reads a text into a separate table and adopts it once complete; ReadInto writes over part
// of the present table and puts the old cells back on failure. Both read in a fixed order: header,
// column names, data lines, rest of the line. A text that cannot be read gives a result code,
// while a file that cannot be opened raises EInOutError.
constexpr std::string_view kDefaultComment = "Exported by ZAveZA component";

std::ifstream OpenOrRaise(std::string_view fileName) {
    std::ifstream file = OpenFile(fileName);
    if (!file) throw EInOutError("cannot open " + std::string(fileName));
    return file;
}

// The fields are a tuple of references made by std::tie, so assigning to it writes the caller's
// variables. They are written even if the result is not kReadOk.
template <class Fields>
int ReadHeaderInto(TextReader reader, Fields fields) {
    const int result = reader.ReadHeader();
    const auto& [comment, columns, rows, rowAttributes, columnNames, rowNames] = reader.Header();
    fields = std::tie(comment, columns, rows, rowAttributes, columnNames, rowNames);
    return result;
}

// The cells on which a text of the header's size lands from `to` on; a part may lie outside the table.
detail::Block LandingBlock(const zaveza::TextHeader& header, const zaveza::Destination& to) {
    const auto lines = [](int start, int count) {
        // The sum is made in 64 bits because start plus count can pass INT_MAX, where it is then
        // capped. A start of 3 with 4 lines gives 3 to 6.
        const std::int64_t last = std::int64_t{start} + count - 1;
        return detail::IndexRange{start, static_cast<int>(std::min<std::int64_t>(last, INT_MAX))};
    };
    return {lines(to.column, header.columns), lines(to.row, header.rows)};
}

}  // namespace

void TZAveZa::Export(TextSink sink, const std::string& defaultComment, int decimals) {
    const auto hold = HoldPaint();
    // Blanks are trimmed from the names in the table itself, not just in the written text.
    for (int col = 1; col <= NrOfColumns(); ++col) SetColName(col, StripLTBlanks(GetColName(col)));
    for (int row = 1; row <= NrOfRows(); ++row) SetRowName(row, StripLTBlanks(GetRowName(row)));
    zaveza::WriteTable(sink, table_, Comment().empty() ? defaultComment : Comment(), decimals);
}

void TZAveZa::ExportASCFile(std::string_view fileName, int prec) {
    std::ofstream file = CreateFile(fileName);
    if (!file) throw EInOutError("cannot create " + std::string(fileName));
    // This changes the table's own comment, which keeps the spaces afterwards; the stream export
    // has no such step.
    std::ranges::replace(table_.comment, '\n', ' ');
    Export(file, std::string(kDefaultComment) + ": " + std::string(fileName), prec);
    CloseFile(file);
}

void TZAveZa::ExportASCStream(TStream& stream, int prec) {
    Export(stream, std::string(kDefaultComment), prec);
}

int TZAveZa::ReadHeaderOfASCFile(std::string_view fileName, std::string& comment, int& nrCols, int& nrRows,
                                 bool& rowAttribs, bool& colNames, bool& rowNames) const {
    std::ifstream file = OpenOrRaise(fileName);
    return ReadHeaderInto(TextReader(file),
                          std::tie(comment, nrCols, nrRows, rowAttribs, colNames, rowNames));
}

int TZAveZa::ReadHeaderOfASCStream(TStream& stream, std::string& comment, int& nrCols, int& nrRows,
                                   bool& rowAttribs, bool& colNames, bool& rowNames) const {
    return ReadHeaderInto(TextReader(stream),
                          std::tie(comment, nrCols, nrRows, rowAttribs, colNames, rowNames));
}

// A text that fails to read changes nothing, and so reports no change.
int TZAveZa::Import(TextReader reader) {
    SetEditorMode(false);
    int result = reader.ReadHeader();
    if (result != zaveza::kReadOk) return result;
    // The text is read beside the table, which it replaces only once the whole of it has been read.
    const zaveza::TextHeader& header = reader.Header();
    std::unique_ptr<zaveza::Table> read;
    try {
        // The size comes from the text and may exceed the memory; that is answered with a result
        // code instead of an exception.
        read = std::make_unique<zaveza::Table>(header.columns, header.rows);
    } catch (const std::bad_alloc&) {
        return zaveza::kImpossibleSize;
    }
    read->comment = header.comment;
    reader.ReadColumnNames(*read, {});
    for (int row = 1; row <= header.rows && result == zaveza::kReadOk; ++row) {
        result = reader.ReadDataLine(*read, {}, row);
    }
    // Runs after a failed data line too, before the result is judged.
    reader.FinishLine();
    if (result != zaveza::kReadOk) return result;

    WriteInBulk([&] {
        table_.Adopt(*read);
        // WriteInBulk keeps the table quiet here, so the grid is fitted directly rather than
        // through the table's report.
        FitGrid();
        int nameWidth = kNameColumnWidth;
        // The column grows to the widest row name but does not fall below kNameColumnWidth. A text
        // without row names skips the measuring.
        for (int row = 1; row <= NrOfRows() && header.rowNames; ++row) {
            nameWidth = std::max(nameWidth, TextWidth(GetRowName(row)));
        }
        // A report for each data line, as the table has always given them.
        for (int row = 1; row <= NrOfRows(); ++row) Changed();
        SetColWidths(0, nameWidth);
    });
    return result;
}

int TZAveZa::ImportASCFile(std::string_view fileName, bool) {
    std::ifstream file = OpenOrRaise(fileName);
    return Import(TextReader(file));
}

int TZAveZa::ImportASCStream(TStream& stream) {
    return Import(TextReader(stream));
}

int TZAveZa::ReadInto(TextReader reader, const zaveza::Destination& to) {
    SetEditorMode(false);
    int result = zaveza::kReadOk;
    {
        const auto hold = HoldPaint();
        const auto quiet = table_.Quiet();
        // Bound before ReadHeader runs, so Header has to return a reference to the reader's own
        // header; a copy would show the old sizes below.
        const zaveza::TextHeader& header = reader.Header();
        result = reader.ReadHeader();
        // A header of 0 columns and 5 rows has a minimum of 0 and is refused before a cell is
        // touched.
        if (result == zaveza::kReadOk && std::min(header.columns, header.rows) < 1) {
            result = zaveza::kImpossibleSize;
        }
        if (result != zaveza::kReadOk) return result;

        // A text that fails part way, or cannot be read to its end, leaves the table as it was.
        const zaveza::Table::Kept kept = table_.Keep(LandingBlock(header, to));
        // Declared after the two guards above, it is destroyed before them, so the old cells
        // return while painting and reports are still held. It also acts if reading throws.
        ScopeGuard putBack([&] { table_.PutBack(kept); });
        reader.ReadColumnNames(table_, to);
        reader.SkipSurplusNames();
        for (int done = 0; done < header.rows && result == zaveza::kReadOk; ++done) {
            result = reader.ReadDataLine(table_, to, done + 1);
        }
        reader.FinishLine();
        if (result != zaveza::kReadOk) return result;
        putBack.Dismiss();
    }
    // Reached after success alone, and with the guards released, so the report finds painting free
    // again.
    Changed();
    return result;
}

int TZAveZa::ReadFromASCFile(std::string_view fileName, int startCol, int startRow, bool replaceNames) {
    std::ifstream file = OpenOrRaise(fileName);
    return ReadInto(TextReader(file), {startCol, startRow, replaceNames});
}

int TZAveZa::ReadFromASCStream(TStream& stream, int startCol, int startRow, bool replaceNames) {
    return ReadInto(TextReader(stream), {startCol, startRow, replaceNames});
}

bool TZAveZa::ParseVarName(char c, std::string& name) {
    // The parser keeps its state between calls, one character each, and name receives the text so
    // far even while it is incomplete.
    const bool complete = nameParser_.Take(c);
    name = nameParser_.Text();
    return complete;
}

}  // namespace orv
