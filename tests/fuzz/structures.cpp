// Molfiles, bare connection tables and SD files, as catalogues and other programs write them.
#include <orv/chemistry/cstruct.h>
#include <orv/runtime/stream.h>

#include <library/samples.h>

#include <fstream>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;

void WriteMolfile(TCTab& s, File f) {
    std::ofstream file(f, std::ios::binary);
    s.WriteToMDLMolFile(file, "AB", "fuzz", 1234, "note");
}

bool ReadMolfile(TCTab& s, File f) {
    std::ifstream file(f, std::ios::binary);
    return s.ReadFromMDLMolFile(file);
}

// The second line of a molfile tells when it was written. The writer gives the coordinates that were read
// to four decimals, so a file with more of them settles after one round.
std::string WithoutTime(std::string bytes) {
    const auto first = bytes.find('\n');
    if (first == std::string::npos) return bytes;
    return bytes.erase(first, bytes.find('\n', first + 1) - first);
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        ForObjects<TCTab>({
            .name = "Molfile",
            .read = ReadMolfile,
            .write = WriteMolfile,
            .settles = true,
            .normalise = WithoutTime,
        }),
        ForObjects<TCTab>({
            .name = "ConnectionTable",
            .read = [](TCTab& s, File f) {
                TFileStream stream(f, fmOpenRead);
                return s.ReadFromMDLCTabStream(stream);
            },
            .write = [](TCTab& s, File f) {
                TFileStream stream(f, fmCreate);
                s.WriteToMDLCTabStream(stream);
            },
            .settles = true,
        }),
        ForObjects<TCTab>({
            .name = "SdFile",
            .read = [](TCTab& s, File f) {
                std::ifstream file(f, std::ios::binary);
                TPropRec items;
                return s.ReadFromMDLSDFile(file, items);
            },
            .write = WriteMolfile,
            .prepare = [](TCTab& s) { test::Fill(s); },
            .readBack = ReadMolfile,
            .keepsOnFailure = true,
            .settles = true,
            .normalise = WithoutTime,
        }),
    };
    return readers;
}

}  // namespace orv::fuzz
