// Run-length coding of a byte stream, piece by piece (see docs/formats/run-length.md).
//
// Bytes go in through Encode or Decode and collect in a work buffer, from which the caller fetches
// blocks of BufLeng bytes:
//
//     std::vector<std::uint8_t> block(encoder.BufLeng());
//     for (bool ready = encoder.Encode(data); ready; ready = encoder.Encode({})) {
//         encoder.GetResult(block);
//         Send(block);
//     }
//     Send(std::span(block).first(encoder.Finish(block)));  // again if that filled the block
//
// One object does one job at a time; Reset starts the next.
#pragma once

#include <orv/foundation/dstruct/error.h>
#include <orv/runtime/component.h>

#include <cstdint>
#include <deque>
#include <span>

namespace orv {

/// What the decoder has read last: a whole item, the lead-in byte of a run, or its count.
enum TDecodeSt { rlData, rlLeadin, rlCnt };

/// A run-length encoder and decoder.
class TRLEncoder : public TComponent {
public:
    explicit TRLEncoder(TComponent* owner = nullptr) : TComponent(owner) {}

    /// The length of a block, 256 at first and at least 1. Changing it keeps what is buffered.
    int BufLeng() const { return bufLeng_; }
    void SetBufLeng(int value);

    /// Encodes any amount of data; true when a block is ready. The last run stays pending, since the
    /// next call may continue it.
    bool Encode(std::span<const std::uint8_t> data);

    /// Decodes one byte; true when a block is ready.
    bool Decode(std::uint8_t b);

    /// Moves a block into `data` if one is ready. What does not fit stays in the buffer.
    void GetResult(std::span<std::uint8_t> data);

    /// Closes the pending run with three bytes, also when it is empty, moves up to a block into `data`
    /// and returns the number of bytes moved. After decoding, this fetches the incomplete last block
    /// followed by those three bytes. Called again before more data, it only moves the next block.
    int Finish(std::span<std::uint8_t> data);

    /// Forgets the buffered bytes and any run that was begun.
    void Reset();

private:
    bool BlockReady() const { return std::ssize(buffer_) >= bufLeng_; }
    void Append(std::uint8_t b, int times = 1);
    void WriteRun();
    void CloseRun();
    int TakeBlock(std::span<std::uint8_t> data);

    int bufLeng_ = 256;
    std::deque<std::uint8_t> buffer_;
    TDecodeSt state_ = rlData;
    std::uint8_t runCount_ = 0;
    std::uint8_t runValue_ = 0;
    bool closed_ = false;  // by Finish, since the last data
};

namespace dstruct {

/// Puts `TRLEncoder` on the palette.
void Register();

}  // namespace dstruct
}  // namespace orv
