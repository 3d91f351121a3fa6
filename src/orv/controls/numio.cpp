#include <orv/controls/numio.h>
#include <orv/controls/numio/notation.h>
#include <orv/foundation/univconst.h>
#include <orv/gui/dialogs.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

using numio::Notation;

constexpr int kMaxDecimals = 8;
constexpr auto kNowhere = std::string::npos;
constexpr std::string_view kDigits = "0123456789";

}  // namespace

TNumIO::TNumIO(TOwner owner) : TCustomEdit(owner) {
    if (!IsDesigning()) return;
    high_ = static_cast<double>(MaxDouble);
    low_ = -high_;
}

void TNumIO::Assign(const TNumIO& source) {
    format_ = source.format_;
    separator_ = source.separator_;
    low_ = source.low_;
    high_ = source.high_;
    beep_ = source.beep_;
}

double TNumIO::GetLabValue() const {
    return Notation(*this).Read(Text()).value_or(0);
}

void TNumIO::SetLabValue(double value) {
    const std::optional<std::string> text = Notation(*this).Write(value);
    text ? SetText(*text) : Refuse();
}

bool TNumIO::ConvertNumString(std::string_view text, double& value) const {
    const std::optional<double> number = Notation(*this).Read(text);
    value = number.value_or(0);
    return number.has_value();
}

void TNumIO::SetInputFormat(TInFormat format) {
    if (std::exchange(format_, format) != format) Reexamine();
}

void TNumIO::SetDecPSep(TDecPSep separator) {
    if (std::exchange(separator_, separator) != separator) Reexamine();
}

void TNumIO::SetFixPDecPl(int count) {
    decimals_ = std::clamp(count, 1, kMaxDecimals);
}

void TNumIO::SetRange(double low, double high) {
    if (std::isnan(low) || std::isnan(high)) return;
    low_ = low;
    high_ = high;
    // A form gives one limit while the other still has its start value.
    if (low_ > high_ && !IsLoading()) std::swap(low_, high_);
    Reexamine();
}

void TNumIO::Reexamine() {
    lastValid_.clear();
    lastReported_.clear();
    settled_.clear();
    edited_ = false;
    Change();
}

void TNumIO::Loaded() {
    TCustomEdit::Loaded();
    // The designer lets "42" stand in a fixed-point field, where it needs its decimals to be accepted.
    const Notation notation(*this);
    const std::optional<double> value = notation.Read(Text());
    if (format_ == itFixPoint && value && !IsDesigning()) ReplaceText(notation.Write(*value).value());
    SetRange(low_, high_);
}

void TNumIO::Change() {
    if (IsDesigning() || IsLoading()) return;
    const bool typed = EditedByUser();
    if (typed) JoinSignToDigits();
    if (format_ == itFixPoint) KeepFixedPointShape(typed);
    const Notation notation(*this);
    const std::string text = Text();
    const std::optional<double> value = notation.Read(text);
    if (!value) return Refuse();
    if (!Accepts(*value) || (typed && !notation.IsNumber(text))) {
        // The user may be on the way to a number in range, so the range waits until the entry ends.
        if (!typed) return Refuse();
        lastValid_ = text;
        edited_ = true;
        return;
    }
    // While the user types, the text stays as typed; it takes its full shape when the entry ends.
    if (format_ == itFixPoint && !typed) ReplaceText(notation.Write(*value).value());
    lastValid_ = lastReported_ = Text();
    edited_ = typed;
    if (!typed) settled_ = lastValid_;
    TCustomEdit::Change();
}

void TNumIO::DoExit() {
    Conclude();
    TCustomEdit::DoExit();
}

void TNumIO::KeyDown(int& key, TShiftState shift) {
    if (key == vkReturn) Conclude();
    TCustomEdit::KeyDown(key, shift);
}

