// The harmonics of a square wave. The form holds every setting; the code only supplies the data.
// Given a file name, the program saves its picture there instead of opening a window.
#include <QApplication>

#include "ui_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::Window form;
    form.setupUi(&window);

    constexpr double kSampleTime = 0.001;
    orv::TFastFourier& fft = form.fourier->Component();
    for (int i = 1; i <= fft.SpectrumSize(); ++i) fft.SetRealVal(i, i % 64 < 32 ? 1 : -1);
    fft.Transform();
    for (int line = 1; line <= fft.SpectrumSize() / 2; ++line) {
        const double frequency = fft.FreqOfLine(line, kSampleTime);
        form.chart->Line(frequency, 0, frequency, fft.GetMagnitude(line));
    }

    if (argc > 1) return window.grab().save(argv[1]) ? 0 : 1;
    window.show();
    return application.exec();
}
