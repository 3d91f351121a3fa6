#include <orv/runtime/color.h>
#include <orv/runtime/format.h>

#include <iterator>
#include <string_view>

namespace orv {
namespace {

struct NamedColor {
    std::string_view name;
    TColor value;
};

constexpr NamedColor kPlainColors[] = {
    {"clBlack", clBlack},   {"clMaroon", clMaroon},   {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy},     {"clPurple", clPurple},   {"clTeal", clTeal},   {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed},         {"clLime", clLime},   {"clYellow", clYellow},
    {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},   {"clWhite", clWhite},
    {"clNone", clNone},     {"clDefault", clDefault},
};

// In the order of their indexes, with the colours they are shown in: a light, neutral scheme that
// sits well among Qt's own widgets.
constexpr NamedColor kSystemColors[] = {
    {"clScrollBar", 0xC8C8C8},     {"clBackground", 0xA56E3A},
    {"clActiveCaption", 0xD1B499}, {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF7F7F7},          {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},   {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},  {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},  {"clHighlight", 0xC68C30},
    {"clHighlightText", 0xFFFFFF}, {"clBtnFace", 0xEFEFEF},
    {"clBtnShadow", 0xA0A0A0},     {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},       {"clInactiveCaptionText", 0x544E43},
    {"clBtnHighlight", 0xFFFFFF},  {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},       {"clInfoText", 0x000000},
    {"clInfoBk", 0xE1FFFF},
};

const NamedColor* FindSystemColor(TColor color) {
    const TColor index = color ^ kSystemColor;
    return index < std::size(kSystemColors) ? &kSystemColors[index] : nullptr;
}

}  // namespace

TColor SystemColorToRGB(TColor color) {
    const NamedColor* system = FindSystemColor(color);
    return system ? system->value : clBlack;
}

std::string ColorToString(TColor color) {
    if (const NamedColor* system = FindSystemColor(color)) return std::string(system->name);
    for (const auto& [name, value] : kPlainColors) {
        if (value == color) return std::string(name);
    }
    return "$" + FormatHex(color, 8);
}

}  // namespace orv
