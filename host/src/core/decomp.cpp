// decomp_affine: Shoemake's polar decomposition (Graphics Gems IV), run in the published
// column-vector form on the transposed 3x3; its quaternions come back conjugated into the
// host's row-vector form.
#include "decomp.h"
#include <cmath>
#include <utility>

namespace {

typedef double Mat[3][3];

struct DQuat {
    double x, y, z, w;
};

DQuat Mul(const DQuat& l, const DQuat& r)
{
    return DQuat{l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
                 l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                 l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
                 l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

DQuat Conj(const DQuat& q)
{
    return DQuat{-q.x, -q.y, -q.z, q.w};
}

// The quaternion of a column-vector rotation matrix: the host's quaternion of its transpose,
// conjugated.
DQuat FromMatrix(const Mat m)
{
    Matrix3 rows;
    for (int i = 0; i < 3; ++i)
        rows.SetRow(i, Point3(m[0][i], m[1][i], m[2][i]));
    Quat q(rows);
    return DQuat{-q.x, -q.y, -q.z, q.w};
}

// Maximum absolute row sum (columns when transposed).
double Norm(const Mat m, bool transposed)
{
    double best = 0.0;
    for (int i = 0; i < 3; ++i) {
        double sum = transposed ? std::fabs(m[0][i]) + std::fabs(m[1][i]) + std::fabs(m[2][i])
                                : std::fabs(m[i][0]) + std::fabs(m[i][1]) + std::fabs(m[i][2]);
        if (sum > best)
            best = sum;
    }
    return best;
}
double NormInf(const Mat m) { return Norm(m, false); }
double NormOne(const Mat m) { return Norm(m, true); }

void Cross(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void AdjointTranspose(const Mat m, Mat out)
{
    Cross(m[1], m[2], out[0]);
    Cross(m[2], m[0], out[1]);
    Cross(m[0], m[1], out[2]);
}

// Index of the column that holds the largest absolute element, -1 for a zero matrix.
int FindMaxCol(const Mat m)
{
    double best = 0.0;
    int col = -1;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (std::fabs(m[i][j]) > best) {
                best = std::fabs(m[i][j]);
                col = j;
            }
        }
    }
    return col;
}

// A Householder vector that reflects v onto the z axis.
void MakeReflector(const double* v, double* u)
{
    double s = std::sqrt(Dot(v, v));
    u[0] = v[0];
    u[1] = v[1];
    u[2] = v[2] + (v[2] < 0.0 ? -s : s);
    s = std::sqrt(2.0 / Dot(u, u));
    u[0] *= s;
    u[1] *= s;
    u[2] *= s;
}

void ReflectCols(Mat m, const double* u)
{
    for (int i = 0; i < 3; ++i) {
        double s = u[0] * m[0][i] + u[1] * m[1][i] + u[2] * m[2][i];
        for (int j = 0; j < 3; ++j)
            m[j][i] -= u[j] * s;
    }
}

void ReflectRows(Mat m, const double* u)
{
    for (int i = 0; i < 3; ++i) {
        double s = Dot(u, m[i]);
        for (int j = 0; j < 3; ++j)
            m[i][j] -= u[j] * s;
    }
}

void SetIdentity(Mat m)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = i == j ? 1.0 : 0.0;
    }
}

// The orthogonal factor of a matrix of rank 1 (or 0) into q; q may be m itself, so m is
// read from a copy.
void DoRank1(const Mat input, Mat q)
{
    Mat m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = input[i][j];
    }
    SetIdentity(q);
    int col = FindMaxCol(m);
    if (col < 0)
        return;
    double v1[3] = {m[0][col], m[1][col], m[2][col]};
    MakeReflector(v1, v1);
    ReflectCols(m, v1);
    double v2[3] = {m[2][0], m[2][1], m[2][2]};
    MakeReflector(v2, v2);
    ReflectRows(m, v2);
    if (m[2][2] < 0.0)
        q[2][2] = -1.0;
    ReflectCols(q, v1);
    ReflectRows(q, v2);
}

// The orthogonal factor of a matrix of rank 2 (or less) into q; q may be m itself.
void DoRank2(Mat m, const Mat madjT, Mat q)
{
    int col = FindMaxCol(madjT);
    if (col < 0) {
        DoRank1(m, q);
        return;
    }
    double v1[3] = {madjT[0][col], madjT[1][col], madjT[2][col]};
    MakeReflector(v1, v1);
    ReflectCols(m, v1);
    double v2[3];
    Cross(m[0], m[1], v2);
    MakeReflector(v2, v2);
    ReflectRows(m, v2);
    double w = m[0][0], x = m[0][1], y = m[1][0], z = m[1][1];
    double c, s;
    if (w * z > x * y) {
        c = z + w;
        s = y - x;
        double d = std::sqrt(c * c + s * s);
        c /= d;
        s /= d;
        q[0][0] = q[1][1] = c;
        q[0][1] = -s;
        q[1][0] = s;
    } else {
        c = z - w;
        s = y + x;
        double d = std::sqrt(c * c + s * s);
        c /= d;
        s /= d;
        q[0][0] = -c;
        q[1][1] = c;
        q[0][1] = q[1][0] = s;
    }
    q[0][2] = q[2][0] = q[1][2] = q[2][1] = 0.0;
    q[2][2] = 1.0;
    ReflectCols(q, v1);
    ReflectRows(q, v2);
}

