#pragma once

#include "screens/shell/session.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lexora {

// The controls of the home screen. The image numbers are the screen's own (there is no Image6);
// the last five are the orientation frame and the Length row's overlays and arrows.
enum class HomeItem {
    Image1,    // Words Normal
    Image2,    // Words Reverse
    Image3,    // Numbers
    Image4,    // Alphabet
    Image5,    // Extreme
    Image7,    // Custom
    Image8,    // Horizontal Board
    Image9,    // Vertical Board
    Image10,   // Normal Nuvo
    Image11,   // UFO Nuvo
    Image12,   // Play
    Image13,   // Quit
    Image14,   // Home
    Image15,   // Length (no action)
    Image16,   // Levels
    Image17,   // How to Play
    Image18,   // PLAIN
    Image19,   // Left
    Image20,   // Right
    Image21,   // UP
    Image22,   // MIXED
    Image23,   // MIRROR
    Image24,   // Orientation (a title, no action)
    Shape1,    // the light frame around the orientation choice
    Label1,    // "Maximum", over the Length picture, for word games
    LblLength, // the maximum length, over the Length picture's right end
    CmdLeft,   // shorter
    CmdRight,  // longer
};
inline constexpr int HomeItemCount = 28;

// The families of pictures, which the artwork tells apart by colour.
enum class PictureFamily {
    Family,
    Quit,
    Kind,
    Screen,
    Home,
    Board,
    Title,
    Orientation,
    Play,
    Length
};

// One picture of the column: its text, its slot (top edge, twips) and its family.
struct HomePicture {
    HomeItem item;
    const char* text;
    int top;
    PictureFamily family;
};

// Every picture, in the order of their slots on the screen's design.
inline constexpr std::array<HomePicture, 23> HomePictures = {{
    {HomeItem::Image17, "How to Play", 2160, PictureFamily::Screen},
    {HomeItem::Image24, "Orientation", 2160, PictureFamily::Title},
    {HomeItem::Image10, "Normal Nuvo", 2880, PictureFamily::Family},
    {HomeItem::Image1, "Words Normal", 2880, PictureFamily::Kind},
    {HomeItem::Image18, "PLAIN", 2880, PictureFamily::Orientation},
    {HomeItem::Image11, "UFO Nuvo", 3600, PictureFamily::Family},
    {HomeItem::Image2, "Words Reverse", 3600, PictureFamily::Kind},
    {HomeItem::Image8, "Horizontal Board", 3600, PictureFamily::Board},
    {HomeItem::Image19, "Left", 3600, PictureFamily::Orientation},
    {HomeItem::Image13, "Quit", 4320, PictureFamily::Quit},
    {HomeItem::Image3, "Numbers", 4320, PictureFamily::Kind},
    {HomeItem::Image20, "Right", 4320, PictureFamily::Orientation},
    {HomeItem::Image4, "Alphabet", 5040, PictureFamily::Kind},
    {HomeItem::Image21, "UP", 5040, PictureFamily::Orientation},
    {HomeItem::Image5, "Extreme", 5760, PictureFamily::Kind},
    {HomeItem::Image9, "Vertical Board", 5760, PictureFamily::Board},
    {HomeItem::Image22, "MIXED", 5760, PictureFamily::Orientation},
    {HomeItem::Image16, "Levels", 6480, PictureFamily::Screen},
    {HomeItem::Image23, "MIRROR", 6480, PictureFamily::Orientation},
    {HomeItem::Image7, "Custom", 7200, PictureFamily::Screen},
    {HomeItem::Image12, "Play", 7200, PictureFamily::Play},
    {HomeItem::Image14, "Home", 7920, PictureFamily::Home},
    {HomeItem::Image15, "Length", 8640, PictureFamily::Length},
}};

const HomePicture* homePicture(HomeItem item);
std::string_view homeItemName(HomeItem item);

// The stage is not kept anywhere: it is read off the set of pictures showing.
enum class HomeStage { TopMenu, ModeMenu, BoardMenu, OrientationMenu, PlayMenu };

// The two backgrounds, 0xBBGGRR: grey while the family, kind and board are chosen, dark grey
// from the board choice on.
inline constexpr Colour HomeGrey = 0x808080;
inline constexpr Colour HomeDarkGrey = 0x404040;

// The face names the orientation pictures give the boards, and the boards' own face.
inline constexpr const char* PlainFace = "Times New Roman";

// The home screen without any drawing: which controls show, the background, the shown maximum
// length, and every picture's action in the order it runs. Option changes go through the
// panel's command channel (or, for the length, straight to its longest-word scroll bar), so
// each runs the panel's reactions to their end before the action goes on.
//
// The menu owns the panel's homeLengthLabel hook while it lives: every change of the maximum
// length, whoever makes it, is mirrored in the shown length.
class HomeMenu {
  public:
    // What lies outside the home screen; every hook may be left empty.
    struct Hooks {
        std::function<void(const std::string&)> setCellFace; // the letters of both boards
        std::function<void(int)> familyChosen; // the levels screen's lists follow the family
        std::function<void()> showLevels;      // the levels screen comes up
        std::function<void()> showCustom;      // the horizontal window with its options panel
        std::function<void(int)> showHelp;     // help page 5 (Normal) or 8 (UFO)
        std::function<void()> bringToFront;    // the home screen visible and in front
        std::function<void()> hideScreen;      // the home screen hidden
        std::function<void(int)> lengthShown;  // the shown length changed
    };

    explicit HomeMenu(GameSession& session);
    ~HomeMenu();
    HomeMenu(const HomeMenu&) = delete;
    HomeMenu& operator=(const HomeMenu&) = delete;

    Hooks& hooks() { return hooks_; }

    // A click on a control: ignored while it is hidden. Pictures without an action (the
    // Length picture, the Orientation title, the overlays, the frame) do nothing.
    void click(HomeItem item);

    // The first menu on the grey background, shown and in front. Called by every Home button.
    // The orientation pictures, the frame and the Length row are left as they are: whichever
    // way the screen was left, they were hidden by then.
    void resetHomeToTopMenu();

    bool visible(HomeItem item) const { return visible_[index(item)]; }
    std::optional<HomeStage> stage() const;
    Colour background() const { return background_; }
    int shownLength() const { return shownLength_; }
    bool onScreen() const { return onScreen_; }
    void setOnScreen(bool on) { onScreen_ = on; }
    int mNuvo() const { return session_.mNuvo(); }

  private:
    static std::size_t index(HomeItem item) { return static_cast<std::size_t>(item); }
    void show(HomeItem item, bool on) { visible_[index(item)] = on; }
    void show(std::initializer_list<HomeItem> items, bool on);
    void setShownLength(int length);
    void command(OptionCommand code) { session_.panel().runOptionCommand(code); }
    void setCellFace(const std::string& face);
    void hideScreen();

    void chooseFamily(int nuvo);
    void chooseKind(OptionCommand code);
    void chooseBoard(bool vertical);
    void chooseOrientation(const char* face);
    void play();
    void lengthDown();
    void lengthUp();

    GameSession& session_;
    std::array<bool, HomeItemCount> visible_{};
    Colour background_ = HomeGrey;
    int shownLength_ = 3;
    bool onScreen_ = false;
    Hooks hooks_;
};

} // namespace lexora
