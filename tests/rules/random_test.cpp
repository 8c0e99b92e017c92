// The program's own generator: a seed replays the same game on every machine.
#include "rules/random.h"

#include <gtest/gtest.h>

using namespace lexora;

namespace {

TEST(SeededRandom, FirstDrawsOfASeedArePinned) {
    // mt19937_64 is fully specified by the standard; these are its top 24 bits for seed 42,
    // scaled by 2^-24. A change here breaks every recorded `seed` script.
    SeededRandom r(42);
    EXPECT_EQ(r.next(), 12669407 * 0x1.0p-24f);
    EXPECT_EQ(r.next(), 10721167 * 0x1.0p-24f);
    EXPECT_EQ(r.next(), 12618902 * 0x1.0p-24f);
}

TEST(ScriptedRandom, HandsOutItsDrawsThenRefuses) {
    ScriptedRandom r{0.5f, 0.25f};
    EXPECT_EQ(r.next(), 0.5f);
    EXPECT_EQ(r.next(), 0.25f);
    EXPECT_THROW(r.next(), DrawsExhausted);
}

} // namespace
