/*
 * Feeds hand-built binary records to ReadItems and checks the list through WriteItems and
 * DumpItems. Record places values at byte offsets, Head and Filled add the fields that several
 * kinds share, and EveryKind pairs each record with its expected dump. Reading records full of
 * rubbish and comparing the output with zero-filled twins shows which bytes carry meaning. Further
 * tests cover the polar chart's codes, the end of loading and overlong texts.
 */
#include <orv/charts/common/listfile.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <sstream>

namespace orv {
namespace {

using namespace zezave;
using testing::HasSubstr;
using List = DisplayList<ItemType>;

template <class Kind>
std::string Written(const DisplayList<Kind>& list) {
    std::ostringstream out;
    WriteItems(out, list);
    return out.str();
}

bool Read(const std::string& bytes, List& list) {
    std::istringstream in(bytes);
    return ReadItems(in, list);
}

/// A record built by hand, on a background of `filler` bytes.
struct Record {
    // Parentheses matter here: braces would make a string of two characters instead of a run of
    // filler.
    explicit Record(char filler) : bytes(kItemRecordSize, filler) {}

    // The type of the argument decides how many bytes are written: '\3' fills one, an int or a
    // double its full size. Nothing checks the range, so offset plus size must stay within the
    // record.
    template <class Value>
    Record& At(std::size_t offset, Value value) {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return *this;
    }

