#include "session.h"

#include "game/levels.h"

namespace lexora {

GameSession::GameSession(MessageSink& messages, int maxLimit, std::unique_ptr<RandomSource> random)
    : messages_(messages), random_(std::move(random)),
      horizontal_(LineGame::Kind::Horizontal, panel_, messages_, *random_, words_),
      vertical_(LineGame::Kind::Vertical, panel_, messages_, *random_, words_),
      panel_(horizontal_.board_, maxLimit) {}

GameSession::GameSession(MessageSink& messages, int maxLimit, std::uint64_t seed)
    : GameSession(messages, maxLimit, std::make_unique<SeededRandom>(seed)) {}

void GameSession::startUp() {
    horizontal_.resetForStartUp();
    panel_.showIntroSample();
}

StartRoute GameSession::pressStart() {
    const StartRoute route = routeStart(panel_, messages_);
    switch (route) {
    case StartRoute::Refused:
        break;
    case StartRoute::Vertical:
        // The horizontal window hides; the vertical board takes the game.
        panel_.setWindowOnScreen(false);
        active_ = &vertical_;
        break;
    case StartRoute::Horizontal:
        panel_.setWindowOnScreen(true);
        active_ = &horizontal_;
        horizontal_.start();
        break;
    }
    return route;
}

LineGame::StartResult GameSession::startVertical() {
    active_ = &vertical_;
    return vertical_.start();
}

LineGame& GameSession::activeGame() {
    if (active_) return *active_;
    return panel_.options().vertical ? vertical_ : horizontal_;
}

void GameSession::homeFromHorizontal() {
    horizontal_.home();
    panel_.returnHome();
}

void GameSession::homeFromVertical() {
    vertical_.home();
    panel_.writeKindSampleWithMarks();
    clearOneGameOptions();
}

void GameSession::homeFromLevels() {
    clearOneGameOptions();
}

void GameSession::clearOneGameOptions() {
    for (const Control c : {Control::MoveRight, Control::MoveLeft, Control::Plus,
                            Control::SuperPlus, Control::Ufo, Control::Vertical})
        panel_.setValue(c, 0);
}

bool GameSession::playLevel(int level) {
    const std::vector<Level>& levels = levelsOfFamily(family_);
    if (level < 1 || level > static_cast<int>(levels.size())) return false;
    runLevelSteps(panel_, levels[static_cast<std::size_t>(level - 1)].steps);
    return true;
}

} // namespace lexora
