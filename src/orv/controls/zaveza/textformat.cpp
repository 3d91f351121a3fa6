/*
 * Writes a table as lines of text and reads such text back: a comment, two counts, a line of
 * flags, the column names, then a line for each row. The flags and the column count that
 * `ReadHeader` finds steer the later steps, so it has to come first, before the column names and
 * the data lines. Names and numbers are taken character by character through `Get`, and the last
 * character taken tells the next step whether the line end has already gone by.
 */
#include <orv/controls/zaveza/names.h>
#include <orv/controls/zaveza/numbers.h>
#include <orv/controls/zaveza/textformat.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <limits>

namespace orv::zaveza {
namespace {

constexpr int kEnd = TextSource::kEnd;

std::optional<double> ParseValue(std::string_view text) {
    using Limits = std::numeric_limits<double>;
    if (text == "NAN") return Limits::quiet_NaN();
    if (text == "INF") return Limits::infinity();
    if (text == "-INF") return -Limits::infinity();
    return ParseReal(text);
}

// The number ends at the first character that is neither a sign nor a digit, so the remark that
// `WriteTable` puts behind a count is ignored.
std::optional<int> LeadingInteger(std::string_view line) {
    line = Trim(line);
    return ParseInt(line.substr(0, line.find_first_not_of("+-0123456789")));
}

std::optional<bool> TakeFlag(std::string_view& line) {
    line = Trim(line);
    for (const std::string_view word : {"TRUE", "FALSE"}) {
        if (!SameText(line.substr(0, word.size()), word)) continue;
        line.remove_prefix(word.size());
        return word == "TRUE";
    }
    return std::nullopt;
}

// The line of the table on which the text's line `index` lands; 0, which is none, if it misses.
int Landing(const Labels& labels, int start, int index) {
    const std::int64_t line = std::int64_t{start} + index - 1;
    return labels.Has(line) ? static_cast<int>(line) : 0;
}

}  // namespace

void WriteTable(TextSink sink, const Table& table, std::string comment, int decimals) {
    const Labels& columns = table.Columns();
    const Labels& rows = table.Rows();
    // `ReadHeader` takes one line as the comment, so a break within it would push the counts out
    // of place.
    std::ranges::replace(comment, '\n', ' ');
    sink.WriteLine(comment);
    sink.WriteLine(std::to_string(columns.Count()) + "\t;nr. of columns");
    sink.WriteLine(std::to_string(rows.Count()) + "\t;nr. of rows");
    sink.WriteLine("TRUE TRUE TRUE\t;row attributes, column names, row names");

    std::string line;
    for (int column = 1; column <= columns.Count(); ++column) {
        line += '\t' + WrittenName(columns.Name(column));
    }
    sink.WriteLine(line);
    for (int row = 1; row <= rows.Count(); ++row) {
        line = std::to_string(rows.Attribute(row)) + '\t' + WrittenName(rows.Name(row));
        for (const double value : table.Values().Row(row)) line += '\t' + StoredNumber(value, decimals);
        sink.WriteLine(line);
    }
}

int TextReader::Get() {
    last_ = source_.Get();
    return last_;
}

// With its tabs, which a stream's own line reader would drop.
std::string TextReader::ReadRawLine() {
    std::string line;
    source_.AppendThrough('\n', line);
    return line;
}

ReadResult TextReader::ReadHeader() {
    source_.ReadLine(header_.comment);
    const auto columns = LeadingInteger(ReadRawLine());
    if (!columns) return kBadColumnCount;
    header_.columns = *columns;
    const auto rows = LeadingInteger(ReadRawLine());
    if (!rows) return kBadRowCount;
    header_.rows = *rows;

    const std::string line = ReadRawLine();
    std::string_view rest = line;
    for (bool* flag : {&header_.rowAttributes, &header_.columnNames, &header_.rowNames}) {
        const auto word = TakeFlag(rest);
        if (!word) return kBadFlags;
        *flag = *word;
    }
    return kReadOk;
}

// Separators in front are skipped, line ends included, and the one that ends the name is used up.
// A name cut off by the end of the text is not returned.
std::optional<std::string> TextReader::ReadName() {
    NameParser parser;
    while (Get() != kEnd) {
        if (parser.Take(static_cast<char>(last_))) return parser.Text();
    }
    return std::nullopt;
}

std::optional<double> TextReader::ReadNumber() {
    field_.clear();
    while (Get() != kEnd) {
        const char c = static_cast<char>(last_);
        if (!IsSeparator(c)) {
            // In a stream, 1,5 reads as 1.5.
            field_ += isStream_ && c == ',' ? '.' : c;
        } else if (!field_.empty()) {
            break;
        }
    }
    return ParseValue(field_);
}

void TextReader::ReadColumnNames(Table& table, const Destination& to) {
    if (!header_.columnNames) return;
    for (int i = 0; i < header_.columns; ++i) {
        const auto name = ReadName();
        if (!name) return;
        // The name has been read even if it is unwanted or misses the table, so that the next
        // field is found.
        if (to.withNames) table.Columns().SetName(Landing(table.Columns(), to.column, i + 1), *name);
    }
}

void TextReader::SkipSurplusNames() {
    // If the line end itself closed the last name, skipping on would swallow the first data line.
    if (isStream_ && header_.columnNames && last_ != '\n') source_.SkipThrough('\n');
}

// A line that misses the table has row 0 but is still read field by field, to keep the place in
// the text. After a failure, what was stored before it stays.
ReadResult TextReader::ReadDataLine(Table& table, const Destination& to, int index) {
    const int row = Landing(table.Rows(), to.row, index);
    if (header_.rowAttributes) {
        const auto attribute = ReadNumber();
        if (!attribute) return kBadAttribute;
        table.Rows().SetAttribute(row, ToAttribute(*attribute));
    }
    if (header_.rowNames) {
        const auto name = ReadName();
        if (name && to.withNames) table.Rows().SetName(row, *name);
    }
    for (int i = 0; i < header_.columns; ++i) {
        const auto value = ReadNumber();
        if (!value) return kBadValue;
        table.Values().SetVal(Landing(table.Columns(), to.column, i + 1), row, *value);
    }
    return kReadOk;
}

// Passes blanks up to the line end. A visible character met on the way begins the next data line
// and is put back, so two rows may share one line of text.
void TextReader::FinishLine() {
    while (last_ != '\n' && last_ != kEnd) {
        if (Get() > ' ') return source_.Unget();
    }
}

}  // namespace orv::zaveza
