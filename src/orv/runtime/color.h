// Colours.
//
// A `TColor` is written 0x00BBGGRR: red is the low byte, so 0x0000FF is red. A value with the top
// bit set, 0x800000nn, stands for system colour nn. System colours come from one fixed table, so a
// picture is the same on every desktop.
#pragma once

#include <cstdint>
#include <string>

namespace orv {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

/// Stands for "no colour"; shown as white where a colour is needed.
inline constexpr TColor clNone = 0x1FFFFFFF;
/// Stands for "the usual colour"; shown as black where a colour is needed.
inline constexpr TColor clDefault = 0x20000000;

/// The bit that marks a system colour.
inline constexpr TColor kSystemColor = 0x80000000;

inline constexpr TColor clScrollBar = kSystemColor | 0;
inline constexpr TColor clBackground = kSystemColor | 1;
inline constexpr TColor clActiveCaption = kSystemColor | 2;
inline constexpr TColor clInactiveCaption = kSystemColor | 3;
inline constexpr TColor clMenu = kSystemColor | 4;
inline constexpr TColor clWindow = kSystemColor | 5;
inline constexpr TColor clWindowFrame = kSystemColor | 6;
inline constexpr TColor clMenuText = kSystemColor | 7;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clCaptionText = kSystemColor | 9;
inline constexpr TColor clActiveBorder = kSystemColor | 10;
inline constexpr TColor clInactiveBorder = kSystemColor | 11;
inline constexpr TColor clAppWorkSpace = kSystemColor | 12;
inline constexpr TColor clHighlight = kSystemColor | 13;
inline constexpr TColor clHighlightText = kSystemColor | 14;
inline constexpr TColor clBtnFace = kSystemColor | 15;
inline constexpr TColor clBtnShadow = kSystemColor | 16;
inline constexpr TColor clGrayText = kSystemColor | 17;
inline constexpr TColor clBtnText = kSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = kSystemColor | 19;
inline constexpr TColor clBtnHighlight = kSystemColor | 20;
inline constexpr TColor cl3DDkShadow = kSystemColor | 21;
inline constexpr TColor cl3DLight = kSystemColor | 22;
inline constexpr TColor clInfoText = kSystemColor | 23;
inline constexpr TColor clInfoBk = kSystemColor | 24;

/// The colour with the given channels, each 0..255.
constexpr TColor PackRGB(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// The red channel of a plain colour, such as `ColorToRGB` returns.
constexpr int RedOf(TColor rgb) {
    return rgb & 0xFF;
}

/// The green channel of a plain colour.
constexpr int GreenOf(TColor rgb) {
    return rgb >> 8 & 0xFF;
}

/// The blue channel of a plain colour.
constexpr int BlueOf(TColor rgb) {
    return rgb >> 16 & 0xFF;
}

/// The plain colour that a system colour is shown in; black for an unknown one.
TColor SystemColorToRGB(TColor color);

/// `color` as a plain 0x00BBGGRR value, system colours resolved.
inline TColor ColorToRGB(TColor color) {
    return color & kSystemColor ? SystemColorToRGB(color) : color & 0xFFFFFF;
}

/// How far apart two colours are in lightness, as the ratio (1 to 21) of their relative luminances, each
/// plus 0.05, the lighter above: L = 0.2126 R + 0.7152 G + 0.0722 B of the linear sRGB channels. Text on a
/// background wants at least `kReadableContrast`.
double ContrastRatio(TColor a, TColor b);

inline constexpr double kReadableContrast = 4.5;

/// `color` where it contrasts at least `kReadableContrast` with `background`; otherwise the shade of it,
/// moved toward black or toward white, that does with the least change. System colours are resolved.
TColor ReadableOn(TColor color, TColor background);

/// The colour's identifier ("clNavy") if it has one, otherwise "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);

}  // namespace orv
