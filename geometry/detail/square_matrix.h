#pragma once

#include <cmath>

// Element-wise operations of the plane and space transforms, written once for
// either matrix size. Sums run left to right from the first product, as the
// written-out expressions of each size did.
namespace math {
namespace detail {

template <int N>
void setIdentityMatrix(double (&m)[N][N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

template <int N>
void transposeMatrix(const double (&m)[N][N], double (&out)[N][N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[r][c] = m[c][r];
}

// False as soon as one pair of elements is not within the tolerance (NaN
// included).
template <int N>
bool matricesWithin(const double (&a)[N][N], const double (&b)[N][N], double tolerance)
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (!(std::fabs(a[r][c] - b[r][c]) < tolerance))
                return false;
    return true;
}

// out = a.b; out must not be a or b.
template <int N>
void multiplyMatrices(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N])
{
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            double sum = a[i][0] * b[0][j];
            for (int k = 1; k < N; ++k)
                sum += a[i][k] * b[k][j];
            out[i][j] = sum;
        }
}

// Adjugate over the determinant expanded down column 0; cofactor(i, j) is the
// signed minor of m. No test for a singular matrix.
template <int N, typename Cofactor>
void invertByCofactors(const double (&m)[N][N], Cofactor cofactor, double (&out)[N][N])
{
    double c[N][N];
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            c[i][j] = cofactor(i, j);
    double det = m[0][0] * c[0][0];
    for (int i = 1; i < N; ++i)
        det += m[i][0] * c[i][0];
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            out[i][j] = c[j][i] / det;
}

}  // namespace detail
}  // namespace math
