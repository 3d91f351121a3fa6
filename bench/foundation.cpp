// Checksums, search and replace, the string array, and numbers as text.
#include <orv/foundation/dstruct.h>
#include <orv/foundation/streams.h>
#include <orv/runtime/format.h>

#include <algorithm>
#include <random>

#include "harness.h"

namespace orv::bench {
namespace {

const Case crc32("crc32_64MiB", [] {
    std::vector<std::uint8_t> bytes(64 << 20);
    std::ranges::generate(bytes, std::mt19937(1));
    return BestTime([&] { Keep(CRC32ofBuffer(bytes)); });
});

// Lines of 50 bytes with one match each.
double Replace(int bytes) {
    TMemoryStream source;
    for (int line = 0; source.Size() < bytes; ++line) {
        WriteLnStream(source, "The reading of Sample " + FormatInteger(line, 6) + " was within its span");
    }
    TMemoryStream dest;
    return BestTime([&] { Keep(SearchAndReplace(source, dest, "sample [0-9]+", "@u@1@i@2", true)); });
}

const Case replaceSmall("replace_1MB", [] { return Replace(1'000'000); });
const Case replaceLarge("replace_10MB", [] { return Replace(10'000'000); });

double FillStringArray(int rows) {
    constexpr int kColumns = 5;
    return BestTime([&] {
        TStringArray table(kColumns, 1, 10);
        for (int row = 1; row <= rows; ++row) {
            if (row > 1) table.AddRow();
            const std::string text = "sample " + std::to_string(row);
            for (int col = 1; col <= kColumns; ++col) table.SetString(col, row, text);
        }
        Keep(table);
    });
}

const Case fillSmall("string_array_fill_20k", [] { return FillStringArray(20'000); });
const Case fillLarge("string_array_fill_200k", [] { return FillStringArray(200'000); });

// The general form, as the XML files write it, and with every digit a double may need.
double FormatReals(int digits) {
    const std::vector<double> values = Noise(100'000);
    return BestTime([&] {
        for (const double value : values) Keep(FormatGeneral(value, digits));
    });
}

const Case formatReals15("format_reals_15_digits_100k", [] { return FormatReals(15); });
const Case formatReals17("format_reals_17_digits_100k", [] { return FormatReals(17); });

}  // namespace
}  // namespace orv::bench
