// The XML form that TMatrix, TIntMatrix and TMat3D share (see docs/formats/matrix.md).
#pragma once

#include <orv/numerics/vector/observed.h>

#include <array>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orv {

class TStream;
class TextSource;
class XmlWriter;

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

/// An array of numbers that can be stored as XML. Real values are written with 15 significant digits, and
/// cells that hold 0 are left out. Several objects may follow one another in one file or stream.
class XmlArray : public ObservedData {
public:
    /// The name of the data set. A load sets it to the identifier in the file, in lower case.
    const std::string& ID() const { return id_; }
    void SetID(std::string_view id) { id_ = id; }

    /// Write the object at the present position under the identifier `id`, or under ID() when that is
    /// empty. `withDecl` puts the XML declaration in front.
    void WriteToXMLStream(TStream& stream, bool withDecl, std::string_view id) const;
    void WriteToOpenXMLFile(std::ostream& file, bool withDecl, std::string_view id) const;

    /// Creates or overwrites a file that holds this object. A failure raises EInOutError.
    void SaveAsXMLFile(std::string_view fileName, std::string_view id) const;

    /// Read on to the next object of this dimension whose identifier is `id` in any case (any object when
    /// `id` is empty) and take its size and its cells.
    ///
    /// When there is none, the result is false and nothing has changed. It is false too for a number that
    /// cannot be read, a size that cannot be had, a foreign element and an early end; what was read up to
    /// there stays. Once an object is found, OnChange fires as for SetVal and once more at the end.
    bool ReadFromXMLStream(TStream& stream, std::string_view id);
    bool ReadFromOpenXMLFile(std::istream& file, std::string_view id);

    /// ReadFromOpenXMLFile on a file; false also when it cannot be opened.
    bool LoadFromXMLFile(std::string_view fileName, std::string_view id);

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

    XmlWriter ToXml(std::string_view id) const;
    bool ReadXml(TextSource source, std::string_view id);
    bool ApplyPendingSize();

    std::string id_;
    bool resizeOnLoad_ = false;
    Index pendingSize_{};
};

}  // namespace orv
