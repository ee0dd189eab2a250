// The few leading eigenvectors of a large symmetric matrix, for the start of
// the procedure when its points outnumber what the classic solver is for.
#pragma once

#include <functional>

#include "engine/globals/views.h"

namespace engine::korva {

enum class LanczosStatus { Converged, NotConverged };

// The NUM (1 <= NUM <= N) algebraically largest eigenvalues of the symmetric
// N x N matrix A (read whole) into D, descending, and their unit eigenvectors
// into the columns of Z, each turned so that its component of largest size is
// positive. Lanczos iteration with full reorthogonalisation in double
// precision: each step costs one product with A, about N^2. NotConverged
// leaves the best approximations found in Z and D.
LanczosStatus leadingEigenvectors(MatView<const float> A, int NUM, MatView<float> Z,
                                  Span1<float> D);

// Y := A X for a symmetric N x N matrix A that is known only by its products
// (X and Y hold N values each).
using SymmetricProduct = std::function<void(const double* X, double* Y)>;
// The same for the matrix of order N (the rows of Z) that PRODUCT applies.
LanczosStatus leadingEigenvectors(const SymmetricProduct& PRODUCT, int NUM, MatView<float> Z,
                                  Span1<float> D);

}  // namespace engine::korva
