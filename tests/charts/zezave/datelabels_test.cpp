// The times and dates of a date-time axis as the chart writes them, read back from its metafile.
#include <orv/runtime/datetime.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "support/gui/locale.h"
#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv::zezave {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kMillisecond = 0.001 / kSecondsPerDay;  // in days

// A text of the chart with the box it fills. All of them share the chart's font, so boxes that reach
// from each baseline up by the height of a line meet where the texts do.
struct Written {
    std::string text;
    TRect box;
};

bool Meet(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// "14:30" or "14:30:05" as seconds after midnight; none for any other text.
std::optional<int> ClockSeconds(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int length = 0;
    if (std::sscanf(text.c_str(), "%2d:%2d%n:%2d%n", &hours, &minutes, &length, &seconds, &length) < 2 ||
        length != int(text.size())) {
        return std::nullopt;
    }
    return (hours * 60 + minutes) * 60 + seconds;
}

// The date under a time, as a new chart writes it in the C locale.
std::string DateOf(double day) {
    constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int year = 0;
    int month = 0;
    int date = 0;
    DecodeDate(day, year, month, date);
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%04d", date, kMonths[month - 1], year);
    return text;
}

class DateLabels : public ChartFixture {
protected:
    // What the chart writes, in the order written, and where the bottom axis has its ticks.
    std::vector<Written> Texts() {
        bottomTicks.clear();
        chart.OnScaleTickDrawn = [&](TObject&, TCanvas&, TScaleType side, double value, int x, int y) {
            if (side != sctXB) return;
            bottomTicks.push_back({value, x});
            bottomAxis = y;
        };
        const test::TempFolder folder;
        chart.CopyToWMF(folder.Path("chart"));
        chart.OnScaleTickDrawn = nullptr;
        TBitmap sheet(1, 1);
        sheet.Canvas().SetFont(chart.Font());
        const int height = sheet.Canvas().TextHeight("0");
        std::vector<Written> texts;
        for (const test::MetafileText& text : test::MetafileTexts(folder.Path("chart.wmf"))) {
            const int left = int(std::lround(text.origin.X));
            const int baseline = int(std::lround(text.origin.Y));
            texts.push_back(
                {text.text, {left, baseline - height, left + int(std::lround(text.width)), baseline}});
        }
        return texts;
    }

    // The tick of a time under the bottom axis: the nearest one that tells that time. A label that the
    // edge moves keeps within half its width of its tick, and a time comes again only a day later.
    std::optional<double> TickOf(const Written& label) const {
        const std::optional<int> seconds = ClockSeconds(label.text);
        if (!seconds) return std::nullopt;
        std::optional<double> nearest;
        int distance = INT_MAX;
        const int centre = (label.box.Left + label.box.Right) / 2;
        for (const auto& [value, x] : bottomTicks) {
            const double sinceMidnight = (value - std::floor(value)) * kSecondsPerDay;
            if (std::lround(sinceMidnight) % int(kSecondsPerDay) != *seconds) continue;
            if (std::abs(x - centre) < distance) {
                distance = std::abs(x - centre);
                nearest = value;
            }
        }
        return nearest;
    }

    std::vector<std::pair<double, int>> bottomTicks;
    int bottomAxis = 0;  ///< the row of the bottom axis line
};

// However narrow the chart, no text covers another; a date is written under the first time shown of
// each day, though the tick that the day begins with may be left unlabelled, and under no other.
TEST_F(DateLabels, NoTwoTextsMeetAndEveryTimeCanBeReadWithItsDateAtAnyWidth) {
    const test::QtLocale english;
    chart.SetAutoRedraw(false);  // the metafile is drawn once for each case
    const double noon = EncodeDate(2024, 2, 29) + 0.5;
    const struct {
        std::string_view name;
        double days;
        bool clock;  // whether the ticks tell the time of day
    } spans[] = {{"20 seconds", 20 / kSecondsPerDay, true},
                 {"two hours", 2.0 / 24, true},
                 {"12 hours", 0.5, true},
                 {"one day", 1, true},
                 {"three days", 3, true},
                 {"ten days", 10, false}};
    const struct {
        std::string_view name;
        bool onY;  // whether the dates run up the Y axes rather than along the X axes
        TXaxPos x;
        TYaxPos y;
        std::string_view captionX, captionY;
    } layouts[] = {{"as dropped on a form", false, xapBottom, yapLeft, "", ""},
                   {"across both X axes", false, xapBoth, yapBoth, "time", "level"},
                   {"up both Y axes", true, xapBottom, yapBoth, "x", "time"},
                   {"up both Y axes and across both X axes", true, xapBoth, yapBoth, "x", ""}};
    for (const auto& [name, days, clock] : spans) {
        for (const DateForTimeType dates : {dtOnePerDay, dtAllTicks}) {
            for (const auto& layout : layouts) {
                if (layout.captionX.empty() && dates != dtOnePerDay) continue;
                const bool onY = layout.onY;
                for (int size = 100; size <= 800; size += onY ? 20 : 10) {
                    SCOPED_TRACE(testing::Message()
                                 << name << ' ' << layout.name << ", " << size << " pixels, dates " << dates);
                    chart.SetBounds(0, 0, onY ? 400 : size, onY ? size : 160);
                    chart.SetXLabelType(onY ? ftNum : ftDateTime);
                    chart.SetYLabelType(onY ? ftDateTime : ftNum);
                    chart.DTXFormat().SetDateForTime(dates);
                    chart.DTYFormat().SetDateForTime(dates);
                    chart.SetXAxisPos(layout.x);
                    chart.SetYAxisPos(layout.y);
                    chart.SetXUnits(layout.captionX);
                    chart.SetYUnits(layout.captionY);
                    onY ? chart.SetRange(0, noon, 10, noon + days) : chart.SetRange(noon, 0, noon + days, 10);
                    const std::vector<Written> texts = Texts();

                    // Between two X axes the Y caption stands half a line below the first labels of the
                    // bottom one, as it always has; it keeps clear of the dates.
                    int firstRow = 0;  // the baseline of a label centred under a tick of the bottom axis
                    for (const Written& text : texts) {
                        for (const auto& [value, x] : bottomTicks) {
                            const bool centred = text.box.Left == x - text.box.Width() / 2;
                            if (centred && text.box.Bottom > bottomAxis) firstRow = text.box.Bottom;
                        }
                    }
                    const auto staggered = [&](const Written& a, const Written& b) {
                        return a.text == "level" && b.box.Bottom == firstRow;
                    };
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        for (std::size_t j = i + 1; j < texts.size(); ++j) {
                            if (staggered(texts[i], texts[j]) || staggered(texts[j], texts[i])) continue;
                            EXPECT_FALSE(Meet(texts[i].box, texts[j].box))
                                << '"' << texts[i].text << "\" meets \"" << texts[j].text << '"';
                        }
                    }
                    if (onY) continue;

                    // Under the bottom axis each time is followed by its date, if it has one.
                    std::optional<double> lastDay;
                    int times = 0;
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        const std::optional<double> tick = TickOf(texts[i]);
                        if (!tick || texts[i].box.Bottom < bottomAxis) continue;
                        ++times;
                        const double day = std::floor(*tick + kMillisecond);
                        const bool dated = dates == dtAllTicks || lastDay != day;
                        lastDay = day;
                        const std::string next = i + 1 < texts.size() ? texts[i + 1].text : "";
                        EXPECT_EQ(next == DateOf(day), dated) << texts[i].text << " then " << next;
                    }
                    EXPECT_EQ(times > 0, clock);
                }
            }
        }
    }
}

}  // namespace
}  // namespace orv::zezave
