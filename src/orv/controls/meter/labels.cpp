#include <orv/controls/meter/labels.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

namespace orv::meter {
namespace {

constexpr int kLabelGap = 15;        // between the scale and the label of the range's end
constexpr int kLabelSpacing = 2;     // the least room between two labels
constexpr int kMostDecimals = 6;     // more places than this, and the exponent form reads better
constexpr int kMostPlaces = 19;      // of the exponent form: enough to tell apart any two ticks
constexpr double kSameAngle = 1e-9;  // radians

// What a label reads: a number of places, in fixed or in exponent form.
struct Form {
    bool exponent;
    int places;

    std::string TextOf(long double value) const {
        return exponent ? FormatExponent(value, places + 1, 2) : strff(value, 1, places);
    }
};

struct Layout {
    std::vector<Label> labels;
    int every = 1;     // the steps from one label to the next
    bool seen = true;  // whether every label stands in the window
    int widest = 0;

    // Better: all labels seen, more of them, and then narrower ones.
    bool operator<(const Layout& other) const {
        return std::tuple(!seen, every, widest) < std::tuple(!other.seen, other.every, other.widest);
    }
};

std::vector<std::string> TextsOf(std::span<const long double> values, Form form) {
    std::vector<std::string> texts;
    for (const long double value : values) texts.push_back(form.TextOf(value));
    return texts;
}

bool Distinct(const std::vector<std::string>& texts) {
    return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

// The forms to try: as asked where that tells the labels apart, else with the fewest more places that do,
// and the shortest exponent form that does.
std::vector<Form> FormsFor(std::span<const long double> values, int decimals) {
    const Form asked{.exponent = false, .places = decimals};
    std::vector<Form> forms;
    if (Distinct(TextsOf(values, asked))) {
        forms.push_back(asked);
    } else {
        for (int places = decimals + 1; places <= kMostDecimals; ++places) {
            const Form more{.exponent = false, .places = places};
            if (!Distinct(TextsOf(values, more))) continue;
            forms.push_back(more);
            break;
        }
    }
    for (int places = 1; places <= kMostPlaces; ++places) {
        const Form exponent{.exponent = true, .places = places};
        if (!Distinct(TextsOf(values, exponent))) continue;
        forms.push_back(exponent);
        break;
    }
    if (forms.empty()) forms.push_back(asked);
    return forms;
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right + kLabelSpacing && b.Left < a.Right + kLabelSpacing && a.Top < b.Bottom &&
           b.Top < a.Bottom;
}

bool AnyOverlap(const std::vector<Label>& labels) {
    for (auto a = labels.begin(); a != labels.end(); ++a) {
        if (std::any_of(labels.begin(), a, [&](const Label& b) { return Overlap(a->box, b.box); }))
            return true;
    }
    return false;
}

// A label on a dial too small for it, centred the usual way inside the scale, covers the pivot or lies beyond
// it, where it would stand beside the ticks opposite its own.
bool BesideItsTick(const Dial& dial, const Label& label) {
    const TRect& box = label.box;
    const double angle = dial.AngleOf(label.value);
    const double x = (box.Left + box.Right) / 2.0 - dial.pivot.X;
    const double y = (box.Top + box.Bottom) / 2.0 - dial.pivot.Y;
    return !box.Contains(dial.pivot) && x * std::cos(angle) - y * std::sin(angle) > 0;
}

class Labeller {
public:
    Labeller(const Dial& dial, std::span<const long double> values, const TCanvas& canvas)
        : dial_(dial), values_(values), canvas_(canvas), firstStep_(FirstStep()) {}

    // The labels in a form at the fewest steps apart that leave room between them in the window.
    Layout LayoutIn(Form form) const {
        const std::vector<Label> all = Placed(form);
        int widest = 0;
        for (const Label& label : all) widest = std::max(widest, label.box.Width());
        for (int every = 1;; every = NextSpacing(every)) {
            Layout layout{.labels = EverySteps(all, every), .every = every, .widest = widest};
            layout.seen = Seen(layout.labels);
            if (layout.labels.size() <= 1 || (layout.seen && !AnyOverlap(layout.labels))) return layout;
        }
    }

private:
    // A tick's steps from zero, where they can be counted, so that labels stand at round numbers.
    long long FirstStep() const {
        constexpr long double kCountable = 1e15L;
        if (values_.size() < 2) return 0;
        const long double steps = values_[0] / (values_[1] - values_[0]);
        return std::isfinite(steps) && std::abs(steps) < kCountable ? std::llround(steps) : 0;
    }

    // 1, 2, 5, 10, 20, 50...
    static int NextSpacing(int every) {
        int decade = 1;
        while (every >= 10 * decade) decade *= 10;
        const int lead = every / decade;
        return (lead == 2 ? 5 : 2 * lead) * decade;
    }

    // A label with its middle outside the window cannot be read, and one of them tells that the form
    // is too wide. So does one that the dial has no room for beside its tick.
    bool Seen(const std::vector<Label>& labels) const {
        return std::all_of(labels.begin(), labels.end(), [this](const Label& label) {
            const TRect& box = label.box;
            return dial_.window.Contains({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}) &&
                   BesideItsTick(dial_, label);
        });
    }

    std::vector<Label> EverySteps(const std::vector<Label>& all, int every) const {
        std::vector<Label> chosen;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const long long step = firstStep_ + static_cast<long long>(i);
            // Ticks so close that no text tells them apart show their number once.
            const bool repeated = !chosen.empty() && chosen.back().text == all[i].text;
            if (step % every == 0 && !repeated) chosen.push_back(all[i]);
        }
        if (chosen.empty()) chosen.push_back(all.front());
        return chosen;
    }

    std::vector<Label> Placed(Form form) const {
        const int height = canvas_.TextHeight();
        const double across = dial_.radius - canvas_.TextWidth(form.TextOf(dial_.max)) / 2.0 - kLabelGap;
        const double up = dial_.radius - height / 2.0 - kLabelGap;
        std::vector<Label> labels;
        for (const long double value : values_) {
            std::string text = form.TextOf(value);
            const double angle = dial_.AngleOf(value);
            const int width = canvas_.TextWidth(text);
            const int left = dial_.At(angle, across).X - width / 2;
            const int top = dial_.At(angle, up).Y - height / 2;
            labels.push_back(
                {.value = value, .text = std::move(text), .box = {left, top, left + width, top + height}});
        }
        return labels;
    }

    const Dial& dial_;
    std::span<const long double> values_;
    const TCanvas& canvas_;
    long long firstStep_;
};

// The ticks that a label is drawn for: on a full circle, the end of the range lies on its start.
std::span<const long double> Labelled(const Dial& dial, std::span<const long double> values) {
    if (values.size() < 2) return values;
    const double turns =
        std::remainder(dial.AngleOf(values.back()) - dial.AngleOf(values.front()), 2 * std::numbers::pi);
    return std::abs(turns) <= kSameAngle ? values.first(values.size() - 1) : values;
}

}  // namespace

std::vector<Label> LabelsOf(const Dial& dial, std::span<const long double> values, int decimals,
                            const TCanvas& canvas) {
    if (values.empty()) return {};
    values = Labelled(dial, values);
    const Labeller labeller(dial, values, canvas);
    std::optional<Layout> best;
    for (const Form form : FormsFor(values, decimals)) {
        Layout layout = labeller.LayoutIn(form);
        if (!best || layout < *best) best = std::move(layout);
        // The first form that labels every tick is taken, as asked or with the fewest places.
        if (best->seen && best->every == 1) break;
    }
    std::erase_if(best->labels, [&dial](const Label& label) { return !BesideItsTick(dial, label); });
    return std::move(best->labels);
}

}  // namespace orv::meter
