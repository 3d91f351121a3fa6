/*
 * Builds a table of file formats for tests to run through. An entry has a name, a function that
 * writes a sample file and, for some, one that loads a file, uses the object and writes a copy.
 * Written, Stored and Foreign turn a type and its calls into an entry, and the templates after
 * them fix the calls for types that share an interface. An object lives for one call only, so
 * files are all that passes from writing to reading. Formats joins the groups into one list.
 */
#include "formats.h"

#include <orv/foundation/streams.h>
#include <orv/runtime/format.h>
#include <orv/runtime/textfile.h>

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <sstream>

#include "samples.h"

namespace orv::test {
namespace {

using File = const std::string&;
constexpr std::string_view kId = "sample";
constexpr int kAll = 1'000'000;  // a bound that a matrix cuts to its size

// ---- Files as the readers and writers want them. Each lives to the end of the call that it serves.

std::istream& In(File file, std::ifstream&& stream = {}) {
    // The default argument is a temporary that dies at the end of the full expression. In(f) may
    // thus be passed straight to a call, but a reference kept for the next statement would dangle.
    return stream = OpenFile(file);
}

// Without a buffer, so that it is the writer that meets a full disk.
std::ostream& Out(File file, std::ofstream&& stream = {}) {
    // This has to precede open, as libstdc++ ignores the request once the file is open.
    stream.rdbuf()->pubsetbuf(nullptr, 0);
    stream.open(file, std::ios::binary);
    return stream;
}

TStream& InStream(File file, std::optional<TFileStream>&& stream = {}) {
    // The optional lets the default argument start empty; the stream needs the file name and so is
    // made only here.
    return stream.emplace(file, fmOpenRead);
}

TStream& OutStream(File file, std::optional<TFileStream>&& stream = {}) {
    return stream.emplace(file, fmCreate);
}

std::string BytesOf(File file) {
    return (std::ostringstream() << In(file).rdbuf()).str();
}

// ---- The rows of the table

template <class T>
T Blank() {
    // These types are made with dimensions. As they start with a single element, a reader has to
    // set the true size itself.
    if constexpr (std::is_same_v<T, TMat3D> || std::is_same_v<T, TStringArray>) {
        return T(1, 1, 1);
    } else if constexpr (std::is_same_v<T, TMatrix> || std::is_same_v<T, TIntMatrix>) {
        return T(1, 1);
    } else {
        return T();
    }
}

// A call without a result reports failure by raising.
bool Succeeds(auto call, auto& object, File file) {
    // A result is taken as a truth value. ImportASCFile answers 0 for success, so its entry
    // compares with 0 first; a bare 0 would count as failure.
    if constexpr (std::is_void_v<decltype(call(object, file))>) {
        call(object, file);
        return true;
    } else {
        return call(object, file);
    }
}

template <class T>
Format Written(std::string name, auto write, std::string extension = {}) {
    // The lambda keeps its own copy of write, since it outlives this function. Each call starts
    // with a new object, so nothing is carried over from an earlier one.
    const auto writeSample = [write](File file) {
        T object = Blank<T>();
        Fill(object);
        return Succeeds(write, object, file);
    };
    return {.name = name, .write = writeSample, .extension = extension};
}

template <class T>
Format Stored(std::string name, auto write, auto read) {
    Format format = Written<T>(name, write);
    format.read = [write, read](File file, File copy) {
        T object = Blank<T>();
        const bool loaded = Succeeds(read, object, file);
        // A refused file does not stop the work: whatever was loaded is still used and written,
        // and loaded counts only at the end. If Use fails, no copy is written.
        return Use(object) && Succeeds(write, object, copy) && loaded;
    };
    return format;
}

// A format that the library only reads; `write` shows in another what has been understood.
template <class T>
Format Foreign(std::string name, std::string sample, auto read, auto write) {
    Format format = Stored<T>(name, write, read);
    // Replaces the writer that Stored put in, which remains in use for the copy. As Out has no
    // buffer, a failed write shows in the stream's state at once.
    format.write = [sample](File file) { return !Out(file).write(sample.data(), std::ssize(sample)).fail(); };
    return format;
}

// A text that `interpret` makes another of.
Format Text(std::string name, std::string sample, std::string (*interpret)(const std::string&)) {
    return Foreign<std::string>(
        name, sample, [interpret](auto& result, File f) { result = interpret(BytesOf(f)); },
        [](auto& result, File f) { Write(Out(f), result); });
}

template <class T>
Format Xml(std::string name) {
    return Stored<T>(
        name, [](T& x, File f) { x.SaveAsXMLFile(f, kId); },
        [](T& x, File f) { return x.LoadFromXMLFile(f, kId); });
}

template <class T>
Format XmlStream(std::string name) {
    return Stored<T>(
        name, [](T& x, File f) { x.WriteToXMLStream(OutStream(f), true, kId); },
        [](T& x, File f) { return x.ReadFromXMLStream(InStream(f), kId); });
}

template <class T>
Format MatrixText(std::string name) {
    // Stores from element (1, 1) on; for a matrix of 3 by 2 the far corner is cut to its last
    // element.
    return Stored<T>(
        name, [](T& m, File f) { return m.StoreOnFile(1, 1, kAll, kAll, f); },
        [](T& m, File f) { return m.LoadFromFile(f, true); });
}

template <class T>
Format MatrixBinary(std::string name) {
    return Stored<T>(
        name, [](T& m, File f) { m.SaveToStream(OutStream(f), 1, 1, kAll, kAll); },
        [](T& m, File f) { return m.LoadFromStream(InStream(f), true); });
}

template <class Chart>
Format DisplayList(std::string name) {
    return Stored<Chart>(
        name, [](Chart& c, File f) { return c.SaveLinkedList(f); },
        [](Chart& c, File f) { return c.LoadLinkedList(f, false); });
}

template <class Chart>
Format Listing(std::string name) {
    return Written<Chart>(name, [](Chart& c, File f) { return c.SaveLinkedListASC(f); });
}

template <class Chart>
Format Metafile(std::string name) {
    return Written<Chart>(
        name, [](Chart& c, File f) { c.CopyToWMF(f); }, ".wmf");
}

// ---- Samples that no writer makes

constexpr const char* kSdRecord = R"(acetate
  program

