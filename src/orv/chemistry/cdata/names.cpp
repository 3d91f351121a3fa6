/*
 * Shortens chemical names by swapping frequent fragments for single bytes, and expands them again.
 * Both directions share one table, in which the position of a fragment plus 128 is its code, so
 * codes and plain ASCII characters cannot be confused. Compression lowers the case first, so
 * expansion gives the name back in lower case.
 */
#include <orv/chemistry/cdata.h>
#include <orv/foundation/stringl.h>

#include <array>

namespace orv {
namespace {

constexpr int kFirstCode = 128;

// The longest come first, so that "methyl" is taken before "ethyl". The order defines the codes.
constexpr std::array<std::string_view, 128> kFragments{
    "benzoyl", "deutero", "methoxy", "hydroxy", "bicyclo", "aldehyd", "phospho", "carboxy", "mercapt",
    "salicyl", "benzyl",  "methyl",  "propyl",  "naphth",  "ethoxy",  "sulfid",  "phenyl",  "acetyl",
    "formyl",  "anthra",  "chinon",  "pentyl",  "heptyl",  "saeure",  "nitril",  "nitrid",  "phosph",
    "sulfon",  "pyrrol",  "phthal",  "styrol",  "erythr",  "butyl",   "ethyl",   "indol",   "nitro",
    "amino",   "chlor",   "ether",   "fluor",   "allyl",   "tetra",   "penta",   "hepta",   "furan",
    "hydro",   "cyano",   "hexyl",   "octyl",   "epoxy",   "cyclo",   "ester",   "inden",   "pyren",
    "lacto",   "menth",   "silic",   "quino",   "piper",   "malon",   "stear",   "xanth",   "xylol",
    "vinyl",   "ortho",   "ammon",   "thren",   "alpha",   "gamma",   "gluc",    "brom",    "imid",
    "mono",    "hexa",    "octa",    "nona",    "deca",    "glyc",    "thio",    "carb",    "oxim",
    "dien",    "semi",    "acid",    "tolu",    "tert",    "anil",    "para",    "meta",    "acet",
    "pyri",    "oxid",    "amid",    "amin",    "phen",    "benz",    "oxal",    "keto",    "prop",
    "tere",    "prog",    "terp",    "quin",    "meth",    "imin",    "fruc",    "ilid",    "hydr",
    "beta",    "oxy",     "per",     "ose",     "oyl",     "iod",     "lin",     "sil",     "tri",
    "iso",     "oxo",     "bis",     "azo",     "yl",      "on",      "en",      "an",      "ol",
    "di",      "in"};

}  // namespace

// Each fragment is replaced throughout the text before the next is tried, so a shorter one sees
// just what the longer ones left. "Methylamine" becomes 139 for "methyl", 221 for "amin" and a
// plain "e": three bytes.
std::string CompressChemName(std::string_view name) {
    std::string text = LowerCase(name);
    int code = kFirstCode;
    for (const std::string_view fragment : kFragments) {
        text = ReplaceStringInString(text, fragment, std::string(1, static_cast<char>(code++)), false);
    }
    return text;
}

std::string DeCompressChemName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // Where char is signed, a code reads as a negative number and would miss the table; the
        // cast brings it back to 128..255.
        const int code = static_cast<unsigned char>(c);
        if (code < kFirstCode) {
            name += c;
        } else {
            name += kFragments[code - kFirstCode];
        }
    }
    return name;
}

}  // namespace orv
