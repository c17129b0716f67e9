#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kPi = 3.14159265358979323846;
// pi/2 split in three parts (each exact in fewer bits than a double holds), so that x - k*pi/2
// loses nothing for the angles a game meets.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;

// sin and cos of r in [-pi/4, pi/4] by their Taylor series (terms far below a double's step).
double SinSeries(double r) {
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 11; ++n) {
        term *= -r2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
double CosSeries(double r) {
    const double r2 = r * r;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 11; ++n) {
        term *= -r2 / static_cast<double>((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// sin (cosine false) or cos of x, reduced by quarter turns.
double SinCos(double x, bool cosine) {
    const double k = std::nearbyint(x / kHalfPi);
    const double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    long quarter = static_cast<long>(std::fmod(k, 4.0));
    if (quarter < 0) {
        quarter += 4;
    }
    if (cosine) {
        quarter = (quarter + 1) % 4;
    }
    switch (quarter) {
        case 0:
            return SinSeries(r);
        case 1:
            return CosSeries(r);
        case 2:
            return -SinSeries(r);
        default:
            return -CosSeries(r);
    }
}

// atan of t >= 0: halved twice (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) to below 0.2, then
// its series; beyond 1 through pi/2 - atan(1/t).
double AtanPositive(double t) {
    bool inverted = false;
    if (t > 1.0) {
        t = 1.0 / t;
        inverted = true;
    }
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double power = t;
    double sum = t;
    for (int n = 1; n <= 14; ++n) {
        power *= -t2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    sum *= 4.0;
    return inverted ? kHalfPi - sum : sum;
}

double Atan2Double(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    if (x == 0.0 && y == 0.0) {
        const double base = std::signbit(x) ? kPi : 0.0;
        return std::copysign(base, y);
    }
    if (std::isinf(x) || std::isinf(y)) {
        // The rare corners, where libm's answers are exact anyway.
        return std::atan2(y, x);
    }
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    double angle = ax >= ay ? AtanPositive(ay / ax) : kHalfPi - AtanPositive(ax / ay);
    if (std::signbit(x)) {
        angle = kPi - angle;
    }
    return std::copysign(angle, y);
}

}  // namespace

float Mathf::Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float Mathf::Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
    // Game Programming Gems 4, "Critically Damped Ease-In/Ease-Out Smoothing".
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

glm::vec2 Mathf::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}

float Mathf::PowInt(float base, int exponent) {
    // Only multiplications and one division, each rounded by IEEE rules alone (the build keeps
    // the compiler from fusing them); the double product is far closer than half a float step.
    double result = 1.0;
    double square = base;
    unsigned bits = exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    while (bits != 0) {
        if ((bits & 1u) != 0) {
            result *= square;
        }
        bits >>= 1;
        if (bits != 0) {
            square *= square;
        }
    }
    return static_cast<float>(exponent < 0 ? 1.0 / result : result);
}

float Mathf::Sin(float radians) {
    if (!std::isfinite(radians)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (radians == 0.0f) {
        return radians;  // keeps the sign of zero
    }
    return static_cast<float>(SinCos(radians, false));
}

float Mathf::Cos(float radians) {
    if (!std::isfinite(radians)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(SinCos(radians, true));
}

float Mathf::Asin(float value) {
    if (std::isnan(value) || std::fabs(value) > 1.0f) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const double v = value;
    return static_cast<float>(Atan2Double(v, std::sqrt((1.0 - v) * (1.0 + v))));
}

float Mathf::Atan2(float y, float x) { return static_cast<float>(Atan2Double(y, x)); }

}  // namespace engine
