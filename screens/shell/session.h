#pragma once

#include "rules/linegame.h"
#include "rules/random.h"
#include "rules/wordlist.h"
#include "screens/horizontal/model/optionspanel.h"

#include <cstdint>

namespace lexora {

// Everything the screens share: the word list, the random source, the options panel (the one
// holder of the options) and the two boards' games.
class GameSession {
  public:
    GameSession(MessageSink& messages, int maxLimit, std::uint64_t seed)
        : messages_(messages), random_(seed),
          // The games only keep a reference to the panel here; it is built right after them
          // because it writes the horizontal board's sample cells.
          horizontal_(LineGame::Kind::Horizontal, panel_, messages_, random_, words_),
          vertical_(LineGame::Kind::Vertical, panel_, messages_, random_, words_),
          panel_(horizontal_.board(), maxLimit) {}

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    MessageSink& messages() { return messages_; }
    WordList& words() { return words_; }
    OptionsPanel& panel() { return panel_; }
    LineGame& horizontal() { return horizontal_; }
    LineGame& vertical() { return vertical_; }

    // The family chosen on the home screen: 0 until the player first picks one, 1 Normal,
    // 2 UFO. The home screen writes it; the levels screen and the help pages read it.
    int mNuvo() const { return mNuvo_; }
    void setMNuvo(int family) { mNuvo_ = static_cast<std::int16_t>(family); }

  private:
    MessageSink& messages_;
    WordList words_;
    SeededRandom random_;
    LineGame horizontal_;
    LineGame vertical_;
    OptionsPanel panel_;
    std::int16_t mNuvo_ = 0;
};

} // namespace lexora
