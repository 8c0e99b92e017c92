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

Screen GameSession::pressStart() {
    switch (routeStart(panel_, messages_)) {
    case StartRoute::Refused:
        return Screen::Same;
    case StartRoute::Vertical:
        // The horizontal window leaves the screen; the vertical board takes the game.
        panel_.setWindowOnScreen(false);
        startVertical();
        return Screen::Vertical;
    case StartRoute::Horizontal:
        break;
    }
    panel_.setWindowOnScreen(true);
    active_ = &horizontal_;
    horizontal_.start();
    return Screen::Horizontal;
}

LineGame::StartResult GameSession::startVertical() {
    active_ = &vertical_;
    return vertical_.start();
}

Screen GameSession::playChosenGame() {
    // The window comes forward first, so that the game's start finds it on screen.
    panel_.setWindowOnScreen(true);
    levelInPlay_ = 0;
    const Screen to = pressStart();
    return to == Screen::Same ? Screen::Horizontal : to;
}

Screen GameSession::playLevel(int level) {
    const std::vector<Level>& levels = levelsOfFamily(family_);
    if (level < 1 || level > static_cast<int>(levels.size())) return Screen::Same;
    runLevelSteps(panel_, levels[static_cast<std::size_t>(level - 1)].steps);
    const Screen to = playChosenGame();
    levelInPlay_ = level;
    return to;
}

std::string GameSession::levelCaption() const {
    const std::vector<Level>& levels = levelsOfFamily(family_);
    if (levelInPlay_ < 1 || levelInPlay_ > static_cast<int>(levels.size())) return {};
    const std::string_view entry = levels[static_cast<std::size_t>(levelInPlay_ - 1)].entry;
    // The entry after its number ("9. "), its blanks run together.
    std::string words;
    const std::size_t dot = entry.find(". ");
    for (char c : entry.substr(dot == std::string_view::npos ? 0 : dot + 2))
        if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return "Level " + std::to_string(levelInPlay_) + ": " + words;
}

Screen GameSession::runOptionCommand(int code) {
    switch (static_cast<OptionCommand>(code)) {
    case OptionCommand::ShowBoardAndStart:
        return playChosenGame();
    case OptionCommand::QuitGame:
        return quit();
    default:
        panel_.runOptionCommand(code);
        return Screen::Same;
    }
}

LineGame& GameSession::activeGame() {
    if (active_) return *active_;
    return panel_.options().vertical ? vertical_ : horizontal_;
}

Screen GameSession::homeFromHorizontal() {
    // A key pressed on Home marks its next click as the key's own, and that click is ignored.
    if (horizontal_.swallowHomeClick()) return Screen::Same;
    levelInPlay_ = 0;
    horizontal_.home();
    panel_.returnHome();
    panel_.setWindowOnScreen(false);
    return Screen::Home;
}

Screen GameSession::homeFromVertical() {
    if (vertical_.swallowHomeClick()) return Screen::Same;
    levelInPlay_ = 0;
    vertical_.home();
    panel_.writeKindSampleWithColours();
    clearOneGameOptions();
    return Screen::Home;
}

Screen GameSession::homeFromLevels() {
    clearOneGameOptions();
    return Screen::Home;
}

void GameSession::clearOneGameOptions() {
    for (const Control c : {Control::MoveRight, Control::MoveLeft, Control::Plus,
                            Control::SuperPlus, Control::Ufo, Control::Vertical})
        panel_.setValue(c, 0);
}

} // namespace lexora
