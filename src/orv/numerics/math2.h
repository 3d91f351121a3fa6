// Data analysis: curve fits and splines, smoothing, principal components, nearest neighbours, clustering,
// regression and distances on a sphere. Each header below describes its own field.
//
// A data matrix holds one observation per row and one variable per column. Long computations count their
// passes in ProcStat and report them to MathFeedBackProc (see <orv/foundation/math1.h>).
#pragma once

#include <orv/numerics/math2/clustering.h>
#include <orv/numerics/math2/curvefit.h>
#include <orv/numerics/math2/eigen.h>
#include <orv/numerics/math2/error.h>
#include <orv/numerics/math2/neighbors.h>
#include <orv/numerics/math2/smoothing.h>
#include <orv/numerics/math2/sphere.h>
#include <orv/numerics/math2/svd.h>
