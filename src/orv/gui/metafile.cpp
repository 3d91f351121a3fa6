/*
 * Pairs a recording device with a canvas that draws into it, and turns the recording into file
 * bytes on request.
 */
#include <orv/gui/canvas/metafiledevice.h>
#include <orv/gui/metafile.h>
#include <orv/runtime/stream.h>

namespace orv {

TMetafile::TMetafile(int width, int height)
    : device_(std::make_unique<detail::MetafileDevice>(TPoint{width, height})), canvas_(*device_) {}

TMetafile::~TMetafile() = default;

void TMetafile::SetMapping(TPoint windowExt, TPoint viewportExt) {
    device_->SetMapping(windowExt, viewportExt);
}

std::string TMetafile::Bytes() const {
    return device_->File();
}

void TMetafile::SaveToFile(std::string_view fileName) const {
    // Collected before the file is opened, so an exception here leaves the disk untouched.
    const std::string bytes = Bytes();
    TFileStream(fileName, fmCreate).WriteBuffer(bytes);
}

}  // namespace orv
