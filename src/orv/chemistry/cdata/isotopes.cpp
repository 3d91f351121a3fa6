// The masses of the isotopes that labelled compounds, tracers and mass spectra call for.
#include <orv/chemistry/cdata.h>

#include <algorithm>
#include <array>

namespace orv {
namespace {

struct Isotope {
    int z;
    int massNumber;
    double mass;
};

// Ordered by element and mass number. The principal isotopes come from the element table instead, so that
// a formula of natural elements weighs what it always has.
constexpr std::array kIsotopes{
    Isotope{1, 2, 2.01410178},    Isotope{1, 3, 3.01604928},     Isotope{2, 3, 3.01602932},
    Isotope{3, 6, 6.01512289},    Isotope{5, 10, 10.01293695},   Isotope{6, 11, 11.0114336},
    Isotope{6, 13, 13.00335484},  Isotope{6, 14, 14.00324199},   Isotope{7, 13, 13.0057386},
    Isotope{7, 15, 15.0001089},   Isotope{8, 15, 15.0030656},    Isotope{8, 17, 16.99913176},
    Isotope{8, 18, 17.99915961},  Isotope{9, 18, 18.00093733},   Isotope{10, 21, 20.99384669},
    Isotope{10, 22, 21.99138511}, Isotope{12, 25, 24.98583698},  Isotope{12, 26, 25.98259297},
    Isotope{14, 29, 28.97649466}, Isotope{14, 30, 29.97377014},  Isotope{15, 32, 31.97390764},
    Isotope{15, 33, 32.9717257},  Isotope{16, 33, 32.97145891},  Isotope{16, 34, 33.967867},
    Isotope{16, 35, 34.96903231}, Isotope{16, 36, 35.96708071},  Isotope{17, 36, 35.96830682},
    Isotope{17, 37, 36.9659026},  Isotope{18, 36, 35.96754511},  Isotope{18, 38, 37.96273211},
    Isotope{19, 40, 39.96399817}, Isotope{19, 41, 40.96182526},  Isotope{20, 42, 41.95861783},
    Isotope{20, 43, 42.95876644}, Isotope{20, 44, 43.95548156},  Isotope{20, 45, 44.9561863},
    Isotope{20, 48, 47.95252276}, Isotope{26, 54, 53.939609},    Isotope{26, 57, 56.9353928},
    Isotope{26, 58, 57.9332744},  Isotope{34, 74, 73.9224759},   Isotope{34, 76, 75.9192137},
    Isotope{34, 77, 76.9199142},  Isotope{34, 78, 77.9173091},   Isotope{34, 82, 81.9166995},
    Isotope{35, 81, 80.9162897},  Isotope{43, 99, 98.9062547},   Isotope{53, 123, 122.905589},
    Isotope{53, 124, 123.906209}, Isotope{53, 125, 124.9046294}, Isotope{53, 129, 128.9049837},
    Isotope{53, 131, 130.9061263}};

}  // namespace

namespace detail {

double IsotopeMass(int z, int massNumber) {
    if (z < 1 || z > kMaxAtomicNumber) return 0;
    const int principal = IntAtWeight(z);
    if (massNumber == 0 || massNumber == principal) return ExactAtWeight(z);
    const auto found = std::ranges::find_if(kIsotopes, [&](const Isotope& isotope) {
        return isotope.z == z && isotope.massNumber == massNumber;
    });
    if (found != kIsotopes.end()) return found->mass;
    // A neutron more or less changes the mass by close to one unit, after its binding energy.
    return ExactAtWeight(z) + (massNumber - principal);
}

double EntryWeight(int z, int massNumber) {
    if (massNumber == 0 || massNumber == IntAtWeight(z)) return ChemAtWeight(z);
    return IsotopeMass(z, massNumber);
}

}  // namespace detail
}  // namespace orv
