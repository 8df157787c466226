#!/usr/bin/env python3
"""Independent reference for the calculation tests.

Smoothing and the searches follow the written rules directly; the least-squares cubic is
solved exactly in rational arithmetic (fractions.Fraction, plain Gaussian elimination), so
its numbers do not share the library's floating-point Gauss-Jordan. Rounding is halves
away from zero (Python's round() is half-to-even and is not used).

Run: python3 reference.py   (prints the quantities the tests' fixtures rely on)
"""
from fractions import Fraction as F
import math


def round_half_away(v):
    return math.floor(v + 0.5) if v >= 0 else -math.floor(-v + 0.5)


def set_precision(x, n):
    if x == 0:
        return 0.0
    k = math.ceil(math.log10(abs(x)))
    p = n - k
    return round_half_away(x * 10.0 ** p) / 10.0 ** p


def smooth(raw):
    f = [raw[0][1]] + [p[1] for p in raw] + [raw[-1][1]]
    out = []
    for i, (x, _) in enumerate(raw):
        prev, cur, nxt = f[i], f[i + 1], f[i + 2]
        s = 0.0
        if nxt > 0:
            s = (0.25 * prev + 0.5 * cur) + 0.25 * nxt
        if cur > 0 and s == 0:
            s = (0.25 * prev + 0.5 * cur) + 0.25 * cur
        out.append((x, s))
    return [p for p in out if math.isfinite(p[0]) and math.isfinite(p[1]) and p[0] >= 0 and p[1] >= 0]


def fit(points, d=3):
    """Exact least squares: coefficients c0..cd and r² (0 when all frequencies are equal)."""
    xs = [F(x) for x, _ in points]
    ys = [F(y) for _, y in points]
    n = d + 1
    a = [[sum(x ** (i + j) for x in xs) for i in range(n)] + [sum(y * x ** j for x, y in zip(xs, ys))]
         for j in range(n)]
    for k in range(n):
        piv = next(r for r in range(k, n) if a[r][k] != 0)
        a[k], a[piv] = a[piv], a[k]
        for r in range(n):
            if r != k and a[r][k] != 0:
                fac = a[r][k] / a[k][k]
                a[r] = [vr - fac * vk for vr, vk in zip(a[r], a[k])]
    c = [a[j][n] / a[j][j] for j in range(n)]
    mean = sum(ys) / len(ys)
    sst = sum((y - mean) ** 2 for y in ys)
    fitted = [sum(c[i] * x ** i for i in range(n)) for x in xs]
    ssr = sum((fv - mean) ** 2 for fv in fitted)
    r2 = ssr / sst if sst != 0 else F(0)
    return c, float(r2)


def series(raw):
    sm = smooth(raw)
    c, r2 = fit(sm)
    calc = [(x, float(sum(ci * F(x) ** i for i, ci in enumerate(c)))) for x, _ in sm]
    mn = calc[0]
    for p in calc:
        if p[1] < mn[1] - 1e-9:
            mn = p
    mx = calc[0]
    for p in calc:
        if p[1] > mx[1] + 1e-12:
            mx = p
    min_smooth = min(sm, key=lambda p: (p[1], p[0]))
    return dict(smoothed=sm, calc=calc, r2=r2, min=mn, max=mx, first=calc[0], last=calc[-1],
                min_smooth=min_smooth, count=len(sm))


def minimum_from_points(pts):
    m = round_half_away(pts[0][1] * 1000) * 0.001
    inten, start, first, last = pts[0][0], pts[0][0], 0, 0
    for i, (x, y) in enumerate(pts[1:], 1):
        r = round_half_away(y * 1000) * 0.001
        if r < m:
            m, inten, start, first, last = r, x, x, i, i
        elif r == m:
            last, inten = i, (start + x) / 2
    return m, inten, first, last


def grid(start, step, count):
    return [start + step * i for i in range(count)]


