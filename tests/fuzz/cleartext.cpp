// The clear-text structure tables, with a line for each atom and bond or, after "/CTABG", one for each atom.
#include <orv/chemistry/cstruct.h>

#include <fstream>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;

bool ReadTable(TCTab& s, File f) {
    std::ifstream file(f, std::ios::binary);
    return s.ReadFromClearTextFile(file);
}

void WriteTable(TCTab& s, File f) {
    std::ofstream file(f, std::ios::binary);
    s.WriteToClearTextFile(file);
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        ForObjects<TCTab>({.name = "ClearTextTable", .read = ReadTable, .write = WriteTable}),
        ForObjects<TCTab>({
            .name = "CompactTable",
            .read = [](TCTab& s, File f) {
                std::ifstream file(f, std::ios::binary);
                return s.ReadFromClearTextFileCTABG(file);
            },
            .write = WriteTable,
            .readBack = ReadTable,
        }),
    };
    return readers;
}

}  // namespace orv::fuzz
