#pragma once

namespace lexora {

// The family of games chosen on the home screen (mNuvo: 0, 1, 2). The levels screen and the
// help pages follow it.
enum class Family { Unchosen, Normal, Ufo };

} // namespace lexora