def describe(name, raw, eye_age=50):
    s = series(raw)
    age_est = set_precision(4 + 0.02 * eye_age, 4)
    print(f"{name}: n={s['count']} r2={s['r2']:.6f} min={s['min']} max={s['max']} "
          f"first={s['first'][1]:.6f} last={s['last'][1]:.6f} range={s['max'][1] - s['min'][1]:.4f} "
          f"minSmooth={s['min_smooth']} cubicMP={set_precision((s['min'][0] - age_est) * 0.24, 3)}")
    return s


def valley(minimum_at, step, before, after, floor, scale, noise=(), amplitude=0.0):
    """The tests' valley helper: points at minimum_at + step·(i − before), frequency
    floor + scale·(x − minimum_at)² + amplitude·noise[i]."""
    pts = []
    for i in range(before + after + 1):
        x = minimum_at + step * (i - before)
        n = noise[i] if i < len(noise) else 0.0
        pts.append((x, floor + scale * (x - minimum_at) ** 2 + amplitude * n))
    return pts


def line(first, step, count, start_frequency, slope):
    return [(first + step * i, start_frequency + slope * (step * i)) for i in range(count)]


# Noise patterns of the fixtures: six-long blocks for the peripheral series, a pattern
# symmetric about the minimum for the central series (so the fitted minimum stays put).
P6 = [1, 1, 1, -1, -1, -1] * 3
Q2 = [0, 0, 1, 1, -1, -1, -1, 1, 1, 0, 0, 0]

CENTRE_GOOD = valley(6.5, 0.5, 5, 6, 22, 1.2)
PERIPHERAL_GOOD = valley(5.0, 0.25, 6, 6, 25, 2)

FIXTURES = {
    "centre good": CENTRE_GOOD,
    "centre fair r2": valley(6.5, 0.5, 5, 6, 22, 1.2, Q2, 5),
    "centre poor r2": valley(6.5, 0.5, 5, 6, 22, 0.6, Q2, 4),
    "centre reject r2": valley(6.5, 0.5, 5, 6, 22, 0.3, Q2, 5),
    "centre range 2.83": valley(6.5, 0.5, 5, 6, 22, 0.34),
    "centre range 2.17": valley(6.5, 0.5, 5, 6, 22, 0.26),
    "centre rising": line(4.0, 0.5, 11, 20, 3),
    "centre falling": line(4.0, 0.5, 11, 35, -3),
    "centre flicker high": valley(6.5, 0.5, 5, 6, 37, 1.2),
    "centre 24 points min 8.5": valley(8.5, 0.25, 18, 5, 22, 1.2),
    "centre 23 points min 8.5": valley(8.5, 0.25, 17, 5, 22, 1.2),
    "peripheral good": PERIPHERAL_GOOD,
    "peripheral r2 0.6": valley(5.0, 0.25, 6, 6, 25, 2, P6, 2.8),
    "peripheral r2 0.45": valley(5.0, 0.25, 6, 6, 25, 2, P6, 5),
    "peripheral r2 0.25": valley(5.0, 0.25, 6, 6, 25, 0.5, P6, 8),
    "peripheral rising": line(3.5, 0.25, 13, 20, 3),
    "peripheral falling": line(3.5, 0.25, 11, 35, -3),
    "peripheral 5 points": valley(5.0, 0.5, 2, 2, 25, 2),
    "peripheral 6 points": valley(4.8, 0.4, 2, 3, 25, 2),
    "peripheral min 7.0": valley(7.0, 0.25, 6, 6, 25, 2),
    "peripheral min 6.5": valley(6.5, 0.25, 6, 6, 25, 2),
    "centre zero": line(4.0, 0.5, 12, 0, 0),
    "peripheral zero": line(3.5, 0.25, 13, 0, 0),
    "peripheral flicker high": valley(5.0, 0.25, 6, 6, 35, 4),
    "peripheral from 3.0": valley(4.5, 0.25, 6, 6, 25, 2),
    "peripheral from 3.25": valley(4.75, 0.25, 6, 6, 25, 2),
}


if __name__ == "__main__":
    for name, raw in FIXTURES.items():
        describe(name, raw)
