/*
 * A dense block of doubles addressed by column, row and plane, counted from 1, with its XML
 * reading and writing. The cells of one column and row lie next to each other along the planes,
 * which lets Resize copy them in runs. A new size is prepared in a separate matrix and then moved
 * in by the assignment operator, which also reports the change.
 */
#include <orv/numerics/matrix/mat3d.h>
#include <orv/numerics/matrix/numbertext.h>
#include <orv/runtime/allocation.h>

#include <algorithm>
#include <utility>

namespace orv {

TMat3D::TMat3D(int nrOfColumns, int nrOfRows, int nrOfPlanes)
    : cells_(detail::NewCells<double>({nrOfColumns, nrOfRows, nrOfPlanes})),
      size_{nrOfColumns, nrOfRows, nrOfPlanes} {}

// The source's size becomes 0 x 0 x 0, in step with the cells it has given up.
TMat3D::TMat3D(TMat3D&& other) noexcept
    : XmlArray(std::move(other)), cells_(std::move(other.cells_)), size_(std::exchange(other.size_, {})) {}

// The parameter is already a copy or a moved value, so a copy that fails leaves this matrix
// untouched.
TMat3D& TMat3D::operator=(TMat3D other) {
    SetID(other.ID());
    cells_ = std::move(other.cells_);
    size_ = other.size_;
    Changed();
    return *this;
}

void TMat3D::Fill(double value) {
    std::ranges::fill(MutableCells(), value);
}

bool TMat3D::Resize(int nrOfColumns, int nrOfRows, int nrOfPlanes) {
    const Index size{nrOfColumns, nrOfRows, nrOfPlanes};
    if (std::ranges::min(size) < 1) return false;
    if (size == size_) return true;
    // Starts from the smallest valid matrix because ResetTo reports a lack of memory as false,
    // where the constructor would throw.
    TMat3D resized(1, 1, 1);
    if (!resized.ResetTo(size)) {
        Changed();
        return false;
    }
    // Copies the part both sizes share: from 4 x 3 x 5 to 2 x 6 x 3, that is 2 * 3 runs of 3
    // cells.
    for (int iy = 1; iy <= std::min(nrOfRows, NrOfRows()); ++iy) {
        for (int ix = 1; ix <= std::min(nrOfColumns, NrOfColumns()); ++ix) {
            std::copy_n(&Cells()[Offset(ix, iy, 1)], std::min(nrOfPlanes, NrOfPlanes()),
                        &resized.MutableCells()[resized.Offset(ix, iy, 1)]);
        }
    }
    // The assignment takes over the ID of its source, so without this line the matrix would lose
    // its own.
    resized.SetID(ID());
    *this = std::move(resized);
    return true;
}

bool TMat3D::ResetTo(Index size) {
    if (std::ranges::min(size) < 1) return false;
    if (!detail::WithMemory([&] { cells_ = detail::CellBuffer<double>({size[0], size[1], size[2]}); })) {
        return false;
    }
    // Set only after the new buffer exists, so that a failure keeps the old size with the old
    // cells.
    size_ = size;
    return true;
}

void TMat3D::WriteXmlCells(XmlWriter& xml) const {
    for (int iz = 1; iz <= NrOfPlanes(); ++iz) {
        for (int iy = 1; iy <= NrOfRows(); ++iy) {
            for (int ix = 1; ix <= NrOfColumns(); ++ix) WriteXmlCell(xml, {ix, iy, iz}, GetVal(ix, iy, iz));
        }
    }
}

bool TMat3D::ReadXmlCell(Index position, std::string_view text) {
    const auto value = detail::LeadingNumber<double>(text);
    if (value) SetVal(position[0], position[1], position[2], *value);
    return value.has_value();
}

}  // namespace orv
