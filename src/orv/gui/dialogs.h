// Modal dialogs, and the beep.
#pragma once

#include <orv/runtime/color.h>

#include <optional>
#include <string_view>

namespace orv {

/// The kind of a message, which selects its title and icon.
enum TMsgDlgType { mtError, mtInformation };

/// Shows `text` in a modal box with an OK button. Events are handled while it is open.
void MessageDlg(std::string_view text, TMsgDlgType type);

/// Lets the user choose a colour in a modal dialog that opens on `initial`. Nothing if it is cancelled.
std::optional<TColor> ColorDlg(TColor initial);

/// Sounds the desktop's default beep.
void MessageBeep();

}  // namespace orv
