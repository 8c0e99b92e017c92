#pragma once

#include "game/controls.h"
#include "game/screenstate.h"
#include "rules/board.h"
#include "rules/geometry.h"
#include "rules/keys.h"
#include "rules/options.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// What the home and levels screens send down the command channel. The number is what they
// store before they poke the panel; numbers without a name here do nothing. Two of them leave
// the panel (showing the board and starting, quitting): GameSession::runOptionCommand takes
// those routes, the panel's own runOptionCommand only the option changes.
enum class OptionCommand {
    SelectWords = 1,
    SelectReverseWords = 2,
    SelectNumbers = 3,
    SelectAlphabet = 4,
    SelectExtreme = 5,
    VerticalOff = 8,
    VerticalOn = 9,
    UfoOff = 10,
    UfoOn = 11,
    ShowBoardAndStart = 12,
    QuitGame = 13,
    MoveRightOn = 14,
    MoveLeftOn = 15,
    PlusOn = 16,
    SuperPlusOn = 17,
};

// The kinds that have a sample line on the idle board. Own has none.
enum class SampleKind { Words, Numbers, Alphabet, Extreme };

// One key typed into the own-word box: the key code its key-down and key-up carry and the
// character its key-press carries (0 for keys that type no character, such as Delete).
struct OwnKey {
    int keyCode = 0;
    int character = 0;
    bool operator==(const OwnKey&) const = default;
};

// The options panel of the horizontal window, without any drawing. Every control keeps its
// value, visibility, caption and tooltip; a change of value runs that control's reaction at
// once, before the setter returns, so reactions nest exactly as the window's change handlers
// do, and the order of their steps decides the outcome. Setting a value to what it already is
// runs nothing. The re-entry guards are what stop the nesting.
//
// The panel owns the one GameOptions record: its fields are the controls' values, and the
// games read it live through options(). The games' own writes (an own answer fixing the
// length range, Auto raising the maximum) come through the OptionsPort methods and run the
// same reactions as a player's change.
//
// The panel is created as the window is: Words and All Blank checked, lengths 3 and 3, the
// longest-word Max 14 and the options screen up. Whether its window is on screen it reads from
// the screens' one owner.
class OptionsPanel : public OptionsPort {
  public:
    // The shortest word's scroll bar runs from 3 to this.
    static constexpr int MinLengthMax = MinLengthTop;

    // board: the horizontal board, whose cell 0 is the legend and whose sample cells the
    // panel writes. screens: where the panel learns whether its window is on screen (the
    // focus rule never pulls a hidden window forward) and asks for the keyboard focus.
    // maxLimit: the columns a non-word answer may use, 26 or 20.
    OptionsPanel(Board& board, ScreenState& screens, int maxLimit = 26);

    // --- OptionsPort: the games' view of the panel ---
    const GameOptions& options() const override { return options_; }
    // The record itself, written without any reaction: for tools that replay a stored state.
    GameOptions& record() { return options_; }
    int maxLimit() const override { return maxLimit_; }
    void setMaxLengthMax(int max) override;
    void setMinLength(int value) override;
    void setMaxLength(int value) override;
    void showMinLabel() override;
    void showMaxLabel() override;
    void setOwnText(const std::string& text) override;
    // txtOwn shown, and the keyboard in it: a start found the own word unfinished.
    void showOwnBox();
    // A game takes the options into play: every control and the panel's frames, labels and
    // Exit button leave the screen.
    void beginPlay() override;
    // While the frame around the kinds shows, the player can still change the options.
    bool beingEdited() const override { return showing(ScreenItem::KindFrame); }

    // --- the player and the other screens ---
    // A player's click on a check box: ignored while the box is hidden; otherwise the value
    // flips and the box's reaction runs. Only check boxes can be clicked.
    void click(Control c);
    // Another screen setting a value: a check box 0 or 1, a scroll bar within its range
    // (RuleFailure otherwise). The reaction runs only if the value changes.
    void setValue(Control c, int value);
    // The longest-word scroll bar's Max; a value above it comes down, with its reaction.
    void setMax(int max) { setMaxLengthMax(max); }
    // The player drags a scroll bar's thumb to value: the value follows the thumb and the
    // bar's Scroll reaction runs. Ignored while the bar is hidden or the thumb stays put. (The
    // change the toolkit reports when the thumb is let go finds the same state and repeats
    // what Scroll did; it is not modelled.)
    void scroll(Control c, int value);
    // Keys typed into txtOwn, each through the box's key filters and then its change reaction
    // when the text changed. The caret stays at the end of the text. Nothing happens while the
    // box is hidden.
    void ownKey(OwnKey key);
    void ownClick();
    // The key-down (and key-up) filter of txtOwn: whether a key code passes. Space never does;
    // Delete, Backspace and the arrows always do; letter and digit keys do while the word has
    // room. A front end uses it to cancel the keys the box must not act on.
    bool ownKeyPasses(int keyCode) const;
    // The command channel's option changes: the code another screen left in mINDEX. Showing
    // the board and quitting leave the panel; here they do nothing (the session routes them).
    void runOptionCommand(int code);
    void runOptionCommand(OptionCommand code) { runOptionCommand(static_cast<int>(code)); }

