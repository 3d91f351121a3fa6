/*
 * Draws a small picture, encodes it by run lengths, decodes the code again, and shows all three
 * byte sequences as grids of squares. Encode and Decode each use a coder of their own and fetch
 * its output in blocks of BufLeng bytes. ByteGrid keeps its own copy of the bytes, so the picture
 * and the code stay usable after being shown.
 */
#include <orv/foundation/dstruct.h>
#include <orv/gui/graphiccontrol.h>

#include <cmath>

#include "gallery.h"

using namespace orv;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSide = 32;
constexpr int kCell = 9;
// Only the painting uses this value. The encoder isn't given it, so it must equal the lead-in that
// the encoder writes.
constexpr std::uint8_t kLeadIn = 0xA5;
constexpr TColor kPalette[] = {PackRGB(15, 45, 100), PackRGB(0, 150, 160), PackRGB(170, 220, 255),
                               PackRGB(250, 210, 90)};

// Shows bytes as coloured squares, row by row. In a code, each run has a red lead-in and a grey count.
class ByteGrid : public TGraphicControl {
public:
    ByteGrid(Bytes bytes, bool isCode) : bytes_(std::move(bytes)), isCode_(isCode) {
        SetBounds(0, 0, kSide * kCell, kSide * kCell);
        setFixedSize(size());
    }

    void Paint() override {
        Canvas().Brush().SetColor(clWhite);
        Canvas().FillRect({0, 0, Width(), Height()});
        // The control has room for 32 rows, or 1024 bytes; later ones would fall below its edge.
        // Each square is one pixel smaller than its cell, which leaves white lines between them.
        for (int i = 0; i < std::ssize(bytes_); ++i) {
            const int x = i % kSide * kCell;
            const int y = i / kSide * kCell;
            Canvas().Brush().SetColor(ColorOf(i));
            Canvas().FillRect({x, y, x + kCell - 1, y + kCell - 1});
        }
    }

private:
    TColor ColorOf(int i) const {
        if (isCode_ && bytes_[i] == kLeadIn) return PackRGB(210, 70, 50);
        if (isCode_ && i > 0 && bytes_[i - 1] == kLeadIn) return clSilver;
        return kPalette[bytes_[i] % std::size(kPalette)];
    }

    Bytes bytes_;
    bool isCode_;
};

Bytes Sunset() {
    Bytes pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The horizon waves between rows 20 and 24, and the sun reaches down to row 19, so the
            // two never meet.
            const bool sea = y > 22 + 2 * std::sin(x / 3.0);
            const bool sun = std::hypot(x - 19.5, y - 12.5) < 7;
            pixels.push_back(sea ? (y < 28 ? 1 : 0) : (sun ? 3 : 2));
        }
    }
    return pixels;
}

Bytes Encode(const Bytes& plain) {
    TRLEncoder encoder;
    Bytes block(encoder.BufLeng());
    Bytes code;
    // The whole input goes in with the first call. The empty calls after it add nothing and only
    // ask for further full blocks.
    for (bool ready = encoder.Encode(plain); ready; ready = encoder.Encode({})) {
        encoder.GetResult(block);
        code.insert(code.end(), block.begin(), block.end());
    }
    // Finish returns the number of bytes it put in the block. A full block means that more may
    // follow; a shorter one, even of 0 bytes, is the last.
    for (int count = encoder.BufLeng(); count == encoder.BufLeng();) {
        count = encoder.Finish(block);
        code.insert(code.end(), block.begin(), block.begin() + count);
    }
    return code;
}

// The whole picture is fetched as one block.
Bytes Decode(const Bytes& code) {
    TRLEncoder decoder;
    decoder.SetBufLeng(kSide * kSide);
    Bytes plain(decoder.BufLeng());
    for (const std::uint8_t b : code) {
        // Decode takes one byte at a time and returns true when a block is ready to be fetched. If
        // the code held less than a whole picture, plain would stay all zeros.
        if (decoder.Decode(b)) decoder.GetResult(plain);
    }
    return plain;
}

void Build(gallery::Sheet& sheet) {
    const Bytes picture = Sunset();
    const Bytes code = Encode(picture);
    sheet.Add(new ByteGrid(picture, false), QString("A picture of %1 bytes").arg(picture.size()));
    sheet.Add(new ByteGrid(code, true), QString("%1 bytes of code: lead-in, count, value").arg(code.size()));
    sheet.Add(new ByteGrid(Decode(code), false), "Decoded again");
}

const gallery::Page page{"TRLEncoder", "Run-length coding of a byte stream, block by block.", Build};

}  // namespace
