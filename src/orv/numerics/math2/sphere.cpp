#include <orv/foundation/univconst.h>
#include <orv/numerics/math2/sphere.h>

#include <cmath>

namespace orv {

double SphereGreatCircleDist(double radius, double lat1, double long1, double lat2, double long2) {
    const long double sin1 = std::sin(lat1 * uc_DegToRad);
    const long double cos1 = std::cos(lat1 * uc_DegToRad);
    const long double sin2 = std::sin(lat2 * uc_DegToRad);
    const long double cos2 = std::cos(lat2 * uc_DegToRad);
    const long double turn = (static_cast<long double>(long2) - long1) * uc_DegToRad;

    // From the sine as well as the cosine: the cosine alone is flat near 0 and near 180 degrees.
    const long double sine = std::hypot(cos2 * std::sin(turn), cos1 * sin2 - sin1 * cos2 * std::cos(turn));
    const long double cosine = sin1 * sin2 + cos1 * cos2 * std::cos(turn);
    return static_cast<double>(radius * std::atan2(sine, cosine));
}

}  // namespace orv
