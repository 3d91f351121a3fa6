// The system clipboard, for text, bitmaps and metafiles. It needs a `QGuiApplication`.
//
//     Clipboard().SetAsText("1\t2\n");
//     if (Clipboard().HasText()) Paste(Clipboard().AsText());
#pragma once

#include <string>
#include <string_view>

namespace orv {

class TBitmap;
class TMetafile;

/// Everything put on the clipboard replaces what it held.
class TClipboard {
public:
    /// The MIME type under which a metafile is offered.
    static constexpr const char* kMetafileFormat = "image/x-emf";

    /// Whether the clipboard holds text.
    bool HasText() const;

    /// The text as UTF-8; empty if there is none.
    std::string AsText() const;
    void SetAsText(std::string_view text);

    /// Puts a copy of the bitmap on the clipboard.
    void Assign(const TBitmap& bitmap);

    /// Puts the drawing recorded so far on the clipboard.
    void Assign(const TMetafile& metafile);
};

/// The application's clipboard.
TClipboard& Clipboard();

}  // namespace orv
