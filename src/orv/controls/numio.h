// TNumIO, a text field that holds a number and takes nothing else.
//
//     auto* field = new orv::TNumIO(&window);
//     field->SetRangeHigh(100);
//     field->SetInputFormat(orv::itFixPoint);
//     field->SetValue(12.5);   // "12.50"
//     field->OnChange = [=](orv::TObject&) { meter->SetValue(field->Value()); };
//
// Every new text is examined, whether typed, pasted or set. One that is no number in the field's format,
// or that the program sets outside the range, is undone: the last accepted text comes back, the caret goes
// one place to the left, and `OnChange` does not fire. An empty text reads 0. Leading blanks are passed
// over, and a sign typed in front of them goes to the digits. A paste brings only the first line of the
// clipboard's text, so a cell copied from a spreadsheet pastes without the line break behind it.
//
// A field that is made in code has the range 0..0, so set the range first; one that is dropped on a form
// starts without limits. What the user types stands as typed until the field is left or Enter is pressed,
// even where it lies outside the range or is only the start of a number ("-", ".", "1e-"): a field of
// 10..99 takes the "4" of "42". `OnChange` fires for each number in range as it is typed. When the entry
// ends, a number still outside the range, or a text that has not become a number, gives way to the number
// that the field held before the entry, or to the nearer end of the range if that one was outside too (the
// nearest number inside that the format can write); `OnChange` then reports the number given way to.
//
// Where the setter of a property `X` has another name, `SetX` does the same.
#pragma once

#include <orv/gui/edit.h>

namespace orv::numio {
ORV_ENUM_NAMESPACE

/// The texts that a field accepts. Integers must fit 32 bits; hexadecimal, octal and binary digits are
/// those of a signed integer, so "$FFFFFFFF" reads -1.
enum TInFormat {
    itExp,       ///< A real number with an optional exponent.
    itFloat,     ///< A real number without an exponent.
    itFixPoint,  ///< A separator and `FixPointDecPlaces` decimals; typing a separator skips it. What the
                 ///< user types over a selection is kept, given the separator behind its digits, and may
                 ///< lack leading digits or be empty until the field is left or Enter is pressed.
    itInt,       ///< A decimal integer.
    itHex,       ///< Hexadecimal digits, optionally after "$".
    itOct,       ///< Octal digits, optionally after "&".
    itBin,       ///< Binary digits, optionally after "%".
    itDynamic    ///< Hexadecimal, octal or binary after its sign "$", "&" or "%"; otherwise as `itExp`.
};
ORV_ENUM(TInFormat)

/// The decimal separator.
enum TDecPSep {
    dsDot,    ///< The point.
    dsComma,  ///< The comma.
    dsBoth,   ///< Reads either, and writes the point.
    dsSystem  ///< The comma if the user's locale has it, otherwise the point.
};
ORV_ENUM(TDecPSep)

/// Puts `TNumIO` on the palette.
void Register();

}  // namespace orv::numio

namespace orv {

ORV_USING_ENUM(numio::TInFormat)
ORV_USING_ENUM(numio::TDecPSep)

/// An input field for numbers. It starts empty, in `itDynamic` with the decimal point.
class TNumIO : public TCustomEdit {
    Q_OBJECT

public:
    /// A field that `owner` frees.
    explicit TNumIO(TOwner owner = {});

    /// Takes format, separator, range and `Beep` of `source`. The text stays, and is not examined.
    void Assign(const TNumIO& source);
    /// The same as `target.Assign(*this)`.
    void AssignTo(TNumIO& target) const { target.Assign(*this); }

    /// The number that the text reads as; 0 if it is none.
    double GetLabValue() const;
    double Value() const { return GetLabValue(); }

    /// Writes the number in the field's format, to be examined like any text. `itFixPoint` rounds it to
    /// its decimals and the integer formats to a whole number; beyond that it reads back exactly. The text
    /// has no leading blank, at least six significant digits in `itExp` and `itDynamic`, eight decimals in
    /// `itFloat` and eight hexadecimal, octal or binary digits, and more where the number needs them.
    void SetLabValue(double value);
    void SetValue(double value) { SetLabValue(value); }

    /// Reads a text in the field's format, whatever the range. False, and 0, if it is no such number.
    bool ConvertNumString(std::string_view text, double& value) const;

    /// The accepted texts. Changing the format, the separator or the range examines the text at once, and
    /// empties it if it is no longer acceptable.
    TInFormat InputFormat() const { return format_; }
    void SetInputFormat(TInFormat format);

    /// The decimal separator.
    TDecPSep DecPlaceSep() const { return separator_; }
    void SetDecPSep(TDecPSep separator);

    /// The decimals of `itFixPoint`, limited to 1..8; 2 at first. They apply from the next text on.
    int FixPointDecPlaces() const { return decimals_; }
    void SetFixPDecPl(int count);

    /// The least and the greatest accepted number. A limit that passes the other changes places with it;
    /// NaN is ignored.
    double RangeLow() const { return low_; }
    double RangeHigh() const { return high_; }
    void SetRangeLow(double limit) { SetRange(limit, high_); }
    void SetRangeHigh(double limit) { SetRange(low_, limit); }

    /// Whether a refused text sounds the beep; false at first.
    bool Beep() const { return beep_; }
    void SetBeep(bool beep) { beep_ = beep; }

protected:
    /// Examines the text, except in the form designer.
    void Change() override;
    void Loaded() override;
    /// Enforce the range, and give a fixed-point text its full shape, as the field is left or Enter pressed.
    void DoExit() override;
    void KeyDown(int& key, TShiftState shift) override;

private:
    void SetRange(double low, double high);
    void Reexamine();
    void Conclude();
    void KeepFixedPointShape(bool typed);
    bool LostOnlyTheSeparator(std::string_view text, std::string_view separators) const;
    bool Accepts(double value) const { return low_ <= value && value <= high_; }
    void Refuse();
    std::string GiveWay(double typed) const;
    void JoinSignToDigits();

    TInFormat format_ = itDynamic;
    TDecPSep separator_ = dsDot;
    int decimals_ = 2;
    double low_ = 0;
    double high_ = 0;
    bool beep_ = false;
    std::string lastValid_;     // what stands, typed or set
    std::string lastReported_;  // what `OnChange` reported last
    std::string settled_;       // what stood when the user began to edit
    bool edited_ = false;       // by the user, since the field was last settled

    ORV_PUBLISH(orv::numio::TInFormat, InputFormat)
    ORV_PUBLISH_VIA(int, FixPointDecPlaces, SetFixPDecPl)
    ORV_PUBLISH_VIA(orv::numio::TDecPSep, DecPlaceSep, SetDecPSep)
    ORV_PUBLISH(QByteArray, RangeLow)
    ORV_PUBLISH(QByteArray, RangeHigh)
    ORV_PUBLISH(bool, Beep)
    ORV_PUBLISH_EDIT
    ORV_PUBLISHED_END
};

}  // namespace orv
