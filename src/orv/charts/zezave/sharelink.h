// Who shows whose items, in a group of charts with one display list.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace orv {
class TZEzave;
}

namespace orv::zezave {

/// A chart's place in its group. One member is the owner, which up to four others name; there are no
/// chains. When the owner is destroyed, its first sharer takes its place.
class ShareLink {
public:
    static constexpr std::size_t kMaxSharers = 4;

    explicit ShareLink(TZEzave& chart) : chart_(chart) {}
    ShareLink(const ShareLink&) = delete;
    ShareLink& operator=(const ShareLink&) = delete;
    ~ShareLink();

    /// The chart whose items this one shows, or null if they are its own.
    TZEzave* Owner() const { return owner_ ? &owner_->chart_ : nullptr; }

    /// Why `Join(other)` is not allowed, in words for the user; empty if it is.
    std::string_view Objection(const ShareLink* other) const;

    /// Leaves the present group for that of `other`, or for none.
    void Join(ShareLink* other);

    /// The charts to repaint after this one has shown new items: its owner and the owner's sharers, or
    /// its own sharers.
    std::vector<TZEzave*> Audience() const;

private:
    TZEzave& chart_;
    ShareLink* owner_ = nullptr;
    std::vector<ShareLink*> sharers_;
};

}  // namespace orv::zezave
