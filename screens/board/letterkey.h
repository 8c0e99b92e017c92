#pragma once

#include "rules/lettermarks.h"
#include "screens/widgets/hoverbutton.h"
#include "screens/widgets/paintedtext.h"

namespace lexora {

// One key of the letter row under a board: a character of the game's alphabet, painted in the
// colour of the best mark it has earned in the palette in force, or the Backspace key (an
// arrow). Pressing it types as the keyboard's key would; the board decides what that means.
class LetterKey : public HoverButton, public PaintsText {
    Q_OBJECT
  public:
    // `character` is 'A'..'Z' or '0'..'9'; 0 makes the Backspace key.
    explicit LetterKey(char character, QWidget* parent = nullptr);

    char character() const { return character_; }
    bool isBackspace() const { return character_ == 0; }
    KeyMark mark() const { return mark_; }
    // Shows the mark and names the key for a screen reader ("E, correct").
    void setMark(KeyMark mark);

    std::vector<PaintedText> paintedTexts(const QFont* assumed = nullptr) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    char character_;
    KeyMark mark_ = KeyMark::Untried;
};

} // namespace lexora
