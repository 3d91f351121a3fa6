/*
 * Fits a straight line through six readings and prints it with a quantile of the t distribution.
 */
#include <orv/numerics/math2.h>
#include <orv/numerics/statis.h>

#include <iostream>

int main() {
    const double absorbance[] = {0.003, 0.127, 0.251, 0.390, 0.498, 0.625};
    orv::TCurveFit fit;
    for (int i = 0; i < 6; ++i) fit.EnterStatValue(2.0 * i, absorbance[i]);

    double slope, offset, quality;
    fit.CalcLinFit(slope, offset, quality);
    std::cout << "A = " << slope << " c + " << offset << ", r^2 = " << quality << '\n';
    // The line takes two parameters from the data, so 6 - 2 = 4 degrees of freedom remain, the 4
    // in the label.
    std::cout << "t(0.975, 4) = " << orv::tDistriQuantile(0.975, fit.NumPoints() - 2) << '\n';
}