    std::string bytes;
};

// Sets what the kinds have in common: start point (1,2), colour, pen style, tag -7, line width 3,
// class 4 and, at offset 40, the kind. Bytes 0 to 7 keep the filler, and writing must turn them
// into zeros.
Record Head(char filler, char kind) {
    return Record(filler)
        .At(8, 1.0)
        .At(16, 2.0)
        .At(24, clBtnFace)
        .At(28, psDot)
        .At(32, -7)
        .At(36, '\3')
        .At(37, '\4')
        .At(40, kind);
}

// Adds the second point, or the half axes of an ellipse, and the fill colour.
Record Filled(char filler, char kind) {
    return Head(filler, kind).At(44, 3.0).At(52, -4.5).At(60, clRed);
}

struct KindCase {
    std::string bytes;
    std::string_view name;
    std::string_view dumpLines;
};

// The filler changes only the bytes, not the order or the expected lines, so two results can be
// compared index by index. A text has its length at 41 and its characters from 42: 2, 'p', 'H'
// gives 'pH', whatever follows.
std::vector<KindCase> EveryKind(char filler) {
    return {
        {Head(filler, 1).At(41, '\x10').bytes, "tkMarkAt", " marktype: 16\n"},
        {Head(filler, 2).At(44, 3.0).At(52, -4.5).bytes, "tkLine", " endpoint: [3.0000/-4.5000]\n"},
        {Head(filler, 3).bytes, "tkLineTo", ""},
        {Filled(filler, 4).At(64, true).bytes, "tkRect",
         "   corner: [3.0000/-4.5000]\nfillcolor: 000000FF\n  transp.: TRUE\n"},
        {Filled(filler, 5).At(64, '\2').At(68, clGray).At(72, clWhite).bytes, "tkRectFrame",
         "   corner: [3.0000/-4.5000]\nfillcolor: 000000FF\nframetype: rbEmbossed\nshadowcol: 00808080\n"
         "hilitecol: 00FFFFFF\n"},
        {Filled(filler, 6).At(64, -300).At(68, 135).bytes, "tk3DBar",
         " endpoint: [3.0000/-4.5000]\nfillcolor: 000000FF\n    depth: -300\n    angle: 135\n"},
        {Head(filler, 7).At(41, '\2').At(42, 'p').At(43, 'H').At(60, 12).bytes, "tkText",
         "     text: 'pH'\n     size: 12\n"},
        {Head(filler, 8).bytes, "tkMoveTo", ""},
        {Filled(filler, 9).At(64, false).bytes, "tkEllipse",
         " halfaxes: 3.0000 -4.5000\nfillcolor: 000000FF\n  transp.: FALSE\n"},
        {Head(filler, 12).bytes, "tkMoveRelPix", ""},
        {Head(filler, 13).bytes, "tkLineRelPix", ""},
        {Filled(filler, 14).At(64, 9).At(68, true).bytes, "tkArrow",
         "    arrow: [3.0000/-4.5000]\nfillcolor: 000000FF\n  transp.: TRUE\n headsize: 9\n"},
    };
}

/// The dump with plain line ends, after checking that every line ends in CR LF, and without the
/// addresses that are not null.
template <class Kind>
std::string Dumped(const DisplayList<Kind>& list) {
    std::ostringstream out;
    DumpItems(out, list);
    const std::string raw = out.str();
    const std::string text = std::regex_replace(raw, std::regex("\r\n"), "\n");
    // Each replaced CR LF shortens the text by one, so the difference equals the number of line
    // feeds only if each of them had its CR. The next check finds a CR standing alone.
    EXPECT_EQ(std::ssize(raw) - std::ssize(text), std::ranges::count(raw, '\n'));
    EXPECT_EQ(std::ranges::count(text, '\r'), 0);
    // Real addresses change from run to run: "self: 0012AB34" becomes "self", while "prev:
    // 00000000" stays and can be compared.
    return std::regex_replace(text, std::regex("(self|prev|next): (?!0{8})[0-9A-F]{8}"), "$1");
}

TEST(ListFile, EveryKindIsReadFromItsOffsetsDumpedAndWrittenBackWithoutTheRubbish) {
    const std::vector<KindCase> dirty = EveryKind('\xAB');
    const std::vector<KindCase> clean = EveryKind(0);
    for (std::size_t i = 0; i < dirty.size(); ++i) {
        const auto& [bytes, name, lines] = dirty[i];
        List list;
        ASSERT_TRUE(Read(bytes, list)) << name;
        EXPECT_EQ(Written(list), clean[i].bytes) << name;
        // The tag does not appear in the expected dump, so it is checked here.
        EXPECT_EQ(list.FirstItem()->DataTag, -7);
        EXPECT_EQ(Dumped(list),
                  "\n------ item 1 ------\nself\nprev: 00000000\nnext\n elemtype: " + std::string(name) +
                      "\n startpnt: [1.0000/2.0000]\n    color: 8000000F\n penstyle: 02\n"
                      "linewidth: 3\n classnum: 4\n" +
                      std::string(lines) +
                      "\n------ item 2 ------\nself\nprev\nnext: 00000000\n elemtype: tkNone\n");
    }
}

TEST(ListFile, ThePolarChartHasItsOwnCodesAndACircle) {
    // Code 8, a tkMoveTo in the other list, is a circle here, with its fill colour at 44 and its
    // transparency at 48.
    const std::string bytes = Head(0, 8).At(44, clRed).At(48, true).bytes +
                              Head(0, 6).At(41, '\1').At(42, 'N').At(60, 9).bytes + Head(0, 7).bytes +
                              Head(0, 12).bytes;
    DisplayList<polchart::TpcItem> list;
    std::istringstream in(bytes + Head(0, 13).bytes);
    // Code 13 is known to the other list but refused here. The four items before it stay loaded.
    EXPECT_FALSE(ReadItems(in, list));
    EXPECT_EQ(Written(list), bytes);
    const std::string dump = Dumped(list);
    for (const char* part :
         {"tkPoleCircle", "fillcolor: 000000FF\n  transp.: TRUE", "text: 'N'", "tkMoveTo", "tkLineRelPix"}) {
        EXPECT_THAT(dump, HasSubstr(part));
    }
}

TEST(ListFile, LoadingStopsWhereTheItemsDo) {
    const std::string item = Head(0, 3).bytes;
    // A partial record or one of kind 0 ends loading with success, a kind that cannot be loaded
    // with failure. In each case the first item stays, what follows is dropped, and a single
    // tkNone closes the list.
    const struct {
        const char* what;
        std::string rest;
        bool loaded;
    } cases[] = {{"part of a record", item.substr(0, 75), true},
                 {"an end record", Head(0, 0).bytes + item, true},
                 {"a query kind", Head(0, 10).bytes + item, false},
                 {"an unknown kind", Head(0, 15).bytes + item, false}};
    for (const auto& [what, rest, loaded] : cases) {
        List list;
        EXPECT_EQ(Read(item + rest, list), loaded) << what;
        EXPECT_EQ(Written(list), item) << what;
        EXPECT_EQ(list.Count(tkNone), 1) << what;
    }
}

TEST(ListFile, AnOverlongTextIsCut) {
    List list;
    // The length byte claims 255 characters, but the text size already sits at offset 60, so
    // trusting it would run into other fields. 15 characters are kept.
    ASSERT_TRUE(Read(Head('x', 7).At(41, '\xFF').bytes, list));
    EXPECT_EQ(std::string_view(list.FirstItem()->TextStr), std::string(15, 'x'));
}

}  // namespace
}  // namespace orv
