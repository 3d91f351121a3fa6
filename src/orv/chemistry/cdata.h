// Reference data of chemistry: the elements 1 to 103, a compact coding of chemical names, and CAS
// registry numbers.
//
//     const int z = orv::AtomicNumber("Cl");   // 17
//     orv::ExactAtWeight(z);                   // 34.968854
//     orv::FormatCASNr(7732185);               // "7732-18-5"
//
// A look-up answers an atomic number outside the table with 0 or an empty text. Nothing here raises.
// The average weights are those of the 1960s tables, so they differ from today's in the last digits.
#pragma once

#include <string>
#include <string_view>

namespace orv {

/// The highest atomic number in the table.
inline constexpr int kMaxAtomicNumber = 103;

/// The symbol of element `z`.
std::string CElemSymb(int z);

/// The English name in lower case. A few keep an old spelling ("litium", "flourine", "vanadin").
std::string CElemName(int z);

/// The element with exactly this symbol, case and blanks included; 0 if there is none.
int AtomicNumber(std::string_view symbol);

/// The cell of an element in the periodic table of 18 columns, counted from 0. Rows 0 to 6 are the
/// periods; rows 7 and 8 hold cerium to lutetium and thorium to lawrencium, from column 4 on.
void PerSysCoord(int z, int& column, int& row);

/// The mass number of the principal isotope.
int IntAtWeight(int z);

/// The mass of the principal isotope.
double ExactAtWeight(int z);

/// The average atomic weight; 0 for most elements without a stable isotope.
double ChemAtWeight(int z);

/// The van der Waals radius in ångström; 0 where the table has none, as for all elements after iodine.
double VDWRadius(int z);

/// The number of electrons in the outermost shell.
int NumOuterElectrons(int z);

/// The name in lower case, with each of 128 common fragments ("methyl", "oxy") replaced by one byte
/// from 128 up. Meant for ASCII names: any other byte would later be taken for a fragment.
std::string CompressChemName(std::string_view name);

/// Spells out the fragments of a compressed name.
std::string DeCompressChemName(std::string_view text);

/// Whether the last digit of a registry number is the check digit of the others.
bool CheckCASNr(int number);

/// The registry number with its two hyphens; "0-00-0" for 0.
std::string FormatCASNr(int number);

/// Whether `text`, apart from blanks around it, is a registry number with the right check digit.
/// `number` receives the digits of a well-formed text even if its check digit is wrong.
bool ConvertStrToCASNr(std::string_view text, int& number);

namespace detail {

inline constexpr int kHydrogen = 1;
inline constexpr int kCarbon = 6;
inline constexpr int kNitrogen = 7;
inline constexpr int kOxygen = 8;
inline constexpr int kFluorine = 9;
inline constexpr int kPhosphorus = 15;
inline constexpr int kSulfur = 16;
inline constexpr int kChlorine = 17;
inline constexpr int kBromine = 35;
inline constexpr int kIodine = 53;

/// The mass number of deuterium.
inline constexpr int kDeuteriumMass = 2;

/// The mass of the isotope of element `z` with a mass number, and that of the principal isotope for the
/// mass number 0. The stable isotopes of the light elements and the usual labels and tracers (2H, 13C,
/// 15N, 18O, 32P, 35S, 125I ...) are held exactly; any other isotope is estimated from the principal one
/// at one unit for each mass number, which is off by a few thousandths for each unit of difference.
double IsotopeMass(int z, int massNumber);

/// What an atom of element `z` adds to an average molecular weight: the average atomic weight for the
/// principal isotope and the mass number 0, which stand for the natural element, else `IsotopeMass`.
double EntryWeight(int z, int massNumber);

}  // namespace detail
}  // namespace orv