  4  3  0  0  0  0  0  0  0  0999 V2000
    0.0000    0.0000    0.0000 C   1  0  0  0
    1.2990    0.7500    0.0000 C   0  0  0  0
    2.5981    0.0000    0.0000 O   0  5  0  0
    1.2990    2.2500    0.0000 O   0  0  0  0
  1  2  1  0
  2  3  1  0
  2  4  2  0
M  CHG  1   3  -1
M  ISO  1   1  13
M  END
> <CAS_RN>
71-50-1

> <BOILP>
117.9

$$$$
)";

constexpr const char* kCompactTable = R"(/CTABG 3 2
 methanol
6 12 0 0 0.5 0.5 2 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0
8 16 0 0 150.5 0.5 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0
)";

// No `loop`, which may be endless by design.
constexpr const char* kStreamCommands =
    "find x\niffound\nsetmark 1\nincpos 4\nsetmark 2\nmakeupper\ncopyabs 1 2\nendif\nfindwithin 9 b\n"
    "convertbyte 98 66\ncopyrel 3\ninsert $0D$0A\ninsertbyte 36\ndellast 1\nmoveto 1\n";

// Extract, Replace, the Pattern format and, in encoded form, UuLine all work on this text, so a
// change here alters what all four produce.
constexpr const char* kSubject = "ax12.5b (abc) aaaaaaaaaaaaaaaaaaaaaaaa x7abcabcA\r\n";

