#pragma once
#include <cmath>

#include "script/script.h"

// What the script's operators and random(a, b) compute, shared by both
// ways the runtime evaluates expressions.
namespace zelk {

// The floating remainder with the sign of x, exactly as std::fmod gives it
// but without its slow loop. Worked in double: while |x / y| < 2^29 the
// truncated quotient q is exact (a float quotient that is not whole stays
// further than 2^-29 of it from every whole number), q * y fits the 53 bits
// of a double, and x - q * y is the exact remainder, which a float holds.
inline float remainderOf(float x, float y) {
    constexpr double kExactQuotient = 536870912.0;  // 2^29
    double quotient = static_cast<double>(x) / static_cast<double>(y);
    if (std::fabs(quotient) < kExactQuotient && std::fabs(y) <= 3.4028235e38f) {
        double whole = static_cast<double>(static_cast<int>(quotient));
        double r = static_cast<double>(x) - whole * static_cast<double>(y);
        return r == 0.0 ? std::copysign(0.f, x) : static_cast<float>(r);
    }
    return std::fmod(x, y);
}

inline float binaryOp(Op op, float x, float y) {
    switch (op) {
        case Op::Add: return x + y;
        case Op::Subtract: return x - y;
        case Op::Multiply: return x * y;
        case Op::Divide: return y == 0.f ? 0.f : x / y;
        case Op::Remainder: return y == 0.f ? 0.f : remainderOf(x, y);
        case Op::Less: return x < y ? 1.f : 0.f;
        case Op::Greater: return x > y ? 1.f : 0.f;
        case Op::LessEqual: return x <= y ? 1.f : 0.f;
        case Op::GreaterEqual: return x >= y ? 1.f : 0.f;
        case Op::Equal: return std::fabs(x - y) < 0.0001f ? 1.f : 0.f;
        case Op::NotEqual: return std::fabs(x - y) >= 0.0001f ? 1.f : 0.f;
        case Op::And: return x == 0.f ? 0.f : (y != 0.f ? 1.f : 0.f);
        case Op::Or: return x != 0.f ? 1.f : (y != 0.f ? 1.f : 0.f);
        default: return 0.f;
    }
}

inline float unaryOp(Op op, float x) { return op == Op::Not ? (x == 0.f ? 1.f : 0.f) : -x; }

// a + (n mod 10001) * (b - a) / 10000 for a random number n.
inline float randomBetween(float low, float high, int n) {
    int r = n % 10001;
    return low + static_cast<float>(r) * (high - low) / 10000.f;
}

}  // namespace zelk
