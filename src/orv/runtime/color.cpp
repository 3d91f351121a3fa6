#include <orv/runtime/color.h>
#include <orv/runtime/format.h>

#include <array>
#include <cmath>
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
// sits well among Qt's own widgets. Each text colour reads on its background, and the selection is light,
// so that coloured text on it, as a table's marked numbers, keeps its colour.
constexpr NamedColor kSystemColors[] = {
    {"clScrollBar", 0xC8C8C8},     {"clBackground", 0xA56E3A},
    {"clActiveCaption", 0xD1B499}, {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF7F7F7},          {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},   {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},  {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},  {"clHighlight", 0xF7E4CC},
    {"clHighlightText", 0x000000}, {"clBtnFace", 0xEFEFEF},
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

double Luminance(TColor rgb) {
    constexpr double kWeights[] = {0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double c = (rgb >> 8 * channel & 0xFF) / 255.0;
        luminance += kWeights[channel] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return luminance;
}

// `rgb` taken `step` 255ths of the way to `target`.
TColor Toward(TColor rgb, TColor target, int step) {
    std::array<int, 3> channels{};
    for (int channel = 0; channel < 3; ++channel) {
        const int from = rgb >> 8 * channel & 0xFF;
        const int to = target >> 8 * channel & 0xFF;
        channels[channel] = from + static_cast<int>(std::lround((to - from) * step / 255.0));
    }
    return PackRGB(channels[0], channels[1], channels[2]);
}

}  // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(ColorToRGB(a)) + 0.05;
    const double lb = Luminance(ColorToRGB(b)) + 0.05;
    return la > lb ? la / lb : lb / la;
}

TColor ReadableOn(TColor color, TColor background) {
    const TColor rgb = ColorToRGB(color);
    const TColor behind = ColorToRGB(background);
    if (ContrastRatio(rgb, behind) >= kReadableContrast) return color;
    // Black or white reads on every background, so one of the two ways ends in a readable shade.
    TColor best = clBlack;
    int leastStep = 256;
    for (const TColor target : {clBlack, clWhite}) {
        for (int step = 1; step < leastStep; ++step) {
            const TColor shade = Toward(rgb, target, step);
            if (ContrastRatio(shade, behind) < kReadableContrast) continue;
            best = shade;
            leastStep = step;
        }
    }
    return best;
}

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
