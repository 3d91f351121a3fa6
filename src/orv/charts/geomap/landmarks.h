// Landmarks: symbols that stand at geographic positions, and the store that a map keeps them in. The
// store needs no window.
//
//     orv::geomap::LandMarkStore store;
//     store.Add({.Lat = 48.2, .Long = 16.4, .Class = 1, .Element = orv::lmCircle});
//     store.RemoveWithin(48, 16, 0.5, orv::geomap::kAnyClass);
//
// Distances are taken in plain degrees, as if latitude and longitude were the axes of a plane.
#pragma once

#include <orv/foundation/orvbase.h>
#include <orv/runtime/color.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

/// The symbol of a landmark. An `lmArrowFrom` starts at the position and an `lmArrowTo` points at it.
enum TLandMarkElement : std::uint8_t { lmCross, lmSquare, lmTriangle, lmCircle, lmArrowFrom, lmArrowTo };

/// What is about to happen to a landmark.
enum TLandMarkAction { lmaAdd, lmaRemove };

/// One landmark. It starts as a blue cross with a white halo.
struct TLandMark {
    double Lat = 0;                      ///< Degrees north.
    double Long = 0;                     ///< Degrees east.
    std::uint8_t Class = 0;              ///< Landmarks of a class are hidden or removed together.
    int UserTag = 0;                     ///< Free for the host.
    TColor ColorFg = clBlue;             ///< Lines and outline.
    TColor ColorBg = clWhite;            ///< Filling and halo.
    int Size = 7;                        ///< Pixels from centre to edge, or along an arrow's head.
    bool Transp = false;                 ///< Without filling and halo.
    TLandMarkElement Element = lmCross;  ///< The symbol.
    int Dir = 0;                         ///< Degrees clockwise from up, of a triangle or an arrow's shaft.
    int Leng = 10;                       ///< Pixels along an arrow's shaft.

    friend bool operator==(const TLandMark&, const TLandMark&) = default;
};

namespace geomap {

/// Selects the landmarks of every class, as does any other number outside 0..255.
inline constexpr int kAnyClass = -1;

/// Landmarks numbered from 1. Removing fills the lowest gaps with the last landmarks, which changes their
/// numbers.
class LandMarkStore {
public:
    /// The number of landmarks.
    int Count() const { return static_cast<int>(entries_.size()); }

    /// A landmark; outside 1..`Count()` one whose fields are all zero.
    TLandMark Get(int index) const;

    /// Replaces a landmark without asking; outside 1..`Count()` nothing happens.
    void Set(int index, const TLandMark& mark);

    /// Appends a landmark, if that is allowed.
    bool Add(TLandMark mark);

    /// Each of these removes the landmarks of a class that it is allowed to, and returns their number:
    /// those nearer than `radius`, those strictly inside `area`, the first of the nearest, the last.
    int RemoveWithin(double lat, double lon, double radius, int markClass);
    int RemoveInside(const TRectDouble& area, int markClass);
    int RemoveNearest(double lat, double lon, int markClass);
    int RemoveLast();

    /// Replaces all landmarks without asking.
    void Assign(const std::vector<TLandMark>& marks);

    /// Asked, if set, before a landmark is added or removed. It may itself change the store; a removal
    /// that is under way leaves alone what it adds, and does not count what it removes.
    std::function<bool(TLandMarkAction action, const TLandMark& mark)> Allow;

private:
    struct Entry {
        TLandMark mark;
        std::uint64_t serial;
    };

    /// Finds a landmark again after `Allow` may have moved it.
    struct Ticket {
        std::size_t place;
        std::uint64_t serial;
    };

    bool Allowed(TLandMarkAction action, TLandMark mark) const;
    Ticket TicketFor(std::size_t place) const { return {place, entries_[place].serial}; }
    std::optional<std::size_t> PlaceOf(Ticket ticket) const;
    int RemoveWhere(int markClass, const std::function<bool(const TLandMark&)>& selected);
    int Remove(const std::vector<Ticket>& candidates);

    std::deque<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace geomap
}  // namespace orv
