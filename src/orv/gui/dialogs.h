// Modal dialogs.
#pragma once

#include <string_view>

namespace orv {

/// The kind of a message, which selects its title and icon.
enum TMsgDlgType { mtError, mtInformation };

/// Shows `text` in a modal box with an OK button. Events are handled while it is open.
void MessageDlg(std::string_view text, TMsgDlgType type);

}  // namespace orv