// M = Q S with Q orthogonal and S symmetric positive semidefinite, by Higham's iteration with
// the gamma scaling. Returns the determinant of the last iterate, whose sign is Q's.
double PolarDecomp(const Mat m, Mat q, Mat s)
{
    const double kTolerance = 1.0e-6;
    Mat mk, madjTk, ek;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            mk[i][j] = m[j][i];
    }
    double mOne = NormOne(mk), mInf = NormInf(mk), eOne, det;
    do {
        AdjointTranspose(mk, madjTk);
        det = Dot(mk[0], madjTk[0]);
        if (det == 0.0) {
            // The orthogonal factor of a singular matrix may come out mirrored; its own
            // determinant then tells decomp_affine to carry the mirror in f.
            DoRank2(mk, madjTk, mk);
            AdjointTranspose(mk, madjTk);
            det = Dot(mk[0], madjTk[0]);
            break;
        }
        double madjTOne = NormOne(madjTk), madjTInf = NormInf(madjTk);
        double gamma = std::sqrt(std::sqrt((madjTOne * madjTInf) / (mOne * mInf)) / std::fabs(det));
        double g1 = gamma * 0.5, g2 = 0.5 / (gamma * det);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                ek[i][j] = mk[i][j];
                mk[i][j] = g1 * mk[i][j] + g2 * madjTk[i][j];
                ek[i][j] -= mk[i][j];
            }
        }
        eOne = NormOne(ek);
        mOne = NormOne(mk);
        mInf = NormInf(mk);
    } while (eOne > mOne * kTolerance);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            q[i][j] = mk[j][i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            s[i][j] = mk[i][0] * m[0][j] + mk[i][1] * m[1][j] + mk[i][2] * m[2][j];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j)
            s[i][j] = s[j][i] = 0.5 * (s[i][j] + s[j][i]);
    }
    return det;
}

// S = U diag(k) U^T by cyclic Jacobi sweeps; returns k.
void SpectDecomp(const Mat s, Mat u, double* k)
{
    const int next[3] = {1, 2, 0};
    double diag[3] = {s[0][0], s[1][1], s[2][2]};
    double offD[3] = {s[1][2], s[2][0], s[0][1]};
    SetIdentity(u);
    for (int sweep = 20; sweep > 0; --sweep) {
        if (std::fabs(offD[0]) + std::fabs(offD[1]) + std::fabs(offD[2]) == 0.0)
            break;
        for (int i = 2; i >= 0; --i) {
            int p = next[i], q = next[p];
            double absOffDi = std::fabs(offD[i]);
            double g = 100.0 * absOffDi;
            if (absOffDi <= 0.0)
                continue;
            double h = diag[q] - diag[p];
            double absH = std::fabs(h);
            double t;
            if (absH + g == absH) {
                t = offD[i] / h;
            } else {
                double theta = 0.5 * h / offD[i];
                t = 1.0 / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                if (theta < 0.0)
                    t = -t;
            }
            double c = 1.0 / std::sqrt(t * t + 1.0);
            double sn = t * c, tau = sn / (c + 1.0), ta = t * offD[i];
            offD[i] = 0.0;
            diag[p] -= ta;
            diag[q] += ta;
            double offDq = offD[q];
            offD[q] -= sn * (offD[p] + tau * offD[q]);
            offD[p] += sn * (offDq - tau * offD[p]);
            for (int j = 2; j >= 0; --j) {
                double a = u[j][p], b = u[j][q];
                u[j][p] -= sn * (b + tau * a);
                u[j][q] += sn * (a - tau * b);
            }
        }
    }
    k[0] = diag[0];
    k[1] = diag[1];
    k[2] = diag[2];
}

void Cycle(double* a, bool forward)
{
    if (forward) {
        double first = a[0];
        a[0] = a[1];
        a[1] = a[2];
        a[2] = first;
    } else {
        double last = a[2];
        a[2] = a[1];
        a[1] = a[0];
        a[0] = last;
    }
}

double Signed(bool negative, double v)
{
    return negative ? -v : v;
}

