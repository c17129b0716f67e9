// Floats round the same on every CPU: the build forbids fusing a*b+c into one multiply-add,
// which GCC does by default where the CPU has the instruction (every arm64 phone) and which
// rounds once where x86-64 rounds twice. Run by the arm64 suite, this fails if the flag is lost.
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Optimised like the game's own code (the tests build at -O0, where GCC never fuses), and kept
// out of reach of constant propagation so the arithmetic happens at run time.
[[gnu::noipa, gnu::optimize("O2")]] float MultiplyAdd(float a, float b, float c) { return a * b + c; }
[[gnu::noipa, gnu::optimize("O2")]] double MultiplyAdd(double a, double b, double c) { return a * b + c; }

TEST(FloatContractionTest, AProductIsRoundedBeforeTheSum) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: the last term is half a float's step at 1, so the rounded
    // product is 1 + 2^-11 and the sum is 0. A fused multiply-add keeps 2^-24.
    const float a = 1.0f + std::ldexp(1.0f, -12);
    const float c = -(1.0f + std::ldexp(1.0f, -11));
    EXPECT_EQ(MultiplyAdd(a, a, c), 0.0f);

    const double ad = 1.0 + std::ldexp(1.0, -27);
    const double cd = -(1.0 + std::ldexp(1.0, -26));
    EXPECT_EQ(MultiplyAdd(ad, ad, cd), 0.0);
}

}  // namespace
