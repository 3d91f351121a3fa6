// A table as tab-separated text (see docs/formats/table.md).
#pragma once

#include <orv/controls/zaveza/table.h>
#include <orv/foundation/streams/textio.h>

namespace orv::zaveza {

/// The results of reading.
enum ReadResult : int {
    kReadOk = 0,
    kBadColumnCount = -1,
    kBadRowCount = -2,
    kBadFlags = -3,
    kImpossibleSize = -4,  ///< Below 1, or more than the memory holds.
    kBadAttribute = -5,
    kBadValue = -6,
};

/// The first four lines.
struct TextHeader {
    std::string comment;
    int columns = 0;
    int rows = 0;
    bool rowAttributes = false;
    bool columnNames = false;
    bool rowNames = false;
};

/// Where the fields of a text go: its first value to (column, row). What misses the table is dropped.
struct Destination {
    int column = 1;
    int row = 1;
    bool withNames = true;
};

/// Writes the table under `comment`, with `decimals` as `strff` takes them.
void WriteTable(TextSink sink, const Table& table, std::string comment, int decimals);

/// Reads a table from a file, or from a stream, where a comma also serves as the decimal separator.
class TextReader {
public:
    explicit TextReader(std::istream& file) : source_(file) {}
    explicit TextReader(TStream& stream) : source_(stream), isStream_(true) {}

    ReadResult ReadHeader();
    const TextHeader& Header() const { return header_; }

    /// Reads the line of column names, if the header announces one.
    void ReadColumnNames(Table& table, const Destination& to);

    /// In a stream, passes over names beyond the announced ones.
    void SkipSurplusNames();

    /// Reads the data line `index`, counted from 1.
    ReadResult ReadDataLine(Table& table, const Destination& to, int index);

    /// Reads the end of the last line, so that whatever follows the table is next.
    void FinishLine();

private:
    int Get();
    std::string ReadRawLine();
    std::optional<std::string> ReadName();
    std::optional<double> ReadNumber();

    TextSource source_;
    bool isStream_ = false;
    int last_ = '\n';
    TextHeader header_;
    std::string field_;
};

}  // namespace orv::zaveza
