// The XML form that TMatrix, TIntMatrix and TMat3D share (see docs/formats/matrix.md).
#pragma once

#include <orv/foundation/streams/xmlobject.h>
#include <orv/numerics/vector/observed.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

/// The elements of a matrix file.
enum TMatXmlTag {
    xmlMatNumCols,
    xmlMatNumRows,
    xmlMatNumPlanes,
    xmlMatCell,
    xmlMatBegin,
    xmlMatEnd,
    xmlInvalid
};

/// An array of numbers that can be stored as XML. Real values are written with 15 significant digits, or
/// with the 16 or 17 that read back as the same double; cells that hold 0 are left out. An empty identifier
/// is written as `ID()`.
///
/// A load takes the next array of the same dimension, and fails also at a number that cannot be read. Once an
/// array is found, `OnChange` fires as for `SetVal` and once more at the end.
class XmlArray : public ObservedData, public XmlObject {
public:
    /// The name of the data set. A load sets it to the identifier in the file, in lower case.
    const std::string& ID() const { return id_; }
    void SetID(std::string_view id) { id_ = id; }

protected:
    /// Column, row and plane, as a position or as a size.
    using Index = std::array<int, 3>;

    struct XmlShape {
        std::string_view className;
        int dimension;
        Index size;
    };

    /// Takes one element of a load: 0 go on, 1 the object is complete, -1 stop.
    int ProcessXmlTag(TMatXmlTag tag, std::string_view attr, std::string_view value);

    /// Adds the element of a cell unless it holds 0. An integer has too few digits to be rounded.
    void WriteXmlCell(XmlWriter& xml, Index position, double value) const;

    /// Runs the part of a load that stores the cells, which lets an array take them all at once.
    virtual void InBulk(const std::function<void()>& store) { store(); }

private:
    virtual XmlShape Shape() const = 0;
    virtual void WriteXmlCells(XmlWriter& xml) const = 0;

    /// Takes a size with all cells 0, silently; false when it cannot be had.
    virtual bool ResetTo(Index size) = 0;

    /// False when `text` is no number.
    virtual bool ReadXmlCell(Index position, std::string_view text) = 0;

    XmlWriter ToXml(std::string_view id) const override;
    bool ReadXml(TextSource source, std::string_view id) override;
    bool ApplyPendingSize();

    std::string id_;
    bool resizeOnLoad_ = false;
    Index pendingSize_{};
};

}  // namespace orv