// The stretch rotation for two or three equal stretch factors: the one of the freely
// turnable axes that comes nearest to the identity.
DQuat SnuggleEqual(DQuat q, double* ka, int turn)
{
    const double kSqrtHalf = 0.7071067811865475244;
    DQuat qtoz{0.0, 0.0, 0.0, 1.0};
    if (turn == 0) {
        qtoz = DQuat{0.0, kSqrtHalf, 0.0, kSqrtHalf};
        q = Mul(q, qtoz);
        std::swap(ka[0], ka[2]);
    } else if (turn == 1) {
        qtoz = DQuat{kSqrtHalf, 0.0, 0.0, kSqrtHalf};
        q = Mul(q, qtoz);
        std::swap(ka[1], ka[2]);
    }
    q = Conj(q);
    double mag[3] = {q.z * q.z + q.w * q.w - 0.5, q.x * q.z - q.y * q.w, q.y * q.z + q.x * q.w};
    bool neg[3];
    for (int i = 0; i < 3; ++i) {
        neg[i] = mag[i] < 0.0;
        if (neg[i])
            mag[i] = -mag[i];
    }
    int win = mag[0] > mag[1] ? (mag[0] > mag[2] ? 0 : 2) : (mag[1] > mag[2] ? 1 : 2);
    DQuat p;
    if (win == 0) {
        p = neg[0] ? DQuat{1.0, 0.0, 0.0, 0.0} : DQuat{0.0, 0.0, 0.0, 1.0};
    } else if (win == 1) {
        p = neg[1] ? DQuat{0.5, 0.5, -0.5, -0.5} : DQuat{0.5, 0.5, 0.5, 0.5};
        Cycle(ka, false);
    } else {
        p = neg[2] ? DQuat{-0.5, 0.5, -0.5, -0.5} : DQuat{0.5, 0.5, 0.5, -0.5};
        Cycle(ka, true);
    }
    DQuat qp = Mul(q, p);
    double t = std::sqrt(mag[win] + 0.5);
    p = Mul(p, DQuat{0.0, 0.0, -qp.z / t, qp.w / t});
    return Mul(qtoz, Conj(p));
}

// The stretch rotation for three distinct factors: of the 24 axis permutations with signs,
// the one nearest to the identity.
DQuat SnuggleDistinct(const DQuat& q, double* ka)
{
    const double kSqrtHalf = 0.7071067811865475244;
    double qa[4] = {q.x, q.y, q.z, q.w}, pa[4] = {0.0, 0.0, 0.0, 0.0};
    bool neg[4];
    bool parity = false;
    for (int i = 0; i < 4; ++i) {
        neg[i] = qa[i] < 0.0;
        if (neg[i])
            qa[i] = -qa[i];
        parity = parity != neg[i];
    }
    int lo = qa[0] > qa[1] ? 0 : 1;
    int hi = qa[2] > qa[3] ? 2 : 3;
    if (qa[lo] > qa[hi]) {
        if (qa[lo ^ 1] > qa[hi]) {
            hi = lo;
            lo ^= 1;
        } else {
            std::swap(hi, lo);
        }
    } else if (qa[hi ^ 1] > qa[lo]) {
        lo = hi ^ 1;
    }
    double all = (qa[0] + qa[1] + qa[2] + qa[3]) * 0.5;
    double two = (qa[hi] + qa[lo]) * kSqrtHalf;
    double big = qa[hi];
    if (all > two && all > big) {
        for (int i = 0; i < 4; ++i)
            pa[i] = Signed(neg[i], 0.5);
        Cycle(ka, parity);
    } else if (all <= two && two > big) {
        pa[hi] = Signed(neg[hi], kSqrtHalf);
        pa[lo] = Signed(neg[lo], kSqrtHalf);
        if (lo > hi)
            std::swap(hi, lo);
        if (hi == 3) {
            const int following[3] = {1, 2, 0};
            hi = following[lo];
            lo = 3 - hi - lo;
        }
        std::swap(ka[hi], ka[lo]);
    } else {
        pa[hi] = Signed(neg[hi], 1.0);
    }
    return DQuat{-pa[0], -pa[1], -pa[2], pa[3]};
}

// Permutes and flips the stretch axes so that the stretch rotation is as near to the identity
// as possible; reorders k to match.
DQuat Snuggle(const DQuat& q, double* k)
{
    double ka[3] = {k[0], k[1], k[2]};
    int turn = -1;
    if (ka[0] == ka[1])
        turn = ka[0] == ka[2] ? 3 : 2;
    else if (ka[0] == ka[2])
        turn = 1;
    else if (ka[1] == ka[2])
        turn = 0;
    DQuat p;
    if (turn == 3)
        return Conj(q);
    if (turn >= 0)
        p = SnuggleEqual(q, ka, turn);
    else
        p = SnuggleDistinct(q, ka);
    k[0] = ka[0];
    k[1] = ka[1];
    k[2] = ka[2];
    return p;
}

Quat ToQuat(const DQuat& q)
{
    return Quat(float(q.x), float(q.y), float(q.z), float(q.w));
}

}  // namespace

void decomp_affine(Matrix3 A, AffineParts* parts)
{
    Mat m, q, s, u;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = A.m[j][i];
    }
    parts->t = A.GetTrans();
    double det = PolarDecomp(m, q, s);
    parts->f = 1.0f;
    if (det < 0.0) {
        for (auto& row : q) {
            for (double& value : row)
                value = -value;
        }
        parts->f = -1.0f;
    }
    parts->q = ToQuat(Conj(FromMatrix(q)));
    double k[3];
    SpectDecomp(s, u, k);
    DQuat stretch = FromMatrix(u);
    DQuat p = Snuggle(stretch, k);
    parts->u = ToQuat(Conj(Mul(stretch, p)));
    parts->k = Point3(k[0], k[1], k[2]);
}
