/*
 * Keeps groups of charts flat: a sharer points straight at the owner, and the owner lists its
 * sharers. `Join` changes both sides together but checks nothing, so `Objection` is to be asked
 * first. The destructor hands the group on through `Join` as well.
 */
#include <orv/charts/zezave/sharelink.h>

namespace orv::zezave {

ShareLink::~ShareLink() {
    Join(nullptr);
    if (sharers_.empty()) return;
    ShareLink* heir = sharers_.front();
    // The heir must leave first: while it still named this link as its owner, `Join(heir)` would
    // lead back here and the loop would never end.
    heir->Join(nullptr);
    while (!sharers_.empty()) sharers_.front()->Join(heir);
}

std::string_view ShareLink::Objection(const ShareLink* other) const {
    if (other == this) return "ZEzave: Cannot share data with myself";
    if (!sharers_.empty()) return "ZEzave: Cannot use foreign data. Other ZEzaves are using my own data.";
    if (other == nullptr || other == owner_) return {};
    const ShareLink* newOwner = other->owner_ ? other->owner_ : other;
    if (newOwner->sharers_.size() >= kMaxSharers) return "ZEzave: Max. number of data shares exceeded";
    return {};
}

void ShareLink::Join(ShareLink* other) {
    // The old owner's list is corrected before `owner_` changes, since afterwards nothing here
    // would know which list to clear.
    if (owner_) std::erase(owner_->sharers_, this);
    owner_ = other && other->owner_ ? other->owner_ : other;
    if (owner_) owner_->sharers_.push_back(this);
}

std::vector<TZEzave*> ShareLink::Audience() const {
    std::vector<TZEzave*> charts;
    if (owner_) charts.push_back(&owner_->chart_);
    for (const ShareLink* sharer : (owner_ ? owner_ : this)->sharers_) charts.push_back(&sharer->chart_);
    return charts;
}

}  // namespace orv::zezave