// The entry ends. What the user left must be a whole number in range; anything else gives way, so that the
// field never holds a number that was not typed.
void TNumIO::Conclude() {
    if (IsDesigning()) return;
    const Notation notation(*this);
    const std::string text = Text();
    std::optional<double> value = notation.Read(text);
    const bool givesWay = edited_ && (!value || !Accepts(*value) || !notation.IsNumber(text));
    if (givesWay) {
        ReplaceText(GiveWay(value.value_or(0)));
        value = notation.Read(Text());
        if (beep_) MessageBeep();
    }
    if (format_ == itFixPoint && value && Accepts(*value)) ReplaceText(notation.Write(*value).value());
    const bool unreported = givesWay && Text() != lastReported_;
    lastValid_ = lastReported_ = settled_ = Text();
    edited_ = false;
    if (unreported) TCustomEdit::Change();
}

// The text that stood before the entry; if that was outside the range as well, the end of the range that
// is nearer to what was typed, as the format can write it.
std::string TNumIO::GiveWay(double typed) const {
    const Notation notation(*this);
    const std::optional<double> before = notation.Read(settled_);
    if (before && Accepts(*before)) return settled_;
    const bool lowIsNearer = typed - low_ <= high_ - typed;
    for (const double end : {lowIsNearer ? low_ : high_, lowIsNearer ? high_ : low_}) {
        if (std::optional<std::string> text = notation.WriteWithin(end, low_, high_)) return *text;
    }
    return settled_;
}

// A text may begin with blanks, as one that a program stored may. A sign typed in front of them goes to
// the digits, where it can be read; a blank typed after a sign is still refused.
void TNumIO::JoinSignToDigits() {
    if (!lastValid_.starts_with(' ')) return;
    const std::string text = Text();
    const std::size_t sign = text.find_first_not_of(' ');
    if (sign == kNowhere || (text[sign] != '-' && text[sign] != '+')) return;
    const std::size_t digits = text.find_first_not_of(' ', sign + 1);
    if (digits == kNowhere || digits == sign + 1) return;
    const int afterSign = static_cast<int>(sign) + 1;
    const int caret = CaretPos();
    ReplaceText(text.substr(0, sign + 1) + text.substr(digits));
    if (caret > afterSign) SetCaretPos(std::max(afterSign, caret - static_cast<int>(digits - sign - 1)));
}

// The separator can be neither deleted nor doubled: the caret steps over it instead. A text typed over a
// selection that held the separator is kept, and the separator follows its digits.
void TNumIO::KeepFixedPointShape(bool typed) {
    const std::string_view separators = Notation(*this).Separators();
    const std::string text = Text();
    const std::size_t first = text.find_first_of(separators);
    const bool missing = first == kNowhere;
    if (missing && typed && !LostOnlyTheSeparator(text, separators)) {
        if (text.find_first_of(kDigits) != kNowhere) ReplaceText(text + separators.front());
    } else if (missing || first != text.find_last_of(separators)) {
        ReplaceText(lastValid_);
        const std::size_t place = lastValid_.find_first_of(separators);
        SetCaretPos(place == kNowhere ? 0 : static_cast<int>(missing && place > 0 ? place : place + 1));
    }
    const std::string shaped = Text();
    if (const std::size_t place = shaped.find_first_of(separators); place != kNowhere) {
        std::string decimals = shaped.substr(place + 1, decimals_);
        decimals.resize(decimals_, '0');
        ReplaceText(shaped.substr(0, place + 1) + decimals);
    }
}

bool TNumIO::LostOnlyTheSeparator(std::string_view text, std::string_view separators) const {
    const std::size_t place = lastValid_.find_first_of(separators);
    if (place == kNowhere || text.size() + 1 != lastValid_.size()) return false;
    return text.substr(0, place) == std::string_view(lastValid_).substr(0, place) &&
           text.substr(place) == std::string_view(lastValid_).substr(place + 1);
}

void TNumIO::Refuse() {
    if (IsDesigning()) return;
    const int caret = CaretPos();
    ReplaceText(lastValid_);
    SetCaretPos(caret - 1);
    Refresh();
    if (beep_) MessageBeep();
}

void numio::Register() {
    RegisterComponents<TNumIO>(kPalettePage, "TNumIO", "orv/controls/numio.h");
}

}  // namespace orv
