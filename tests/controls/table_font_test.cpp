// The table editor's rows and the font.
#include <orv/controls/zaveza.h>

#include <gmock/gmock.h>

#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

namespace orv {
namespace {

using namespace test;

// Compares the ink of a row's name with the same text drawn freely in the table's font, as a row
// too low would cut the tails of "gy" or the accents of "ÅÉÎ".
TEST(TableFont, RowsGrowWithTheFontAndShowWholeNames) {
    TZAveZa table;
    table.SetBounds(0, 0, 500, 300);
    table.SetColWidths(0, 100);
    Show(table);
    const int startHeight = table.DefaultRowHeight();
    const int startSize = table.Font().Size();
    const auto nameInk = [&] {
        const TBitmap cell = Crop(PictureOf(CellsOf(table)), table.CellRect(0, 2));
        // The fixed colour may name a system colour, while pixels hold plain RGB, hence
        // ColorToRGB.
        return InkBounds(cell, ColorToRGB(table.FixedColor()));
    };
    const auto freeInk = [&](std::string_view name) {
        TBitmap free;
        free.SetSize(300, 100);
        free.Canvas().Brush().SetColor(clWhite);
        free.Canvas().FillRect({0, 0, 300, 100});
        free.Canvas().SetFont(table.Font());
        free.Canvas().TextOut(10, 10, name);
        return InkBounds(free);
    };
    // Size 20 comes last: the check behind the loop needs the higher rows, and the one at the end
    // shows that they shrink back.
    for (const int points : {startSize, 20}) {
        TFont font = table.Font();
        font.SetSize(points);
        table.SetFont(font);
        for (const std::string name : {"gy", "ÅÉÎ"}) {
            table.SetRowName(2, name);
            EXPECT_EQ(nameInk().Height(), freeInk(name).Height()) << name << " at " << points << " pt";
        }
    }
    EXPECT_GT(table.DefaultRowHeight(), startHeight);
    TFont font = table.Font();
    font.SetSize(startSize);
    table.SetFont(font);
    EXPECT_EQ(table.DefaultRowHeight(), startHeight);
}

}  // namespace
}  // namespace orv
