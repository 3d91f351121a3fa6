/*
 * Answers questions about an element from two constant tables. One holds the properties, and its
 * index is the atomic number; the look-ups reach it through `ElementOf`, which turns a number
 * outside the table into the blank entry 0, so they need no checks of their own. `AtomicNumber`
 * goes the other way and searches the symbols. The second table holds stretches of neighbouring
 * elements, from which `PerSysCoord` computes a cell. Nothing changes at run time, so there is no
 * order of calls to keep.
 */
#include <orv/chemistry/cdata.h>

#include <array>

namespace orv {
namespace {

// The table fills the fields by position, so their order here must match its rows. The default
// values make up the blank entry 0. They would also fill a row that is missing at the end of the
// table, without an error from the compiler.
struct Element {
    std::string_view symbol;
    std::string_view name;
    // Belongs to the same isotope as `exactWeight`, so it is not the rounded average: bromine has
    // 79 here, while its average of 79.909 would round to 80.
    int nominalWeight = 0;
    double exactWeight = 0;
    // An average over the natural isotopes, hence 35.453 for chlorine beside an exact 34.968854. A
    // 0 means that the table has no value.
    double chemicalWeight = 0;
    // Whole picometres keep the table in integers; `VDWRadius` converts them. A 0 stands for an
    // unknown radius.
    int radiusInPicometres = 0;
    int outerElectrons = 0;
};

// Indexed by atomic number; entry 0 answers for every number outside the table.
constexpr std::array<Element, kMaxAtomicNumber + 1> kElements{{
    {},
    {"H", "hydrogen", 1, 1.007825, 1.00797, 120, 1},
    {"He", "helium", 4, 4.002603, 4.0026, 0, 2},
    {"Li", "litium", 7, 7.016005, 6.939, 0, 1},
    {"Be", "beryllium", 9, 9.012183, 9.0122, 0, 2},
    {"B", "boron", 11, 11.009305, 10.811, 98, 3},
    {"C", "carbon", 12, 12.0, 12.01115, 180, 4},
    {"N", "nitrogen", 14, 14.003074, 14.0067, 150, 5},
    {"O", "oxygen", 16, 15.994915, 15.9994, 140, 6},
    {"F", "flourine", 19, 18.998405, 18.9984, 135, 7},
    {"Ne", "neon", 20, 19.99244, 20.183, 0, 8},
    {"Na", "sodium", 23, 22.98977, 22.9898, 0, 1},
    {"Mg", "magnesium", 24, 23.985044, 24.312, 0, 2},
    {"Al", "aluminum", 27, 26.981541, 26.9815, 0, 3},
    {"Si", "silicon", 28, 27.976929, 28.086, 138, 4},
    {"P", "phosphorus", 31, 30.973763, 30.9738, 190, 5},
    {"S", "sulfur", 32, 31.972073, 32.064, 185, 6},
    {"Cl", "chlorine", 35, 34.968854, 35.453, 180, 7},
    {"Ar", "argon", 40, 39.962384, 39.948, 0, 8},
    {"K", "potassium", 39, 38.963709, 39.102, 0, 1},
    {"Ca", "calcium", 40, 39.962592, 40.08, 0, 2},
    {"Sc", "scandium", 45, 44.955917, 44.956, 0, 2},
    {"Ti", "titanium", 48, 47.947949, 47.9, 0, 2},
    {"V", "vanadin", 51, 50.943964, 50.942, 0, 2},
    {"Cr", "chromium", 52, 51.94051, 51.996, 0, 1},
    {"Mn", "manganese", 55, 54.938046, 54.938, 0, 2},
    {"Fe", "iron", 56, 55.934934, 55.847, 0, 2},
    {"Co", "cobalt", 59, 58.933188, 58.9332, 0, 2},
    {"Ni", "nickel", 58, 57.935336, 58.71, 0, 2},
    {"Cu", "copper", 63, 62.92959, 63.54, 0, 1},
    {"Zn", "zinc", 64, 63.92914, 65.37, 0, 2},
    {"Ga", "gallium", 69, 68.92558, 69.72, 0, 3},
    {"Ge", "germanium", 74, 73.921179, 72.59, 0, 4},
    {"As", "arsenic", 75, 74.9216, 74.9216, 200, 5},
    {"Se", "selenium", 80, 79.916525, 78.96, 200, 6},
    {"Br", "bromine", 79, 78.918332, 79.909, 195, 7},
    {"Kr", "krypton", 84, 83.911505, 83.8, 0, 8},
    {"Rb", "rubidium", 85, 84.911799, 85.47, 0, 1},
    {"Sr", "strontium", 88, 87.905628, 87.62, 0, 2},
    {"Y", "yttrium", 89, 88.905867, 88.905, 0, 2},
    {"Zr", "zirconium", 90, 89.904711, 91.22, 0, 2},
    {"Nb", "niobium", 93, 92.90638, 92.906, 0, 1},
    {"Mo", "molybdenum", 98, 97.90541, 95.94, 0, 1},
    {"Tc", "technetium", 97, 96.905, 0.0, 0, 2},
    {"Ru", "ruthenium", 102, 101.904348, 101.07, 0, 1},
    {"Rh", "rhodium", 103, 102.905512, 102.905, 0, 1},
    {"Pd", "palladium", 106, 105.903487, 106.4, 0, 0},
    {"Ag", "silver", 107, 106.905091, 107.87, 0, 1},
    {"Cd", "cadmium", 114, 113.903367, 112.4, 0, 2},
    {"In", "indium", 115, 114.903875, 114.82, 0, 3},
    {"Sn", "tin", 120, 119.902207, 118.69, 0, 4},
    {"Sb", "antimony", 121, 120.903822, 121.75, 220, 5},
    {"Te", "tellurium", 130, 129.906232, 127.6, 220, 6},
    {"I", "iodine", 127, 126.904476, 126.9044, 215, 7},
    {"Xe", "xenon", 132, 131.904157, 131.3, 0, 8},
    {"Cs", "cesium", 133, 132.905436, 132.905, 0, 1},
    {"Ba", "barium", 138, 137.905235, 137.34, 0, 2},
    {"La", "lanthanum", 139, 138.906403, 138.91, 0, 2},
    {"Ce", "cerium", 140, 139.905484, 140.12, 0, 2},
    {"Pr", "praseodymium", 141, 140.907698, 140.907, 0, 2},
    {"Nd", "neodymium", 142, 141.907766, 144.24, 0, 2},
    {"Pm", "prometium", 145, 144.907, 0.0, 0, 2},
    {"Sm", "samarium", 152, 151.919755, 150.35, 0, 2},
    {"Eu", "europium", 153, 152.92126, 151.96, 0, 2},
    {"Gd", "gadolinium", 158, 157.924123, 157.25, 0, 2},
    {"Tb", "terbium", 159, 158.925386, 158.924, 0, 2},
    {"Dy", "dysprosium", 164, 163.929218, 162.5, 0, 2},
    {"Ho", "holmium", 165, 164.930357, 164.93, 0, 2},
    {"Er", "erbium", 166, 165.930324, 167.26, 0, 2},
    {"Tm", "thulium", 169, 168.934245, 168.934, 0, 2},
    {"Yb", "ytterbium", 174, 173.938881, 173.04, 0, 2},
    {"Lu", "lutetium", 175, 174.940796, 174.97, 0, 2},
    {"Hf", "hafnium", 180, 179.946575, 178.49, 0, 2},
    {"Ta", "tantalum", 181, 180.948028, 180.948, 0, 2},
    {"W", "tungsten", 184, 183.950975, 183.85, 0, 2},
    {"Re", "rhenium", 187, 186.955791, 186.2, 0, 2},
    {"Os", "osmium", 192, 191.961514, 190.2, 0, 2},
    {"Ir", "iridium", 193, 192.962964, 192.2, 0, 2},
    {"Pt", "platinum", 195, 194.964804, 195.09, 0, 1},
    {"Au", "gold", 197, 196.966548, 196.967, 0, 1},
    {"Hg", "mercury", 202, 201.970643, 200.59, 0, 2},
    {"Tl", "thallium", 205, 204.974438, 204.37, 0, 3},
    {"Pb", "lead", 208, 207.976658, 207.19, 0, 4},
    {"Bi", "bismuth", 209, 208.980401, 208.98, 0, 5},
    {"Po", "polonium", 209, 208.9825, 0.0, 0, 6},
    {"At", "astatine", 211, 210.9875, 0.0, 0, 7},
    {"Rn", "radon", 222, 222.0175, 0.0, 0, 8},
    {"Fr", "francium", 223, 223.0198, 0.0, 0, 1},
    {"Ra", "radium", 226, 226.0254, 0.0, 0, 2},
    {"Ac", "actinum", 227, 227.0278, 0.0, 0, 2},
    {"Th", "thorium", 232, 232.038074, 232.038, 0, 2},
    {"Pa", "protactinium", 230, 230.0, 0.0, 0, 2},
    {"U", "uranium", 238, 238.050816, 238.03, 0, 2},
    {"Np", "neptunium", 237, 237.048, 0.0, 0, 2},
    {"Pu", "plutonium", 244, 244.06, 0.0, 0, 2},
    {"Am", "americium", 243, 243.0614, 0.0, 0, 2},
    {"Cm", "curium", 247, 247.07, 0.0, 0, 2},
    {"Bk", "berkelium", 247, 247.0702, 0.0, 0, 2},
    {"Cf", "californium", 251, 251.079, 0.0, 0, 2},
    {"Es", "einsteinium", 254, 254.0881, 0.0, 0, 2},
    {"Fm", "fermium", 257, 257.093, 0.0, 0, 2},
    {"Md", "mendelevium", 257, 257.094, 0.0, 0, 2},
    {"No", "nobelium", 255, 255.02, 0.0, 0, 2},
    {"Lr", "lawrencium", 256, 256.02, 0.0, 0, 2},
}};

// Elements that stand side by side in the periodic table.
struct Run {
    // Both ends belong to the run. `column` and `row` give the cell of `first`, and each further
    // element stands one column to the right.
    int first;
    int last;
    int column;
    int row;
};

// The runs cover 1 to 103 without gap or overlap, so their order is free. Row 5 is split: 55 to 57
// fill columns 0 to 2 and 72 goes on at column 3, while 58 to 71 have a row of their own.
constexpr Run kPeriodicTable[] = {
    {1, 1, 0, 0},    {2, 2, 17, 0},  {3, 4, 0, 1},    {5, 10, 12, 1}, {11, 12, 0, 2},
    {13, 18, 12, 2}, {19, 36, 0, 3}, {37, 54, 0, 4},  {55, 57, 0, 5}, {72, 86, 3, 5},
    {87, 89, 0, 6},  {58, 71, 4, 7}, {90, 103, 4, 8},
};

const Element& ElementOf(int z) {
    // The range is tested before the index is used, so negative numbers are covered as well.
    return kElements[z >= 1 && z <= kMaxAtomicNumber ? z : 0];
}

}  // namespace

std::string CElemSymb(int z) {
    return std::string(ElementOf(z).symbol);
}

std::string CElemName(int z) {
    return std::string(ElementOf(z).name);
}

int AtomicNumber(std::string_view symbol) {
    // Starts at 1 because entry 0 is no element. Its symbol is empty, but an empty text still
    // gives 0, since no later entry has an empty symbol.
    for (int z = 1; z <= kMaxAtomicNumber; ++z) {
        if (kElements[z].symbol == symbol) return z;
    }
    return 0;
}

void PerSysCoord(int z, int& column, int& row) {
    // Set first, so that both results are defined when no run matches. The cell 0, 0 is also that
    // of hydrogen, so a caller who needs to tell them apart has to check `z`.
    column = 0;
    row = 0;
    for (const Run& run : kPeriodicTable) {
        if (z < run.first || z > run.last) continue;
        // Iron, 26, lies in the run from 19 to 36, which starts at column 0 of row 3: 0 + 26 - 19
        // gives column 7.
        column = run.column + z - run.first;
        row = run.row;
    }
}

int IntAtWeight(int z) {
    return ElementOf(z).nominalWeight;
}

double ExactAtWeight(int z) {
    return ElementOf(z).exactWeight;
}

double ChemAtWeight(int z) {
    // Technetium gives 0 just as an unknown number does, so test the result before dividing by it.
    return ElementOf(z).chemicalWeight;
}

double VDWRadius(int z) {
    // Dividing by a floating-point number keeps the fraction: 195 becomes 1.95, where integer
    // division would give 1.
    return ElementOf(z).radiusInPicometres / 100.0;
}

int NumOuterElectrons(int z) {
    // A 0 does not prove that `z` is outside the table, because palladium has 0 as well.
    return ElementOf(z).outerElectrons;
}

}  // namespace orv
