#pragma once

#include <string>

namespace lexora {

// The options panel's controls, as values. The panel owns the one
// record; both boards read it live, at the moments the rules need a value.
struct GameOptions {
    bool words = true;          // Check1
    bool numbers = false;       // Check2
    bool alphabet = false;      // Check3
    bool allBlank = true;       // Check4
    bool extreme = false;       // Check5
    bool moveRight = false;     // Check6 ("Move Down" on the vertical board)
    bool moveLeft = false;      // Check7 ("Move Up")
    bool plus = false;          // Check8
    bool superPlus = false;     // Check9
    bool autoIncrement = false; // Check10
    bool own = false;           // Check11
    bool ufo = false;           // Check12
    bool reverse = false;       // Check14
    bool vertical = false;      // Check15
    int minLength = 3;          // vsbMin value
    int maxLength = 3;          // vsbMax value
    int maxLengthMax = 14;      // vsbMax's Max
    std::string ownWord = "Type your Own Word / Number Here"; // txtOwn text

    bool operator==(const GameOptions&) const = default;
};

// The on/off options by the names a saved game and the script driver write them with.
struct OptionFlag {
    const char* name;
    bool GameOptions::*field;
};
inline constexpr OptionFlag OptionFlags[] = {
    {"words", &GameOptions::words},
    {"numbers", &GameOptions::numbers},
    {"alphabet", &GameOptions::alphabet},
    {"allBlank", &GameOptions::allBlank},
    {"extreme", &GameOptions::extreme},
    {"moveRight", &GameOptions::moveRight},
    {"moveLeft", &GameOptions::moveLeft},
    {"plus", &GameOptions::plus},
    {"superPlus", &GameOptions::superPlus},
    {"autoIncrement", &GameOptions::autoIncrement},
    {"own", &GameOptions::own},
    {"ufo", &GameOptions::ufo},
    {"reverse", &GameOptions::reverse},
    {"vertical", &GameOptions::vertical},
};

// No answer is shorter: the shortest word drawn, the least own word, the least maximum length.
inline constexpr int ShortestLength = 3;

inline constexpr const char* OwnWordPlaceholder = "Type your Own Word / Number Here";

// What a game may do to the panel while it starts or scores. Every write goes through the
// panel, so that its reactions run before the game's next step, exactly as a click would.
class OptionsPort {
  public:
    virtual ~OptionsPort() = default;

    virtual const GameOptions& options() const = 0;
    virtual int maxLimit() const = 0; // columns a non-word answer may use: 26, or 20

    virtual void setMaxLengthMax(int max) = 0; // vsbMax's Max (a value above it comes down)
    virtual void setMinLength(int value) = 0;  // vsbMin's value
    virtual void setMaxLength(int value) = 0;  // vsbMax's value
    virtual void showMinLabel() = 0;           // lblMin shows vsbMin's value
    virtual void showMaxLabel() = 0;           // lblMax shows vsbMax's value

    virtual void setOwnText(const std::string& text) = 0;

    // A game on the horizontal board takes the options into play: from this step of its start
    // until Home they are no longer being edited (the panel's controls leave the player's
    // reach, and the reactions that run later in the start see them so).
    virtual void beginPlay() = 0;
    // The options are being edited: no game has taken them into play since Home. The life
    // tokens of the horizontal board do nothing meanwhile.
    virtual bool beingEdited() const = 0;
};

// The record alone, without the panel's reactions: writes land as they are. Serves the rules
// where no panel exists (tests, tools) and as the state the panel model keeps.
class RecordOptions : public OptionsPort {
  public:
    explicit RecordOptions(int maxLimit = 26) : maxLimit_(maxLimit) {}

    GameOptions& record() { return options_; }
    const GameOptions& options() const override { return options_; }
    int maxLimit() const override { return maxLimit_; }
    void setMaxLimit(int limit) { maxLimit_ = limit; }

    void setMaxLengthMax(int max) override {
        options_.maxLengthMax = max;
        if (options_.maxLength > max) options_.maxLength = max;
    }
    void setMinLength(int value) override { options_.minLength = value; }
    void setMaxLength(int value) override { options_.maxLength = value; }
    void showMinLabel() override {}
    void showMaxLabel() override {}
    void setOwnText(const std::string& text) override { options_.ownWord = text; }
    void beginPlay() override { beingEdited_ = false; }
    bool beingEdited() const override { return beingEdited_; }
    void setBeingEdited(bool on) { beingEdited_ = on; }

  private:
    GameOptions options_;
    int maxLimit_;
    bool beingEdited_ = true;
};

} // namespace lexora
