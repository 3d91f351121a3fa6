#include <orv/controls/zaveza/transfer.h>
#include <orv/foundation/math1.h>
#include <orv/runtime/format.h>

#include <algorithm>

namespace orv::zaveza {
namespace {

constexpr std::string_view kNumberStarts = "+-.0123456789";

enum class Separator { Tab, LineEnd, TextEnd };

struct Field {
    std::string text;
    Separator separator;
};

// The tab and the ways in which lines end, each before any that it begins with.
constexpr std::pair<std::string_view, Separator> kSeparators[] = {{"\t", Separator::Tab},
                                                                  {"\r\n", Separator::LineEnd},
                                                                  {"\n", Separator::LineEnd},
                                                                  {"\r", Separator::LineEnd}};

// Takes the separator at the front of `rest`, if there is one there.
std::optional<Separator> TakeSeparator(std::string_view& rest) {
    if (rest.empty()) return Separator::TextEnd;
    for (const auto& [text, separator] : kSeparators) {
        if (!rest.starts_with(text)) continue;
        rest.remove_prefix(text.size());
        return separator;
    }
    return std::nullopt;
}

// A field in double quotes, which ends at a quote that a separator follows; none if `text` holds no such
// field, whose quotes are then taken as they stand.
std::optional<Field> TakeQuotedField(std::string_view& text) {
    if (!text.starts_with('"')) return std::nullopt;
    Field field;
    for (std::size_t at = 1;;) {
        const std::size_t quote = text.find('"', at);
        if (quote == std::string_view::npos) return std::nullopt;
        field.text.append(text.substr(at, quote - at));
        if (text.substr(quote + 1).starts_with('"')) {
            field.text += '"';
            at = quote + 2;
            continue;
        }
        std::string_view rest = text.substr(quote + 1);
        const std::optional<Separator> separator = TakeSeparator(rest);
        if (!separator) return std::nullopt;
        field.separator = *separator;
        text = rest;
        return field;
    }
}

// Takes the field at the front of `text`, with the separator behind it.
Field TakeField(std::string_view& text) {
    if (std::optional<Field> quoted = TakeQuotedField(text)) return *std::move(quoted);
    const std::size_t end = std::min(text.find_first_of("\t\r\n"), text.size());
    Field field{std::string(text.substr(0, end)), Separator::TextEnd};
    text.remove_prefix(end);
    field.separator = *TakeSeparator(text);
    return field;
}

}  // namespace

std::shared_ptr<CopyBuffer> FreshCopyBuffer() {
    static std::weak_ptr<CopyBuffer> shared;
    std::shared_ptr<CopyBuffer> buffer = shared.lock();
    if (!buffer) buffer = std::make_shared<CopyBuffer>();
    shared = buffer;
    buffer->reset();
    return buffer;
}

std::optional<double> ReadTypedNumber(std::string_view text) {
    std::string number(text);
    std::ranges::replace(number, ',', '.');
    return ParseReal(number);
}

TPoint ExtractNumbers(std::string_view text, TMatrix& values, TPoint start) {
    TPoint size;
    text.remove_prefix(std::min(text.find_first_of(kNumberStarts), text.size()));
    for (int row = 0; !text.empty(); ++row) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        std::size_t at = line.find_first_of(kNumberStarts);
        for (int column = 0; at != std::string_view::npos; ++column) {
            int position = static_cast<int>(at) + 1;
            values.SetVal(start.X + column, start.Y + row, ScanFPNum(line, true, kDecimalPoint, position));
            size = {std::max(size.X, column + 1), row + 1};
            // Counted from 0, `position` is behind the character that ended the number: "1-2" is 1 and 2.
            at = line.find_first_of(kNumberStarts, position);
        }
    }
    return size;
}

TPoint PasteFields(std::string_view text, TMatrix& values, TPoint start) {
    TPoint size;
    for (TPoint at;;) {
        const Field field = TakeField(text);
        if (const std::optional<double> number = ReadTypedNumber(field.text)) {
            values.SetVal(start.X + at.X, start.Y + at.Y, *number);
        }
        size = {std::max(size.X, at.X + 1), at.Y + 1};
        // The line break behind the last row ends the text, as it does in a file.
        if (field.separator == Separator::TextEnd ||
            (field.separator == Separator::LineEnd && text.empty())) {
            return size;
        }
        at = field.separator == Separator::Tab ? TPoint{at.X + 1, at.Y} : TPoint{0, at.Y + 1};
    }
}

TPoint PasteText(std::string_view text, TMatrix& values, TPoint start) {
    return text.find('\t') != std::string_view::npos ? PasteFields(text, values, start)
                                                     : ExtractNumbers(text, values, start);
}

std::string BlockText(const Table& table, const detail::Block& block) {
    const auto field = [&table](int column, int row) {
        const std::uint8_t state = table.State(column, row);
        if (state & kNoNumber) return std::string(state & kShowNan ? "NAN" : "");
        return RoundTripText(table.Values().GetVal(column, row));
    };
    std::string text;
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        for (int column = block.columns.first; column <= block.columns.last; ++column) {
            text += field(column, row);
            text += column < block.columns.last ? '\t' : '\n';
        }
    }
    return text;
}

}  // namespace orv::zaveza
