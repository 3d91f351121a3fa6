/*
 * Supplies the common look of the Cartesian charts and the row of tools below them. AddChart
 * returns a chart with default settings, which the pages then override. AddChartTools fills a row
 * with controls: the mouse mode and the reset act on all charts of the list, the copy, file and
 * print buttons on the first alone. The list must therefore not be empty, and its charts must
 * already have their ranges.
 */
#include "zezave_parts.h"

#include <orv/gui/printer.h>
#include <orv/gui/qtconvert.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>

using namespace orv;

namespace gallery {
namespace {

void AddSaveButton(QHBoxLayout& row, const QString& text, const QString& suffix,
                   std::function<void(const std::string&)> save) {
    AddButton(row, text, [&row, suffix, save] {
        const QString name =
            QFileDialog::getSaveFileName(row.parentWidget(), {}, "chart." + suffix, "*." + suffix);
        // The name is empty when the user cancels the dialog.
        if (!name.isEmpty()) save(FromQString(name));
    });
}

void AddMouseTools(QHBoxLayout& row, const std::vector<TZEzave*>& charts) {
    auto* actions = new QComboBox;
    const QMetaEnum modes = QMetaEnum::fromType<zezave::MouseActMode>();
    for (int i = 0; i < modes.keyCount(); ++i) actions->addItem(modes.key(i));
    // Chosen before the signal is connected, so this does not change the mode of any chart. The
    // list shows the mode of the first chart.
    actions->setCurrentIndex(charts.front()->MouseAction());
    QObject::connect(actions, &QComboBox::currentIndexChanged, [charts](int index) {
        // The position in the list serves as the value of the enumerator, which holds as long as
        // the enumerators count up from 0 without gaps.
        for (TZEzave* chart : charts) chart->SetMouseAction(static_cast<zezave::MouseActMode>(index));
    });
    row.addWidget(new QLabel("Mouse:"));
    row.addWidget(actions);

    std::vector<TRectDouble> homes;
    // Notes the bottom entry of each zoom stack now, for the button to restore later. A range set
    // after this point is not what the button returns to.
    for (const TZEzave* chart : charts) homes.push_back(chart->GetZoomStackEntry(0));
    // Both vectors are copied, because the button is pressed long after this function has
    // returned.
    AddButton(row, "Reset view", [charts, homes] {
        for (std::size_t i = 0; i < charts.size(); ++i) {
            charts[i]->SetRange(homes[i].left, homes[i].bottom, homes[i].right, homes[i].top);
        }
    });
}

void AddOutputTools(QHBoxLayout& row, TZEzave& chart) {
    auto* blackWhite = new QCheckBox("Black and white");
    row.addWidget(blackWhite);
    const auto print = [&chart, blackWhite](const std::string& pdfName) {
        Printer().SetOutputFileName(pdfName);
        // Shrinks wide charts and never enlarges: a width of 940 gives 0.72, a width of 465 gives
        // 1.
        chart.PrintItHiRes(std::min(1.0, 680.0 / chart.Width()), blackWhite->isChecked());
    };
    AddButton(row, "Copy", [&chart, blackWhite] { chart.CopyToClipboard(blackWhite->isChecked()); });
    AddSaveButton(row, "Bitmap...", "bmp", [&chart, blackWhite](const std::string& name) {
        chart.CopyToBMP(name, blackWhite->isChecked());
    });
    AddSaveButton(row, "Metafile...", "wmf", [&chart](const std::string& name) { chart.CopyToWMF(name); });
    AddSaveButton(row, "PDF...", "pdf", print);
    // Goes through the same function as the PDF button, which sets the output name each time, so
    // the file name of an earlier PDF is not used again.
    AddButton(row, "Print", [print] { print({}); });
}

}  // namespace

TZEzave& AddChart(Sheet& sheet, int width, int height, const QString& caption, int columns) {
    auto& chart = sheet.Add<TZEzave>(caption, columns);
    chart.SetBounds(0, 0, width, height);
    chart.Font().SetSize(9);
    chart.SetLRim(56);
    chart.SetRRim(20);
    chart.SetTRim(28);
    chart.SetBRim(42);
    chart.SetClassicLayout(false);
    chart.SetScaleColor(kSlate);
    chart.SetGridStyle(gsLines);
    chart.SetGridColor(PackRGB(228, 232, 238));
    chart.SetDecPlaceX(-2);  // as many as the range needs, however far the user zooms
    chart.SetDecPlaceY(-2);
    chart.SetShortTicksX(false);
    chart.SetMinTickX(5);
    chart.SetMinTickY(4);
    chart.SetMouseAction(zezave::maZoomWindPos);
    return chart;
}

void AddChartTools(Sheet& sheet, const std::vector<TZEzave*>& charts, int columns) {
    sheet.NextRow();
    auto& tools = sheet.Add<QWidget>({}, columns);
    tools.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(&tools);
    row->setContentsMargins({});
    AddMouseTools(*row, charts);
    row->addStretch();
    AddOutputTools(*row, *charts.front());
}

}  // namespace gallery
