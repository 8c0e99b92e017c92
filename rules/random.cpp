/*
 * Seeds the program's generator from the system clock's current tick count.
 */
#include "random.h"

#include <chrono>

namespace lexora {

std::uint64_t SeededRandom::clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace lexora
