// What the fuzz targets share: a scratch folder, the checks that end a run, and the seeds.
//
// Each target covers one family of input and is a list of readers. The first byte of an input picks the
// reader, which gets the rest. A failed check prints what it saw and aborts, so libFuzzer keeps the input.
// With ORVELLE_FUZZ_SEEDS=DIR a target writes its seeds into DIR and ends: for each reader the sample of its
// format as the library's own writer makes it, or as the tests hold it.
#pragma once

#include <orv/runtime/exceptions.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::fuzz {

struct Reader {
    std::string name;
    std::function<void(std::string_view input)> run;
    /// Inputs for this reader alone, without the byte that picks it.
    std::function<std::vector<std::string>()> seeds;
};

/// The readers of this target; each target defines it.
const std::vector<Reader>& Readers();

/// The sample of a format in the tests' table of formats, as its writer makes it.
std::vector<std::string> SampleOf(std::string_view format);

/// The full name of a file in this process's scratch folder, and the same after it is made with `bytes`.
std::string ScratchPath(std::string_view name);
std::string Scratch(std::string_view name, std::string_view bytes);

/// The bytes of a file; none if it does not exist.
std::string Contents(const std::string& path);

/// Up to a few hundred bytes, with those that are no printable ASCII as hexadecimal escapes.
std::string Shown(std::string_view bytes);

/// Ends the run with `what` if `holds` is false.
void Check(bool holds, std::string_view what);

/// Ends the run if the two differ, showing where.
void CheckEqual(std::string_view expected, std::string_view actual, std::string_view what);

/// Whether `text` holds `part` in any case.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Runs a call that reports failure by false or by one of the library's exceptions. Any other exception
/// leaves the fuzz target and is a finding.
bool Succeeds(const auto& call) {
    try {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return true;
        } else {
            return call();
        }
    } catch (const Exception&) {
        return false;
    }
}

/// A reader of objects whose writer writes them again. Its checks:
///   - what it read, once written and read again, is written with the same bytes (with `settles`, from the
///     second round on);
///   - with `keepsOnFailure`, a read that fails leaves the object as it was;
///   - with `readAbsent`, which looks for an object under the identifier `kAbsentId`, an input that does not
///     hold that identifier anywhere gives false and leaves the object as it was.
template <class T>
struct ObjectFormat {
    std::string name;
    std::function<bool(T&, const std::string& file)> read;
    std::function<void(T&, const std::string& file)> write;
    /// For the object that is read into; a blank one if empty.
    std::function<void(T&)> prepare = {};
    /// Reads what `write` wrote, where that is not `read`.
    std::function<bool(T&, const std::string& file)> readBack = {};
    bool keepsOnFailure = false;
    std::function<bool(T&, const std::string& file, std::string_view id)> readAbsent = {};
    /// Fills the object that `readAbsent` must leave alone.
    std::function<void(T&)> fill = {};
    /// Whether the first file written may differ from the next, which then reads back the same: a reader
    /// that scales what it reads settles after one round.
    bool settles = false;
    /// Takes out of the written bytes what may differ between two writes, such as a time.
    std::function<std::string(std::string)> normalise = {};
};

inline constexpr std::string_view kAbsentId = "qqabsent";

// A file may well describe a huge empty array, which takes long to write; such a one is only read.
inline bool TooLarge(const auto& object) {
    constexpr double kMaxCells = 100'000;
    double cells = 1;
    if constexpr (requires { object.NrOfColumns(), object.NrOfRows(); }) {
        cells = double(object.NrOfColumns()) * object.NrOfRows();
    } else if constexpr (requires { object.NrCols(), object.NrRows(); }) {
        cells = double(object.NrCols()) * object.NrRows();
    } else if constexpr (requires { object.SizeX(), object.SizeY(), object.NrOfInSens(); }) {
        cells = double(object.SizeX()) * object.SizeY() * object.NrOfInSens();
    }
    if constexpr (requires { object.NrOfPlanes(); }) cells *= object.NrOfPlanes();
    return cells > kMaxCells;
}

template <class T>
std::optional<std::string> Written(const ObjectFormat<T>& format, T& object, std::string_view name) {
    const std::string path = ScratchPath(name);
    if (!Succeeds([&] { format.write(object, path); })) return std::nullopt;
    return Contents(path);
}

template <class T>
std::string Comparable(const ObjectFormat<T>& format, std::optional<std::string> bytes) {
    if (!bytes) return "";
    return format.normalise ? format.normalise(std::move(*bytes)) : *bytes;
}

template <class T>
void Prepare(const ObjectFormat<T>& format, T& object) {
    if (format.prepare) format.prepare(object);
}

template <class T>
void CheckFormat(const ObjectFormat<T>& format, std::string_view input) {
    const std::string file = Scratch("input", input);
    {
        T object;
        Prepare(format, object);
        const auto before = format.keepsOnFailure ? Written(format, object, "before") : std::nullopt;
        const bool loaded = Succeeds([&] { return format.read(object, file); });
        if (TooLarge(object)) return;
        if (!loaded) {
            const auto after = Written(format, object, "after");
            if (before) {
                CheckEqual(Comparable(format, before), Comparable(format, after),
                           format.name + ": a failed read changed the object");
            }
            return;
        }
        auto written = Written(format, object, "first");
        // A writer may refuse what it cannot write, or write nothing at all.
        if (!written || written->empty()) return;
        const auto& readBack = format.readBack ? format.readBack : format.read;
        for (int round = 0; round < (format.settles ? 2 : 1); ++round) {
            const std::string path = Scratch("written", *written);
            T again;
            Prepare(format, again);
            Check(Succeeds([&] { return readBack(again, path); }),
                  format.name + ": does not read back what it wrote:\n" + Shown(*written));
            auto rewritten = Written(format, again, "rewritten");
            Check(rewritten.has_value(), format.name + ": refuses to write what it read back");
            if (round + 1 == (format.settles ? 2 : 1)) {
                CheckEqual(Comparable(format, written), Comparable(format, rewritten),
                           format.name + ": what was read back is written otherwise");
            }
            written = std::move(rewritten);
        }
    }
    if (format.readAbsent && !ContainsIgnoringCase(input, kAbsentId)) {
        T object;
        format.fill(object);
        const auto before = Written(format, object, "before");
        Check(!Succeeds([&] { return format.readAbsent(object, file, kAbsentId); }),
              format.name + ": found an identifier that is not there");
        CheckEqual(Comparable(format, before), Comparable(format, Written(format, object, "after")),
                   format.name + ": looking for an absent identifier changed the object");
    }
}

/// The reader for a format of objects, seeded with the sample of that name.
template <class T>
Reader ForObjects(ObjectFormat<T> format) {
    const std::string name = format.name;
    return {.name = name,
            .run = [format = std::move(format)](std::string_view input) { CheckFormat(format, input); },
            .seeds = [name] { return SampleOf(name); }};
}

}  // namespace orv::fuzz
