#include <orv/foundation/streams/textio.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/textfile.h>

#include <istream>
#include <ostream>

namespace orv {
namespace {

// Goes to the stream's buffer directly: the checks of istream::get cost several times the read.
int GetFromFile(std::istream& file) {
    if (file.bad()) throw EInOutError("cannot read from the file");
    int c = 0;
    try {
        c = file.rdbuf()->sbumpc();
    } catch (const std::ios_base::failure&) {
        throw EInOutError("cannot read from the file");
    }
    if (c != std::istream::traits_type::eof()) return c;
    file.setstate(std::ios::eofbit);
    return TextSource::kEnd;
}

int GetFromStream(TStream& stream) {
    char c = 0;
    return stream.Read({&c, 1}) == 1 ? static_cast<unsigned char>(c) : TextSource::kEnd;
}

}  // namespace

int TextSource::Get() {
    return file_ ? GetFromFile(*file_) : GetFromStream(*stream_);
}

void TextSource::Unget() {
    if (file_) {
        file_->unget();
    } else {
        stream_->Seek(-1, soFromCurrent);
    }
}

template <class Visit>
bool TextSource::ReadThrough(char delimiter, Visit visit) {
    for (int next = Get(); next != kEnd; next = Get()) {
        const char c = static_cast<char>(next);
        visit(c);
        if (c == delimiter) return true;
    }
    return false;
}

bool TextSource::SkipThrough(char delimiter) {
    return ReadThrough(delimiter, [](char) {});
}

bool TextSource::AppendThrough(char delimiter, std::string& text) {
    return ReadThrough(delimiter, [&](char c) { text += c; });
}

bool TextSource::ReadLine(std::string& line) {
    if (file_) return ReadLn(*file_, line);
    line.clear();
    AppendThrough('\n', line);
    if (line.empty()) return false;
    line = RemoveControlChars(line);
    return true;
}

void TextSink::Write(std::string_view text) {
    if (file_) {
        orv::Write(*file_, text);
    } else if (!text.empty()) {
        stream_->WriteBuffer(text);
    }
}

void TextSink::WriteLine(std::string_view text) {
    Write(text);
    Write(kLineEnd);
}

void TextSink::Flush() {
    if (file_ && !file_->flush()) throw EInOutError("cannot write to the file");
}

}  // namespace orv