std::string Jpeg() {
    // 9 by 7 pixels do not fill JPEG's blocks of 8 by 8, so a reader has to cut what it decodes.
    // The buffer needs no open, as save does that itself.
    QImage image(9, 7, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    return buffer.data().toStdString();
}

std::string Extract(const std::string& program) {
    TStringList commands;
    // The file's text is the program, one command to a line, while the subject stays fixed. A
    // damaged file therefore strikes the commands and not the data.
    std::istringstream lines(program);
    for (std::string line; ReadLn(lines, line);) commands.Add(line);
    TMemoryStream subject(kSubject);
    TStringStream result;
    ExtractFromStream(subject, result, commands);
    return result.DataString();
}

std::string Replace(const std::string& pattern) {
    TMemoryStream subject(kSubject);
    TStringStream result;
    // The pattern serves as the replacement too, which puts the same text through both roles.
    SearchAndReplace(subject, result, pattern, pattern, true);
    return result.DataString();
}

std::string Expand(const std::string& code) {
    TRLEncoder decoder;
    std::vector<std::uint8_t> block(decoder.BufLeng());
    for (const char byte : code) {
        // A full block is fetched before more bytes go in. Each fetch overwrites the one before,
        // so the text returned is what Finish leaves in block, which is the whole output if the
        // block never filled up.
        if (decoder.Decode(byte)) decoder.GetResult(block);
    }
    return {block.begin(), block.begin() + decoder.Finish(block)};
}

// Lines, numbers, markers and elements taken straight off a stream, each where the one before stopped.
std::string Scan(const std::string& text) {
    constexpr std::string_view kElements[] = {"other", "/data", "invalidtag"};
    constexpr std::string_view kMarkers[] = {"end", "\r\n"};
    TMemoryStream stream(text);
    std::string attr;
    std::string value;
    int found = 0;
    bool atEnd = false;
    // The calls follow the order of the StreamText sample: the header line, -12.5e3, 42, the text
    // before the data element, the item, the next element, the text before a marker and then the
    // remaining lines. The bars keep the pieces apart, so text that slips from one piece into the
    // next shows.
    std::string result = ReadLnStream(stream, atEnd, 4) + "|";
    result += FloatToStr(ScanStreamFPNum(stream, true, 3)) + "|";
    result += std::to_string(ScanStreamDecimal(stream)) + "|";
    result += ReadStreamUntil(stream, "<data", found) + "|";
    result += std::to_string(ScanStreamForXMLTag(stream, "item", attr, value)) + attr + value + "|";
    result += std::to_string(ReadNextTagInStream(stream, kElements, attr, value)) + attr + value + "|";
    result += ReadStreamUntilTagList(stream, kMarkers, found) + std::to_string(found) + "|";
    while (!atEnd) result += ReadLnStream(stream, atEnd, 2) + "|";
    return result;
}

std::vector<Format> NumberFormats() {
    return {
        Xml<TMatrix>("MatrixXml"),
        XmlStream<TIntMatrix>("IntMatrixXml"),
        Xml<TMat3D>("Mat3DXml"),
        Xml<TKohonen>("KohonenXml"),
        XmlStream<TKohonen>("KohonenXmlStream"),
        MatrixText<TMatrix>("MatrixText"),
        MatrixText<TIntMatrix>("IntMatrixText"),
        MatrixBinary<TMatrix>("MatrixBinary"),
        MatrixBinary<TIntMatrix>("IntMatrixBinary"),
        Stored<SparseMatrix>(
            "SparseMatrix", [](auto& m, File f) { return m.StoreSparseMat(f); },
            [](auto& m, File f) { return m.LoadSparseMat(f); }),
    };
}

std::vector<Format> TableFormats() {
    return {
        Xml<TStringArray>("StringArrayXml"),
        Xml<TReportListView>("ReportListXml"),
        XmlStream<TReportListView>("ReportListXmlStream"),
        Stored<TZAveZa>(
            "TableText", [](auto& t, File f) { t.ExportASCFile(f, 3); },
            [](auto& t, File f) { return t.ImportASCFile(f) == 0; }),
        Stored<TZAveZa>(
            "TableTextInPlace", [](auto& t, File f) { t.ExportASCStream(OutStream(f), 3); },
            [](auto& t, File f) { return t.ReadFromASCStream(InStream(f), 2, 2, true) == 0; }),
    };
}

std::vector<Format> PictureFormats() {
    const auto saveImage = [](auto& b, File f) { b.SaveToFile(f); };
    const auto loadImage = [](auto& b, File f) {
        // The size is not used; the call puts the same file through the size reader before the
        // image is loaded.
        ReadImageSize(f);
        b.LoadFromFile(f);
    };
    return {
        DisplayList<TZEzave>("ChartItems"),
        DisplayList<TPolChart>("PolarItems"),
        Listing<TZEzave>("ChartListing"),
        Listing<TPolChart>("PolarListing"),
        Metafile<TZEzave>("ChartMetafile"),
        Metafile<TPolChart>("PolarMetafile"),
        Metafile<TPlot3D>("SurfaceMetafile"),
        Written<TZEzave>(
            "ChartBitmap", [](auto& c, File f) { c.CopyToBMP(f, false); }, ".bmp"),
        Written<TRot3D>(
            "PointCloudBitmap", [](auto& c, File f) { c.CopyToBMP(f); }, ".bmp"),
        Stored<TGeoMap>(
            "MapCalibration", [](auto& m, File f) { m.SaveCalDataAsXMLFile(f, kId); },
            [](auto& m, File f) { return m.LoadCalDataFromXMLFile(f, kId); }),
        Stored<TGeoMap>(
            "MapLandmarks", [](auto& m, File f) { m.SaveLandmarks(f, kId); },
            [](auto& m, File f) {
                // This entry reads into a filled map, where the others read into a blank object.
                Fill(m);
                return m.LoadLandMarks(f, kId);
            }),
        Stored<TBitmap>("Bitmap", saveImage, loadImage),
        Foreign<TBitmap>("Jpeg", Jpeg(), loadImage, saveImage),
    };
}

std::vector<Format> StructureFormats() {
    // Three entries share this writer, so the two foreign tables come out in the same form as
    // ClearTextTable.
    const auto writeClearText = [](auto& s, File f) { s.WriteToClearTextFile(Out(f)); };
    return {
        Stored<TCTab>(
            "Molfile", [](auto& s, File f) { s.WriteToMDLMolFile(Out(f), "AB", "tests", 1234, "note"); },
            [](auto& s, File f) { return s.ReadFromMDLMolFile(In(f)); }),
        Stored<TCTab>(
            "ConnectionTable", [](auto& s, File f) { s.WriteToMDLCTabStream(OutStream(f)); },
            [](auto& s, File f) { return s.ReadFromMDLCTabStream(InStream(f)); }),
        Stored<TCTab>("ClearTextTable", writeClearText,
                      [](auto& s, File f) { return s.ReadFromClearTextFile(In(f)); }),
        Foreign<TCTab>(
            "CompactTable", kCompactTable,
            [](auto& s, File f) { return s.ReadFromClearTextFileCTABG(In(f)); }, writeClearText),
        Foreign<TCTab>(
            "SdFile", kSdRecord,
            [](auto& s, File f) {
                TPropRec items;
                // 117.9 is the BOILP value in kSdRecord, so the two must change together. The &&
                // keeps items from being looked at when the record was refused.
                return s.ReadFromMDLSDFile(In(f), items) && items[0].Value == 117.9;
            },
            writeClearText),
        Written<TCTab>("MolConnX", [](auto& s, File f) { s.WriteToMolConnXFile(1234, Out(f)); }),
        Foreign<TMolForm>(
            "Formula", "C6 H12 13C2 D3 Cl O6", [](auto& m, File f) { m.SetMolFormula(BytesOf(f)); },
            [](auto& m, File f) { Write(Out(f), m.MolFormula()); }),
    };
}

// In the RunLength sample the literal is broken after \x03, since the C would otherwise count as a
// further digit of the escape.
std::vector<Format> TextFormats() {
    return {
        Stored<TStringStream>(
            "Ascii85",
            [](auto& s, File f) {
                // Filling or decoding may leave the position at the end of the text, and encoding
                // from there would yield nothing.
                s.SetPosition(0);
                EncodeASCII85(s, OutStream(f));
            },
            [](auto& s, File f) { return DecodeASCII85(InStream(f), s) == 0; }),
        Text("RunLength",
             "AAB\xA5\x03"
             "C\xA5\xFF\xA5 end",
             Expand),
        Text("UuLine", UUEncodeStr(kSubject), [](auto& line) { return UUDecodeStr(line); }),
        Text("StreamText",
             "header line\r\n  -12.5e3 42 x\r\n<data id=\"1\"><item n=\"2\">3.5</item><other a=\"b\"/>"
             "</data> end\r\ntail\rlast",
             Scan),
        Text("StreamCommands", kStreamCommands, Extract),
        Text("Replacement", R"(x[0-9]+\.?.*(abc)*\#41)", Replace),
        Foreign<TGrep>(
            "Pattern", R"(^a*x[0-9]+\.?[^a-c].*(abc)+\#41?$)",
            [](auto& g, File f) {
                int position = 0;
                // The pattern comes from the file, and whether it matches does not count; the
                // match only puts it to work before it is listed.
                g.SetRegExp(BytesOf(f));
                g.MatchString(kSubject, position);
            },
            [](auto& g, File f) { g.PrintRegExp(f); }),
        Written<TGrep>("PatternListing", [](auto& g, File f) { g.PrintRegExp(f); }),
    };
}

}  // namespace

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

const std::vector<Format>& Formats() {
    // Built once, on the first call, and kept to the end of the program, so references to its
    // entries stay valid.
    static const std::vector<Format> all = [] {
        std::vector<Format> formats;
        // A new group joins by its function's name here and must share the signature of the
        // others.
        for (const auto group :
             {NumberFormats, TableFormats, PictureFormats, StructureFormats, TextFormats}) {
            std::ranges::move(group(), std::back_inserter(formats));
        }
        return formats;
    }();
    return all;
}

}  // namespace orv::test
