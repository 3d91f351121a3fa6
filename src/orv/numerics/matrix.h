// Matrices of real and of integer numbers and a three-dimensional array, with arithmetic, statistics,
// sorting, linear algebra and files (see docs/formats/matrix.md).
//
// Four conventions may surprise:
//  - Indexes start at 1. Reading outside a matrix gives 0 and writing there is ignored.
//  - The column comes first, in positions as in sizes: TMatrix(3, 2) has three columns and two rows, and
//    GetVal(3, 1) is the last cell of the first row.
//  - A rectangle loCol, loRow, hiCol, hiRow includes its edges. Each bound is clamped to the matrix and
//    each pair is put in order, so a rectangle always holds at least one cell.
//  - The variance of fewer than three values is reported as 1.
//
// Integer arithmetic wraps around in 32 bits. Real arithmetic that overflows raises EOverflow and changes
// nothing; an infinity or a NaN that was put in simply carries through.
//
//     orv::TMatrix a{{4, 7},
//                    {2, 6}};
//     orv::TMatrix b{{1}, {2}};
//     orv::TMatrix x(1, 2);
//     if (a.Invert() && a.Multiply(b, x)) x.SaveAsXMLFile("solution.xml", "x");
#pragma once

#include <orv/numerics/matrix/intmatrix.h>
#include <orv/numerics/matrix/mat3d.h>
#include <orv/numerics/matrix/realmatrix.h>
