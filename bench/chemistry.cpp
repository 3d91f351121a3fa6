// Reading, ring perception and substructure search on the 200 NCI compounds of Debian's rdkit-data.
#include <orv/chemistry/cstruct.h>
#include <orv/runtime/textfile.h>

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

}  // namespace
}  // namespace orv::bench
