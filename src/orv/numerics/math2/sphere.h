// Distances on a sphere.
//
//     const double km = orv::SphereGreatCircleDist(6371, 48.21, 16.37, 40.71, -74.01);  // Vienna, New York
#pragma once

namespace orv {

/// The length of the shortest way between two positions given in degrees, in the unit of `radius`. It is
/// as accurate for neighbouring and for opposite points as for any others.
double SphereGreatCircleDist(double radius, double lat1, double long1, double lat2, double long2);

}  // namespace orv
