/*
 * Keeps landmarks in a list and takes them out by distance, area or position, asking a callback
 * before it adds or removes one. The removals first pick candidates; a shared routine then asks
 * about each, finds it again and closes the gaps. Since the callback may change the list
 * meanwhile, a candidate is held as a place plus a serial number, not as a reference. Serials
 * count upwards and are not reused, so one still names its entry after a move.
 */
#include <orv/charts/geomap/landmarks.h>

#include <algorithm>
#include <utility>

namespace orv::geomap {
namespace {

constexpr TLandMark kNoLandMark{.ColorFg = 0, .ColorBg = 0, .Size = 0, .Leng = 0};

// A number that does not fit a byte matches every landmark: -1 and 256 both do, while 3 matches
// class 3 alone.
bool IsOfClass(const TLandMark& mark, int markClass) {
    return !std::in_range<std::uint8_t>(markClass) || mark.Class == markClass;
}

double SquaredDistance(const TLandMark& mark, double lat, double lon) {
    return (mark.Lat - lat) * (mark.Lat - lat) + (mark.Long - lon) * (mark.Long - lon);
}

}  // namespace

TLandMark LandMarkStore::Get(int index) const {
    return index >= 1 && index <= Count() ? entries_[index - 1].mark : kNoLandMark;
}

// The entry keeps its serial, so a removal under way still finds it after the callback has
// replaced its landmark.
void LandMarkStore::Set(int index, const TLandMark& mark) {
    if (index >= 1 && index <= Count()) entries_[index - 1].mark = mark;
}

bool LandMarkStore::Add(TLandMark mark) {
    if (!Allowed(lmaAdd, mark)) return false;
    entries_.push_back({mark, nextSerial_++});
    return true;
}

// Fresh serials make the tickets of a removal under way go stale, so the new landmarks are not
// taken for the old ones.
void LandMarkStore::Assign(const std::vector<TLandMark>& marks) {
    std::deque<Entry> entries;
    for (const TLandMark& mark : marks) entries.push_back({mark, nextSerial_++});
    entries_ = std::move(entries);
}

int LandMarkStore::RemoveWithin(double lat, double lon, double radius, int markClass) {
    return RemoveWhere(
        markClass, [&](const TLandMark& mark) { return SquaredDistance(mark, lat, lon) < radius * radius; });
}

int LandMarkStore::RemoveInside(const TRectDouble& area, int markClass) {
    return RemoveWhere(markClass, [&](const TLandMark& mark) {
        return area.left < mark.Long && mark.Long < area.right && area.bottom < mark.Lat &&
               mark.Lat < area.top;
    });
}

int LandMarkStore::RemoveNearest(double lat, double lon, int markClass) {
    // In squared degrees, like the distances it is compared with.
    constexpr double kOutOfReach = 1e10;
    std::optional<std::size_t> nearest;
    double least = kOutOfReach;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        const TLandMark& mark = entries_[place].mark;
        if (const double squared = SquaredDistance(mark, lat, lon);
            IsOfClass(mark, markClass) && squared < least) {
            least = squared;
            nearest = place;
        }
    }
    return nearest ? Remove({TicketFor(*nearest)}) : 0;
}

int LandMarkStore::RemoveLast() {
    return entries_.empty() ? 0 : Remove({TicketFor(entries_.size() - 1)});
}

// The landmark is a copy, because the one in the store may be gone before the answer is.
bool LandMarkStore::Allowed(TLandMarkAction action, TLandMark mark) const {
    // Calls a copy, because a callback that replaces `Allow` would otherwise destroy the function
    // that is running.
    const auto allow = Allow;
    return !allow || allow(action, mark);
}

std::optional<std::size_t> LandMarkStore::PlaceOf(Ticket ticket) const {
    // Tries the remembered place first, and searches the whole list only if another entry stands
    // there now.
    if (ticket.place < entries_.size() && entries_[ticket.place].serial == ticket.serial) return ticket.place;
    const auto found = std::ranges::find(entries_, ticket.serial, &Entry::serial);
    if (found == entries_.end()) return {};
    return found - entries_.begin();
}

int LandMarkStore::RemoveWhere(int markClass, const std::function<bool(const TLandMark&)>& selected) {
    std::vector<Ticket> candidates;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        const TLandMark& mark = entries_[place].mark;
        if (IsOfClass(mark, markClass) && selected(mark)) candidates.push_back(TicketFor(place));
    }
    return Remove(candidates);
}

int LandMarkStore::Remove(const std::vector<Ticket>& candidates) {
    std::vector<Ticket> allowed;
    for (const Ticket ticket : candidates) {
        const auto place = PlaceOf(ticket);
        if (place && Allowed(lmaRemove, entries_[*place].mark)) allowed.push_back(ticket);
    }

    // Places are looked up anew once all questions are asked, since a later answer may have moved
    // or removed an entry allowed earlier.
    std::vector<std::size_t> gaps;
    for (const Ticket ticket : allowed) {
        if (const auto place = PlaceOf(ticket)) gaps.push_back(*place);
    }
    // The loop below needs rising order. With five entries and gaps 1 and 4, it drops 4, then
    // copies entry 3 into 1 and drops the last, leaving 0, 3, 2.
    std::ranges::sort(gaps);

    // Each round drops the last landmark: it is either a gap itself, or it fills the lowest one.
    for (auto lowest = gaps.begin(), end = gaps.end(); lowest != end; entries_.pop_back()) {
        if (end[-1] == entries_.size() - 1) {
            --end;
        } else {
            entries_[*lowest++] = entries_.back();
        }
    }
    return static_cast<int>(gaps.size());
}

}  // namespace orv::geomap
