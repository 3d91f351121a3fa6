// Molecular formulas: their text, their weights, and the search for a formula of a given mass.
// `TMolForm` (cform.h) shows a formula on a form; nothing here needs a window.
//
//     const orv::TFormulaRec glucose = orv::ReadFormula("C6H12O6");
//     orv::ChemMolWgt(glucose);     // 180.16
//     orv::AsString(glucose, 1);    // "12C6 1H12 16O6 "
//
// A formula's text is a sequence of parts: an optional mass number, a symbol and an optional count, as in
// "13C2". A capital letter begins a new symbol, so that "CO2" is carbon dioxide, "CH4" methane and "NaCl"
// salt, while "Co2" is cobalt. Text in lower case alone reads too, but then every letter after a symbol's
// first extends it, so two symbols must be parted by a count or by a blank, comma or full stop: "c1h4"
// and "c h4" are methane, "co2" is cobalt. "D" is deuterium. Brackets and the dot of a hydrate are not
// read: the reading stops there, so that "Ca(OH)2" gives calcium alone and says where it stopped. Other
// marks, as the hyphens of "CH3-CH2-OH", are passed over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// The most entries that a formula holds.
inline constexpr int kMaxFormulaEntries = 20;

/// A formula as a list of entries, which are neither sorted nor merged. The arrays count from 0.
struct TFormulaRec {
    int NumAtoms = 0;                                       ///< The number of entries in use.
    std::array<std::uint8_t, kMaxFormulaEntries> AtNum{};   ///< Their atomic numbers.
    std::array<std::uint16_t, kMaxFormulaEntries> AtWgt{};  ///< Their mass numbers.
    std::array<std::uint8_t, kMaxFormulaEntries> AtCnt{};   ///< Their numbers of atoms; may be 0.

    /// Adds an entry. False, with nothing changed, if the formula is full or a value does not fit.
    bool Append(int atomicNumber, int massNumber, int count);
};

/// Reads the part of `text` that begins at `pos`, counted from 1, and moves `pos` to the next part.
/// A missing mass number is that of the principal isotope, and a missing count, or one of 0, is 1.
/// False at the end of the text, at a symbol that names no element, and at a bracket or the dot of a
/// hydrate ("(", "[", "{", "*" or a character beyond ASCII, as "·").
bool ScanNextFormPart(std::string_view text, int& pos, int& atomicNumber, int& massNumber, int& count);

/// The parts of `text`, up to the first one that names no element, counts more than 255 atoms or finds
/// the formula full.
TFormulaRec ReadFormula(std::string_view text);

/// The same, and `stop` receives the position, from 1, of the first part that was not read: of "C2 Xx"
/// 4. It is 0 when all of `text` was read.
TFormulaRec ReadFormula(std::string_view text, int& stop);

/// The text of one entry: "C6", or in mode 1 "12C6". Empty if it has no atoms or is no element.
std::string ChemElem(int atomicNumber, int massNumber, int count, int mode);

/// The entries as `ChemElem` writes them, each followed by a blank. Mode 1 reads back as the same formula.
std::string AsString(const TFormulaRec& formula, int mode);

/// Compares the atoms of two formulas, isotope by isotope and in any order: 0 if they are the same, 1 if
/// `a` holds all of `b` and more, 2 if `b` holds all of `a` and more, -1 if neither holds the other, and
/// -2 if one has no entries.
int CompareFormulas(const TFormulaRec& a, const TFormulaRec& b);

/// The molecular weight from the average atomic weights. An entry of another isotope than the principal
/// one weighs as that isotope: D2O weighs 20.03.
double ChemMolWgt(const TFormulaRec& formula);

/// The sum of the mass numbers of all atoms.
int NominalMolWgt(const TFormulaRec& formula);

/// Finds, one after the other, the formulas of a given mass.
///
///     orv::TFormulaSearch search(180.063, 0.002, {}, orv::ReadFormula("C20 H40 N5 O10"));
///     while (const auto hit = search.Next(false, true)) use(*hit);
class TFormulaSearch {
public:
    /// A search without candidates, which finds nothing.
    TFormulaSearch() = default;

    /// `upper` names the isotopes to try, with the highest count of each; of `lower` only the counts are
    /// read, as the lowest ones of the same entries.
    TFormulaSearch(double mass, double tolerance, const TFormulaRec& lower, const TFormulaRec& upper);

    /// The next formula that fits, in descending order of the counts; it keeps entries of count 0.
    /// After the last one the result is empty once, and then the search starts again.
    ///
    /// With `nominal` the mass numbers must add up to the rounded mass. Otherwise the exact mass must
    /// differ by less than the tolerance; it is that of the isotopes with the mass numbers given, so that
    /// "2H2 16O" weighs 20.0231. With `check` a formula must also obey H + F + Cl + Br + I <= 2 C + N + 2.
    std::optional<TFormulaRec> Next(bool nominal, bool check);

private:
    bool NextCountCombination(int entry);

    double targetMass_ = 0;
    double tolerance_ = 0.05;
    TFormulaRec minRec_;
    TFormulaRec maxRec_;
    TFormulaRec candidate_;
    bool exhausted_ = false;  // the last candidate has been tried, but the end is not yet reported
};

}  // namespace orv
