#include "session.h"
#include "game/gameid.h"
#include "game/recordid.h"

#include "game/levels.h"
#include "rules/failure.h"

namespace lexora {

GameSession::GameSession(MessageSink& messages, int maxLimit, std::unique_ptr<RandomSource> random)
    : messages_(messages), random_(std::move(random)),
      horizontal_(LineGame::Kind::Horizontal, panel_, messages_, capture_, words_),
      vertical_(LineGame::Kind::Vertical, panel_, messages_, capture_, words_),
      panel_(horizontal_.board_, screens_, maxLimit) {}

GameSession::GameSession(MessageSink& messages, int maxLimit, std::uint64_t seed)
    : GameSession(messages, maxLimit, std::make_unique<SeededRandom>(seed)) {}

void GameSession::startUp() {
    screenLimit_ = panel_.maxLimit();
    horizontal_.resetForStartUp();
    panel_.showIntroSample();
}

Screen GameSession::pressStart() {
    switch (routeStart(panel_, messages_)) {
    case StartRoute::Refused:
        return Screen::Same;
    case StartRoute::OwnWordDue:
        // The box comes back, with the keyboard in it, for the word to be finished.
        panel_.showOwnBox();
        return Screen::Same;
    case StartRoute::Vertical:
        // The horizontal window leaves the screen; the vertical board takes the game.
        screens_.setHorizontalShown(false);
        startVertical();
        return Screen::Vertical;
    case StartRoute::Horizontal:
        break;
    }
    screens_.setHorizontalShown(true);
    active_ = &horizontal_;
    startOn(horizontal_);
    return Screen::Horizontal;
}

LineGame::StartResult GameSession::startVertical() {
    active_ = &vertical_;
    return startOn(vertical_);
}

Screen GameSession::playChosenGame() {
    // The window comes forward first, so that the game's start finds it on screen.
    screens_.setHorizontalShown(true);
    levelInPlay_ = 0;
    const Screen to = pressStart();
    return to == Screen::Same ? Screen::Horizontal : to;
}

Screen GameSession::playLevel(int level) {
    const std::vector<Level>& levels = levelsOfFamily(family_);
    if (level < 1 || level > static_cast<int>(levels.size())) return Screen::Same;
    // The recipe and the start that follows it: that start belongs to this level.
    pendingLevel_ = level;
    try {
        runLevelSteps(panel_, levels[static_cast<std::size_t>(level - 1)].steps);
        const Screen to = playChosenGame();
        pendingLevel_ = 0;
        levelInPlay_ = level;
        return to;
    } catch (...) {
        pendingLevel_ = 0;
        throw;
    }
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
    if (swallowHomeClick(LineGame::Kind::Horizontal)) return Screen::Same;
    if (record_ && record_->board == LineGame::Kind::Horizontal) leaveOpenGame(LeftBy::Home);
    levelInPlay_ = 0;
    horizontal_.home();
    panel_.returnHome();
    screens_.setHorizontalShown(false);
    return Screen::Home;
}

Screen GameSession::homeFromVertical() {
    if (swallowHomeClick(LineGame::Kind::Vertical)) return Screen::Same;
    if (record_ && record_->board == LineGame::Kind::Vertical) leaveOpenGame(LeftBy::Home);
    levelInPlay_ = 0;
    vertical_.home();
    panel_.writeKindSampleWithMarks();
    clearOneGameOptions();
    // A game id's own column limit held for its game only: home is the screen's again.
    if (screenLimit_ > 0) panel_.setMaxLimit(screenLimit_);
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

Screen GameSession::quit() {
    leaveOpenGame(LeftBy::Quit);
    return Screen::Quit;
}

// ---------------------------------------------------------------------------------------------
// The record

namespace {

// Copies a start's draws only while the start runs, also when a draw is missing.
class CaptureScope {
  public:
    CaptureScope(CapturingRandom& random, std::vector<float>& into) : random_(random) {
        random_.captureInto(&into);
    }
    ~CaptureScope() { random_.captureInto(nullptr); }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

  private:
    CapturingRandom& random_;
};

} // namespace

CarriedState GameSession::carriedOf(const LineGame& game) const {
    CarriedState c;
    c.score = game.state_.score;
    c.tokens = game.tokens_;
    c.hintVisible = game.hint_.offered;
    c.increment = game.state_.increment;
    c.lastKey = game.state_.lastKey;
    c.checkedLine = game.state_.checkedLine;
    return c;
}

void GameSession::putCarried(LineGame& game, const CarriedState& c) {
    game.state_.score = c.score;
    game.tokens_ = c.tokens;
    game.hint_.offered = c.hintVisible;
    game.state_.increment = c.increment;
    game.state_.lastKey = c.lastKey;
    game.state_.checkedLine = c.checkedLine;
}

bool GameSession::gameOpen() const {
    if (!record_) return false;
    const LineGame& game = record_->board == LineGame::Kind::Vertical ? vertical_ : horizontal_;
    return game.started() && game.gameEnd().ending == Ending::None;
}

int GameSession::linesCheckedInGame() const {
    if (!record_) return 0;
    const LineGame& game = record_->board == LineGame::Kind::Vertical ? vertical_ : horizontal_;
    return game.checksMade() - checksAtStart_;
}

void GameSession::leaveOpenGame(LeftBy by) {
    if (!gameOpen()) return;
    if (observer_ && !replaying_) observer_->gameLeft(*record_, by);
    record_.reset();
}

LineGame::StartResult GameSession::startOn(LineGame& game) {
    GameRecord next;
    next.board = game.isVertical() ? LineGame::Kind::Vertical : LineGame::Kind::Horizontal;
    next.maxLimit = panel_.maxLimit();
    next.family = family_;
    next.level = pendingLevel_;
    next.options = panel_.options();
    next.carried = carriedOf(game);
    const bool recordedBoard = record_ && record_->board == next.board;
    const bool wasOpen = gameOpen();

    LineGame::StartResult result;
    {
        const CaptureScope capture(capture_, next.draws);
        result = game.start();
    }
    if (result == LineGame::StartResult::Swallowed) {
        // Only the Space mark and the hint's caption changed: a move of the game on the board.
        if (recordedBoard) {
            record_->moves.push_back(Move::start());
            if (observer_ && !replaying_) observer_->moveApplied(*record_, false);
        }
        return result;
    }
    if (wasOpen) leaveOpenGame(LeftBy::New);
    record_.reset();
    tokensBought_ = 0;
    checked_.clear();
    if (result == LineGame::StartResult::Started) {
        next.answer = game.state().answer;
        next.answerGiven = answerGiven_;
        checksAtStart_ = game.checksMade();
        // Hard and Strict hold the board this game is on.
        modes_.gameStarted(next.options, startModes_.value_or(modes_.chosen()));
        next.modes = modes_.inForce();
        horizontal_.setLineGate(&game == &horizontal_ ? &modes_ : nullptr);
        vertical_.setLineGate(&game == &vertical_ ? &modes_ : nullptr);
        record_ = std::move(next);
        if (observer_ && !replaying_) observer_->gameStarted(*record_);
    }
    return result;
}

void GameSession::play(Move move) {
    apply(activeGame(), move);
}

void GameSession::play(LineGame::Kind board, Move move) {
    apply(gameOn(board), move);
}

bool GameSession::swallowHomeClick(LineGame::Kind board) {
    LineGame& game = gameOn(board);
    if (game.state().lastKey != KeySpace) return false;
    // Exactly what a button pressed on purpose does to the mark.
    apply(game, Move::clearSpace());
    return true;
}

void GameSession::apply(LineGame& game, Move move) {
    const int checks = game.checksMade();
    const Ending before = game.gameEnd().ending;
    bool bought = false; // a token took effect: told once the record names it
    switch (move.kind) {
    case Move::Kind::Type:
        // A key that types nothing is no move at all.
        if (!isTypingKey(move.value)) return;
        game.typeKey(static_cast<char>(move.value));
        break;
    case Move::Kind::Space:
        game.pressSpace();
        break;
    case Move::Kind::Esc:
        game.pressEsc();
        break;
    case Move::Kind::F5:
        game.switchStatusLine();
        break;
    case Move::Kind::Backspace:
        game.eraseLastTyped();
        break;
    case Move::Kind::Erase:
        game.mouseDown(move.value, 2);
        break;
    case Move::Kind::Token: {
        const bool had =
            move.value >= 0 && move.value < TokenCount && game.tokenVisible(move.value);
        game.clickToken(move.value);
        if (had && !game.tokenVisible(move.value)) {
            ++tokensBought_;
            bought = true;
        }
        break;
    }
    case Move::Kind::Hint:
        game.clickHint();
        break;
    case Move::Kind::Start:
        // Through startOn, so that a start that is not swallowed begins a new record.
        startOn(game);
        return;
    case Move::Kind::ClearSpace:
        game.forgetSpaceMark();
        break;
    }

    const bool recorded =
        record_ && (record_->board == LineGame::Kind::Vertical) == game.isVertical();
    if (!recorded) return;
    record_->moves.push_back(move);
    if (game.checksMade() != checks) {
        // Read off the board, whose check has just marked it.
        CheckedLine line = checkedLineOf(game, game.lastCheckedLine(), 0, panel_.options().ufo);
        line.givenCorrect = modes_.checkedGiven(line.letters);
        checked_.lines.push_back(std::move(line));
    }
    if (bought) checked_.tokens.push_back({checked_.lines.size(), linesBoughtBy(move.value)});
    if (!observer_ || replaying_) return;
    // After the move is in the record: the observer reads which token it was from there.
    if (bought) observer_->tokenBought(*record_);
    observer_->moveApplied(*record_, game.checksMade() != checks);
    const GameEnd& end = game.gameEnd();
    if (before == Ending::None && end.ending != Ending::None)
        observer_->gameEnded(*record_,
                             GameOutcome{end.ending, end.lines, tokensBought_, game.state().score});
}

std::optional<std::string> GameSession::resume(const GameRecord& record) {
    leaveOpenGame(LeftBy::New);
    LineGame& game = gameOn(record.board);
    panel_.record() = record.options;
    panel_.setMaxLimit(record.maxLimit);
    screens_.setHorizontalShown(record.board == LineGame::Kind::Horizontal);
    family_ = record.family;
    active_ = &game;
    putCarried(game, record.carried);

    ScriptedRandom draws;
    for (const float r : record.draws)
        draws.push(r);
    RandomSource& own = capture_.source();
    capture_.setSource(draws);
    replaying_ = true;
    pendingLevel_ = record.level;
    std::optional<std::string> failure;
    if (record.answerGiven) {
        game.giveAnswer(record.answer);
        answerGiven_ = true;
    }
    startModes_ = record.modes;
    try {
        const LineGame::StartResult started = startOn(game);
        startModes_.reset();
        game.giveAnswer(std::nullopt);
        answerGiven_ = false;
        if (started != LineGame::StartResult::Started)
            failure = "the game does not start";
        else if (game.state().answer != record.answer)
            failure = "the word list does not give this game's answer";
        else if (draws.pending() != 0)
            failure = "the start leaves draws unused";
        capture_.setSource(own);
        if (!failure)
            for (const Move& m : record.moves) {
                // Only a swallowed start belongs inside a game.
                if (m.kind == Move::Kind::Start && game.state().lastKey != KeySpace) {
                    failure = "a start inside the game";
                    break;
                }
                // A mode the player switched off stops holding where it did.
                modes_.setInForce(record.modesBefore(record_ ? record_->moves.size() : 0));
                apply(game, m);
            }
        if (!failure && record_) {
            record_->hardOffAt = record.hardOffAt;
            record_->strictOffAt = record.strictOffAt;
        }
    } catch (const DrawsExhausted&) {
        failure = "the record holds too few draws";
    } catch (const RuleFailure& e) {
        failure = std::string("a move fails: ") + e.what();
    }
    capture_.setSource(own);
    startModes_.reset();
    game.giveAnswer(std::nullopt);
    answerGiven_ = false;
    pendingLevel_ = 0;
    replaying_ = false;
    levelInPlay_ = failure ? 0 : record.level;
    if (failure) {
        game.home();
        record_.reset();
    }
    return failure;
}

bool GameSession::setModes(GameModes wanted) {
    const bool open = gameOpen();
    const GameModes now = modes_.inForce();
    const bool switchesOn = (wanted.hard && !now.hard) || (wanted.strict && !now.strict);
    // Switched on after a line was checked, a mode would hold the player to lines played
    // without it.
    modes_.setChosen(wanted);
    if (open && switchesOn && !modes_.lines().empty()) return false;
    if (!open) return true;
    if (switchesOn) {
        // Nothing checked yet: the game is played in the mode from its start.
        modes_.gameStarted(record_->options, wanted);
        record_->modes = modes_.inForce();
        record_->hardOffAt = record_->strictOffAt = -1;
        return true;
    }
    // Switched off: from here on, and the record says after how many moves.
    const int moves = static_cast<int>(record_->moves.size());
    if (now.hard && !wanted.hard) record_->hardOffAt = moves;
    if (now.strict && !wanted.strict) record_->strictOffAt = moves;
    modes_.setInForce({now.hard && wanted.hard, now.strict && wanted.strict});
    return true;
}

std::optional<std::string> GameSession::startIdentity(const GameIdentity& identity) {
    if (const std::string problem = gameIdProblem(identity); !problem.empty()) return problem;
    const bool vertical = identity.board == BoardKind::Vertical;
    // A vertical game's lines follow its column limit: played on a screen that holds that
    // many columns, in the layout it was played in, or not at all.
    const int screen = screenLimit_ > 0 ? screenLimit_ : panel_.maxLimit();
    if (vertical && identity.columns > screen)
        return "This game is played on the vertical board of " + std::to_string(identity.columns) +
               " columns, which needs a screen of at least 1280x1024.";
    panel_.setMaxLimit(vertical && identity.columns != 0 ? identity.columns : screen);
    const int limit = panel_.maxLimit();
    if (identity.kind != AnswerKind::Words && identity.kind != AnswerKind::Reverse &&
        identity.kind != AnswerKind::Own && static_cast<int>(identity.answer.size()) > limit)
        return "the answer is longer than this screen's board allows";
    leaveOpenGame(LeftBy::New);
    LineGame& game = vertical ? vertical_ : horizontal_;
    // The options go in as they are, without the panel's reactions, exactly as a resumed
    // game's do: the identity already holds what the reactions made of them.
    panel_.record() = optionsOf(identity, panel_.options());
    screens_.setHorizontalShown(!vertical);
    family_ = identity.family;
    active_ = &game;
    // A Space pending on the board would swallow this start: the player asked for the game.
    game.forgetSpaceMark();

    ScriptedRandom draws;
    for (const float r : drawsOf(identity))
        draws.push(r);
    RandomSource& own = capture_.source();
    capture_.setSource(draws);
    game.giveAnswer(identity.answer);
    answerGiven_ = true;
    // A game shared in Hard or Strict is played in them, whatever the player chose; an id
    // without modes leaves the player's own choice in force, as it always did.
    const GameModes chosen = modes_.chosen();
    startModes_ =
        GameModes{chosen.hard || identity.modes.hard, chosen.strict || identity.modes.strict};
    std::optional<std::string> failure;
    try {
        if (startOn(game) != LineGame::StartResult::Started)
            failure = "the game does not start";
        else if (game.state().answer != identity.answer)
            failure = "the board cannot hold this answer";
    } catch (const DrawsExhausted&) {
        failure = "the game asks for draws its id does not hold";
    }
    startModes_.reset();
    capture_.setSource(own);
    game.giveAnswer(std::nullopt);
    answerGiven_ = false;
    if (failure) {
        game.home();
        record_.reset();
    }
    return failure;
}

} // namespace lexora
