// The three-dimensional array. The conventions are described in <orv/numerics/matrix.h>.
#pragma once

#include <orv/numerics/matrix/error.h>
#include <orv/numerics/matrix/xmlarray.h>

#include <span>

namespace orv {

/// Real numbers addressed by column, row and plane, each from 1. OnChange fires only for a new size, a load
/// and an assignment, not for SetVal or Fill. It is copied and moved like TMatrix.
class TMat3D : public XmlArray {
public:
    /// An array of zeros. Raises EORVMatrixError when a count is below 1 or memory is short.
    TMat3D(int nrOfColumns, int nrOfRows, int nrOfPlanes);

    TMat3D(const TMat3D&) = default;
    TMat3D(TMat3D&& other) noexcept;
    TMat3D& operator=(TMat3D other);

    /// The size.
    int NrOfColumns() const { return size_[0]; }
    int NrOfRows() const { return size_[1]; }
    int NrOfPlanes() const { return size_[2]; }

    /// The cell in column `ix`, row `iy` and plane `iz`, or 0 outside the array.
    double GetVal(int ix, int iy, int iz) const { return Has(ix, iy, iz) ? Cells()[Offset(ix, iy, iz)] : 0; }
    double operator()(int ix, int iy, int iz) const { return GetVal(ix, iy, iz); }

    /// Stores a cell. Outside the array nothing happens.
    void SetVal(int ix, int iy, int iz, double value) {
        if (Has(ix, iy, iz)) MutableCells()[Offset(ix, iy, iz)] = value;
    }

    /// The contiguous storage, indexed from 0: the planes of one position are adjacent, then come the
    /// columns, then the rows. It is valid until the array is resized, loaded or assigned to.
    std::span<const double> Cells() const { return cells_.Span(); }
    std::span<double> MutableCells() { return cells_.Span(); }

    /// Sets every cell to `value`.
    void Fill(double value);

    /// Keeps every cell that both sizes have at its position and adds zeros. The present size is accepted
    /// without an event. False, with nothing changed, when a count is below 1 or memory is short.
    bool Resize(int nrOfColumns, int nrOfRows, int nrOfPlanes);

private:
    bool Has(int ix, int iy, int iz) const {
        return ix >= 1 && ix <= NrOfColumns() && iy >= 1 && iy <= NrOfRows() && iz >= 1 && iz <= NrOfPlanes();
    }

    int Offset(int ix, int iy, int iz) const {
        return ((iy - 1) * NrOfColumns() + ix - 1) * NrOfPlanes() + iz - 1;
    }

    XmlShape Shape() const override { return {"TMat3D", 3, size_}; }
    void WriteXmlCells(XmlWriter& xml) const override;
    bool ResetTo(Index size) override;
    bool ReadXmlCell(Index position, std::string_view text) override;

    detail::CellBuffer<double> cells_;
    Index size_;
};

}  // namespace orv
