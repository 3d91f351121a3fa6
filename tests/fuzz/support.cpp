/*
 * Connects the readers of a fuzz program with libFuzzer and gives them their checks and scratch
 * files. At the start one application object is made, and if ORVELLE_FUZZ_SEEDS names a folder,
 * the seeds are written there and the program ends. Otherwise each input's first byte picks a
 * reader from Readers() and the rest is passed to it. A failed check prints what differs and
 * aborts, which libFuzzer takes as a crash.
 */
#include "fuzz.h"

#include <QApplication>

#include <library/formats.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace orv::fuzz {
namespace {

namespace fs = std::filesystem;

// In memory where there is such a folder: a run writes a few files for every input.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::path(tmp ? tmp : "/tmp");
        // The process number keeps runs that work side by side out of each other's files.
        path_ = base / ("orvelle-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the program. After std::abort no destructor runs, so the folder then stays.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    static const fs::path& Path() {
        static const ScratchFolder folder;
        return folder.path_;
    }

private:
    fs::path path_;
};

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    const auto& readers = Readers();
    for (std::size_t index = 0; index < readers.size(); ++index) {
        int count = 0;
        for (const std::string& seed : readers[index].seeds()) {
            const fs::path file = folder / (readers[index].name + "-" + std::to_string(++count));
            // The leading byte is the reader's index, the same byte by which
            // LLVMFuzzerTestOneInput chooses, so each seed reaches the reader that it was made
            // for.
            std::ofstream(file, std::ios::binary) << static_cast<char>(index) << seed;
        }
    }
}

}  // namespace

std::string Shown(std::string_view bytes) {
    constexpr std::size_t kShown = 300;
    std::ostringstream out;
    for (const char c : bytes.substr(0, kShown)) {
        if (c == '\n' || (c >= ' ' && c < 127)) {
            out << c;
        } else {
            // The mask removes the sign extension of a negative char: byte 0xFF would otherwise
            // print as ffffffff. Digits are not padded, so a carriage return shows as \xd.
            out << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
        }
    }
    if (bytes.size() > kShown) out << "...";
    return out.str();
}

std::vector<std::string> SampleOf(std::string_view name) {
    const auto& formats = test::Formats();
    const auto format = std::ranges::find(formats, name, &test::Format::name);
    // Must come before the iterator is used, as an unknown name leaves it at the end.
    Check(format != formats.end(), "no sample for " + std::string(name));
    const std::string path = ScratchPath("sample" + format->extension);
    Check(format->write(path), "the sample of " + std::string(name) + " could not be written");
    return {Contents(path)};
}

std::string ScratchPath(std::string_view name) {
    return (ScratchFolder::Path() / name).string();
}

std::string Scratch(std::string_view name, std::string_view bytes) {
    const std::string path = ScratchPath(name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    return path;
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Check(bool holds, std::string_view what) {
    if (holds) return;
    std::cerr << "\nFAILED CHECK: " << what << std::endl;
    std::abort();
}

void CheckEqual(std::string_view expected, std::string_view actual, std::string_view what) {
    if (expected == actual) return;
    const auto [e, a] = std::ranges::mismatch(expected, actual);
    const auto at = static_cast<std::size_t>(e - expected.begin());
    // Shows up to 40 bytes before the difference: at byte 100 the excerpts start at 60. If one
    // text begins with the other, the difference lies at the shorter one's end, so the start is
    // within both and substr cannot throw.
    const std::size_t from = at < 40 ? 0 : at - 40;
    std::cerr << "\nFAILED CHECK: " << what << "\nthey differ at byte " << at << "\nexpected: "
              << Shown(expected.substr(from)) << "\nactual:   " << Shown(actual.substr(from)) << std::endl;
    std::abort();
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Only ASCII letters are folded. An empty part gives false, because the range found for it is
    // empty.
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

}  // namespace orv::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The controls that some readers fill need an application, which needs no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, because it must live as long as the readers run, and QApplication keeps a reference
    // to argc.
    static QApplication application(*argc, *argv);
    if (const char* seeds = std::getenv("ORVELLE_FUZZ_SEEDS")) {
        orv::fuzz::WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& readers = orv::fuzz::Readers();
    // Also guards the first byte and the subtraction below; -1 tells libFuzzer to keep the input
    // out of its corpus.
    if (size == 0) return -1;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    readers[data[0] % readers.size()].run(input);
    return 0;
}

// A file may ask for a huge array, which the library refuses when the memory cannot be had.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:intercept_tls_get_addr=0";
}

// Fontconfig keeps its cache for the life of the program, which the leak checker cannot tell from a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
