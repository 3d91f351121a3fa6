// Reading, ring perception and substructure search on the 200 NCI compounds of Debian's rdkit-data, and
// the hydrogens of aromatic structures.
#include <orv/chemistry/cstruct.h>
#include <orv/runtime/textfile.h>

#include <array>
#include <cmath>

#include "harness.h"

namespace orv::bench {
namespace {

constexpr std::string_view kCompounds = "/usr/share/RDKit/Data/NCI/first_200.props.sdf";
constexpr std::size_t kRecords = 200;

std::vector<TCTab> ReadCompounds() {
    std::ifstream file = OpenFile(kCompounds);
    std::vector<TCTab> molecules;
    molecules.reserve(kRecords);  // growing it would cost more, in fresh memory pages, than the reading
    TCTab molecule;
    TPropRec data;
    while (molecule.ReadFromMDLSDFile(file, data)) molecules.push_back(molecule);
    if (molecules.size() != kRecords) throw EInOutError("cannot read " + std::string(kCompounds));
    return molecules;
}

// With alternating bonds, as the file has its benzene rings.
TCTab Benzene() {
    TCTab ring;
    for (int i = 0; i < 6; ++i) ring.AddAtom({.AtNum = 6});
    for (int i = 1; i <= 6; ++i) ring.MakeConnection(i, i % 6 + 1, i % 2 ? kDoubleBond : kSingleBond);
    return ring;
}

void Search(const std::vector<TCTab>& molecules) {
    const TCTab benzene = Benzene();
    AtomMap hit;
    for (const TCTab& molecule : molecules) Keep(molecule.SearchSubStruc(benzene, hit, true));
}

double MicrosecondsPerMolecule(const std::function<void()>& work) {
    return BestTime(work) * 1000 / kRecords;
}

const Case read("sd_read_us_per_molecule",
                [] { return MicrosecondsPerMolecule([] { Keep(ReadCompounds()); }); });

const Case rings("rings_us_per_molecule", [] {
    std::vector<TCTab> molecules = ReadCompounds();
    RingListType found;
    return MicrosecondsPerMolecule([&] {
        for (TCTab& molecule : molecules) Keep(molecule.FindSSSR(found));
    });
});

const Case match("benzene_match_us_per_molecule", [] {
    const std::vector<TCTab> molecules = ReadCompounds();
    return MicrosecondsPerMolecule([&] { Search(molecules); });
});

const Case readAndSearch("read_and_search_us_per_molecule",
                         [] { return MicrosecondsPerMolecule([] { Search(ReadCompounds()); }); });

// C60 with aromatic bonds. Its atoms stand for the directed edges of an icosahedron, the end of each edge
// near its start: the two ends of an edge are bonded, and so are the ends that surround one corner.
TCTab Fullerene() {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<std::array<double, 3>> corners;
    for (const double a : {-1.0, 1.0}) {
        for (const double b : {-phi, phi}) {
            corners.push_back({0, a, b});
            corners.push_back({a, b, 0});
            corners.push_back({b, 0, a});
        }
    }
    const auto adjacent = [&](std::size_t u, std::size_t v) {
        double squared = 0;
        for (int axis = 0; axis < 3; ++axis) squared += std::pow(corners[u][axis] - corners[v][axis], 2);
        return std::abs(squared - 4) < 1e-9;
    };
    std::vector<std::pair<std::size_t, std::size_t>> ends;
    for (std::size_t u = 0; u < corners.size(); ++u) {
        for (std::size_t v = 0; v < corners.size(); ++v) {
            if (adjacent(u, v)) ends.emplace_back(u, v);
        }
    }
    TCTab fullerene;
    for (std::size_t i = 0; i < ends.size(); ++i) fullerene.AddAtom({.AtNum = detail::kCarbon});
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = 0; j < ends.size(); ++j) {
            const auto [u, v] = ends[i];
            const auto [w, x] = ends[j];
            const bool sameEdge = u == x && v == w;
            const bool sameCorner = u == w && v != x && adjacent(v, x);
            if (sameEdge || sameCorner) fullerene.EnterConn(int(i) + 1, int(j) + 1, kAromaticBond);
        }
    }
    return fullerene;
}

// Twenty five-rings fused in a chain, each with a nitrogen, all bonds aromatic, and a methyl group: 63
// atoms. Ring k, from 0, adds the atoms 3k+3..3k+5 to the bond of atoms 3k+1 and 3k+2.
TCTab FusedFiveRings() {
    constexpr int kRings = 20;
    TCTab chain;
    const auto add = [&](std::uint8_t element) { chain.AddAtom({.AtNum = element}); };
    add(detail::kCarbon);
    add(detail::kCarbon);
    for (int ring = 0; ring < kRings; ++ring) {
        const int a = 3 * ring + 1;
        add(detail::kNitrogen);
        add(detail::kCarbon);
        add(detail::kCarbon);
        chain.MakeConnection(a, a + 2, kAromaticBond);
        chain.MakeConnection(a + 2, a + 3, kAromaticBond);
        chain.MakeConnection(a + 3, a + 4, kAromaticBond);
        chain.MakeConnection(a + 4, a + 1, kAromaticBond);
        if (ring == 0) chain.MakeConnection(a, a + 1, kAromaticBond);
    }
    add(detail::kCarbon);
    chain.MakeConnection(chain.NAtoms() - 1, chain.NAtoms(), kSingleBond);
    return chain;
}

constexpr int kSweeps = 1000;

// Each pass first changes the structure, as an editor would, so that nothing found before can be reused.
double MicrosecondsPerPass(TCTab molecule, const std::function<void(const TCTab&)>& pass) {
    return BestTime([&] {
               for (int sweep = 0; sweep < kSweeps; ++sweep) {
                   molecule.SetCharge(1, 0);
                   pass(molecule);
               }
           }) *
           1000 / kSweeps;
}

void HydrogenSweep(const TCTab& molecule) {
    for (int atom = 1; atom <= molecule.NAtoms(); ++atom) Keep(molecule.NrHAtoms(atom));
}

void Formula(const TCTab& molecule) {
    TFormulaRec formula;
    Keep(molecule.CalcMolecularFormula(formula));
}

const Case c60Sweep("c60_hydrogen_sweep_us", [] { return MicrosecondsPerPass(Fullerene(), HydrogenSweep); });
const Case c60Formula("c60_formula_us", [] { return MicrosecondsPerPass(Fullerene(), Formula); });
const Case ringsSweep("fused_five_rings_hydrogen_sweep_us",
                      [] { return MicrosecondsPerPass(FusedFiveRings(), HydrogenSweep); });
const Case ringsFormula("fused_five_rings_formula_us",
                        [] { return MicrosecondsPerPass(FusedFiveRings(), Formula); });

}  // namespace
}  // namespace orv::bench