    // --- the window's own steps that involve the panel ---
    // Start-up's idle sample: the first three kinds, the legend and help labels, and the
    // sample line DUET over the answer CUTE with the marks a check gives them.
    void showIntroSample();
    // Home on this window, the panel's share of it, in order: the Exit button, the legend,
    // help labels and sample cells, the check boxes, Own back to Words, the frames and length
    // controls, the sample of the kind, and the moves, increments and UFO cleared. The window
    // hides the board cells before calling this, and does the score, the status line, the hint
    // and the tokens itself.
    void returnHome();
    // The sample line of the checked kind in the sample cells, with the sample marks (the
    // vertical board's Home writes this window's sample this way).
    void writeKindSampleWithMarks();
    // The sample letters of a kind, or, while the game is on the board, every cell hidden.
    void showKindSample(SampleKind kind);
    // The allowed length range after a change of board or UFO.
    void applyLengthRules();

    // --- screen state ---
    bool windowOnScreen() const { return screens_.horizontalShown(); }
    bool showing(ScreenItem item) const;
    void setMaxLimit(int limit) { maxLimit_ = limit; }
    // The longest length as the home screen shows it (lblLength): every change of vsbMax
    // writes it, and the home screen's own choices do.
    int homeLength() const { return homeLength_; }
    void setHomeLength(int length) { homeLength_ = length; }

    // --- read access ---
    int value(Control c) const;
    bool visible(Control c) const { return visible_[index(c)]; }
    // A check box's caption; lblMin's and lblMax's text for the scroll bars; empty for txtOwn.
    const std::string& caption(Control c) const { return caption_[index(c)]; }
    const std::string& tooltip(Control c) const { return tooltip_[index(c)]; }
    int maxLengthMax() const { return options_.maxLengthMax; }
    const std::string& ownText() const { return options_.ownWord; }
    bool kindGuard() const { return kindGuard_; }
    bool moveGuard() const { return moveGuard_; }
    bool plusGuard() const { return plusGuard_; }
    bool ownWordFull() const { return ownWordFull_; }
    const Board& board() const { return board_; }

  private:
    static std::size_t index(Control c) { return static_cast<std::size_t>(c); }
    bool& flag(Control c);
    bool checked(Control c) const;
    void setCheck(Control c, bool on);
    void show(Control c, bool on) { visible_[index(c)] = on; }
    void show(ScreenItem item, bool on);
    void react(Control c);
    void focusRule();
    void focusStartAlways();
    int ownLimit() const { return options_.ufo ? maxLimit_ - UfoCountColumns : maxLimit_; }
    void writeLengthLabels();
    void capToColumn(int cap);
    void writeSampleLetters(SampleKind kind);
    void writeSampleMarks();
    void showSampleCells();

    // The reactions, one per control event, each given the control that changed; reaction()
    // names each control's.
    using Reaction = void (OptionsPanel::*)(Control);
    static Reaction reaction(Control c);
    void wordsClick(Control);
    void fixedKindClick(Control kind);
    void ownClickReaction(Control);
    void ufoClick(Control);
    void verticalClick(Control);
    void reverseClick(Control);
    void autoClick(Control);
    void moveClick(Control self);
    void allBlankClick(Control);
    void plusClick(Control self);
    void maxLengthChange(Control);
    void minLengthChange(Control);
    void ownTextChanged(Control);
    // The scroll bars' reactions, for a change (arrows, another screen) or a drag.
    void maxLengthChanged(bool scrolled);
    void minLengthChanged(bool scrolled);
    int ownCharFilter(int character);

    Board& board_;
    ScreenState& screens_;
    int maxLimit_;
    GameOptions options_;
    std::array<bool, ControlCount> visible_{};
    std::array<std::string, ControlCount> caption_;
    std::array<std::string, ControlCount> tooltip_;
    static constexpr int MaxReactionDepth = 64;
    int reactionDepth_ = 0;
    bool kindGuard_ = false;
    bool moveGuard_ = false;
    bool plusGuard_ = false;
    bool ownWordFull_ = false;
    int homeLength_ = 3;
};

} // namespace lexora
