/*
 * Codes runs as a lead-in byte, a count and a value, and other bytes as themselves. Encode and
 * Decode take their input piece by piece, keep an unfinished run or group in the members between
 * calls, and collect output in `buffer_`. GetResult and Finish hand that out through TakeBlock,
 * one block at a time. Both directions share the buffer and the run count.
 */
#include <orv/foundation/dstruct/rlencoder.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

constexpr std::uint8_t kLeadIn = 0xA5;
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 255;

}  // namespace

void TRLEncoder::SetBufLeng(int value) {
    // With a block length of 0, TakeBlock would hand out nothing.
    bufLeng_ = std::max(value, 1);
}

bool TRLEncoder::Encode(std::span<const std::uint8_t> data) {
    if (!data.empty()) closed_ = false;
    for (const std::uint8_t b : data) {
        // A count of 0 means that the last run is already written; closing it again could emit an
        // empty group.
        if (runCount_ > 0 && b != runValue_) CloseRun();
        runValue_ = b;
        // The count has to fit one byte, so a run of 300 equal bytes is split into 255 and 45.
        if (++runCount_ == kLongestRun) WriteRun();
    }
    return BlockReady();
}

bool TRLEncoder::Decode(std::uint8_t b) {
    closed_ = false;
    switch (state_) {
        case rlData:
            if (b == kLeadIn) {
                state_ = rlLeadin;
            } else {
                Append(b);
            }
            break;
        case rlLeadin:
            runCount_ = b;
            state_ = rlCnt;
            break;
        case rlCnt:
            // A count of 0 appends nothing, so an empty group decodes to no bytes.
            Append(b, std::exchange(runCount_, 0));
            state_ = rlData;
            break;
    }
    return BlockReady();
}

void TRLEncoder::GetResult(std::span<std::uint8_t> data) {
    if (BlockReady()) TakeBlock(data);
}

int TRLEncoder::Finish(std::span<std::uint8_t> data) {
    // Called again for the rest of the buffer, it must not close once more: with a block of three bytes or
    // fewer the rest would never shrink.
    if (!std::exchange(closed_, true)) WriteRun();
    return TakeBlock(data);
}

void TRLEncoder::Reset() {
    buffer_.clear();
    closed_ = false;
    state_ = rlData;
    runCount_ = 0;
    runValue_ = 0;
}

void TRLEncoder::Append(std::uint8_t b, int times) {
    if (!detail::WithMemory([&] { std::fill_n(std::back_inserter(buffer_), times, b); })) {
        throw EORVDStructError("DSTRUCT: RLEncoder - not enough memory on heap");
    }
}

void TRLEncoder::WriteRun() {
    Append(kLeadIn);
    Append(std::exchange(runCount_, 0));
    Append(runValue_);
}

void TRLEncoder::CloseRun() {
    // A group takes three bytes, so two equal bytes are cheaper plain. The lead-in value must be a
    // group even when single, or Decode would take it for the start of one: A5 becomes A5 01 A5.
    if (runCount_ >= kShortestRun || runValue_ == kLeadIn) {
        WriteRun();
    } else {
        Append(runValue_, std::exchange(runCount_, 0));
    }
}

int TRLEncoder::TakeBlock(std::span<std::uint8_t> data) {
    // The smallest of block length, buffered bytes and room in `data` decides; what is not taken
    // stays at the front for the next call.
    const auto count = std::min<std::ptrdiff_t>({bufLeng_, std::ssize(buffer_), std::ssize(data)});
    const auto end = buffer_.begin() + count;
    std::copy(buffer_.begin(), end, data.begin());
    buffer_.erase(buffer_.begin(), end);
    return static_cast<int>(count);
}

void dstruct::Register() {
    RegisterComponents<TRLEncoder>(kPalettePage, "TRLEncoder", "orv/foundation/dstruct.h");
}

}  // namespace orv
