#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace lexora {

// Uniform single-precision draws in [0, 1). The answer formulas form their products in double
// precision from these 24-bit values, so a scripted source reproduces any game to the digit.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

// The program's own generator: seeded once (from the clock in the program).
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t clockSeed();
    float next() override {
        // 24 random bits scaled by 2^-24: every value exactly representable, never 1.
        return static_cast<float>(engine_() >> 40) * 0x1.0p-24f;
    }

  private:
    std::mt19937_64 engine_;
};

// Thrown when a scripted source is asked for a draw it does not hold.
class DrawsExhausted : public std::runtime_error {
  public:
    DrawsExhausted() : std::runtime_error("no random draw left") {}
};

// Hands out the draws it was given, in order.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
    void push(float r) { draws_.push_back(r); }
    void replace(std::deque<float> draws) { draws_ = std::move(draws); }
    std::size_t pending() const { return draws_.size(); }
    float next() override {
        if (draws_.empty()) throw DrawsExhausted();
        const float r = draws_.front();
        draws_.pop_front();
        return r;
    }

  private:
    std::deque<float> draws_;
};

} // namespace lexora
