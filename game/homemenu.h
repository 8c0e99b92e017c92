#pragma once

#include "game/session.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora {

// The controls of the home screen, with each one's name on the screen (there is no Image6);
// the last five are the orientation frame and the Length row's overlays and arrows.
enum class HomeItem {
    WordsNormal,      // Image1
    WordsReverse,     // Image2
    Numbers,          // Image3
    Alphabet,         // Image4
    Extreme,          // Image5
    Custom,           // Image7
    HorizontalBoard,  // Image8
    VerticalBoard,    // Image9
    NormalFamily,     // Image10, "Normal Nuvo"
    UfoFamily,        // Image11, "UFO Nuvo"
    Play,             // Image12
    Quit,             // Image13
    Home,             // Image14
    Length,           // Image15 (no action)
    Levels,           // Image16
    HowToPlay,        // Image17
    OrientPlain,      // Image18, "PLAIN"
    OrientLeft,       // Image19
    OrientRight,      // Image20
    OrientUp,         // Image21, "UP"
    OrientMixed,      // Image22, "MIXED"
    OrientMirror,     // Image23, "MIRROR"
    OrientationTitle, // Image24 (a title, no action)
    OrientationFrame, // Shape1: the light frame around the orientation choice
    MaximumCaption,   // Label1: "Maximum", over the Length picture, for word games
    LengthValue,      // lblLength: the maximum length, over the Length picture's right end
    LengthDown,       // cmdLeft: shorter
    LengthUp,         // cmdRight: longer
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
    {HomeItem::HowToPlay, "How to Play", 2160, PictureFamily::Screen},
    {HomeItem::OrientationTitle, "Orientation", 2160, PictureFamily::Title},
    {HomeItem::NormalFamily, "Normal Nuvo", 2880, PictureFamily::Family},
    {HomeItem::WordsNormal, "Words Normal", 2880, PictureFamily::Kind},
    {HomeItem::OrientPlain, "PLAIN", 2880, PictureFamily::Orientation},
    {HomeItem::UfoFamily, "UFO Nuvo", 3600, PictureFamily::Family},
    {HomeItem::WordsReverse, "Words Reverse", 3600, PictureFamily::Kind},
    {HomeItem::HorizontalBoard, "Horizontal Board", 3600, PictureFamily::Board},
    {HomeItem::OrientLeft, "Left", 3600, PictureFamily::Orientation},
    {HomeItem::Quit, "Quit", 4320, PictureFamily::Quit},
    {HomeItem::Numbers, "Numbers", 4320, PictureFamily::Kind},
    {HomeItem::OrientRight, "Right", 4320, PictureFamily::Orientation},
    {HomeItem::Alphabet, "Alphabet", 5040, PictureFamily::Kind},
    {HomeItem::OrientUp, "UP", 5040, PictureFamily::Orientation},
    {HomeItem::Extreme, "Extreme", 5760, PictureFamily::Kind},
    {HomeItem::VerticalBoard, "Vertical Board", 5760, PictureFamily::Board},
    {HomeItem::OrientMixed, "MIXED", 5760, PictureFamily::Orientation},
    {HomeItem::Levels, "Levels", 6480, PictureFamily::Screen},
    {HomeItem::OrientMirror, "MIRROR", 6480, PictureFamily::Orientation},
    {HomeItem::Custom, "Custom", 7200, PictureFamily::Screen},
    {HomeItem::Play, "Play", 7200, PictureFamily::Play},
    {HomeItem::Home, "Home", 7920, PictureFamily::Home},
    {HomeItem::Length, "Length", 8640, PictureFamily::Length},
}};

const HomePicture* homePicture(HomeItem item);
std::string_view homeItemName(HomeItem item);

// The stage is not kept anywhere: it is read off the set of pictures showing.
enum class HomeStage { TopMenu, ModeMenu, BoardMenu, OrientationMenu, PlayMenu };

// The two backgrounds, 0xBBGGRR: grey while the family, kind and board are chosen, dark grey
// from the board choice on.
inline constexpr std::uint32_t HomeGrey = 0x808080;
inline constexpr std::uint32_t HomeDarkGrey = 0x404040;

// The face names the orientation pictures give the boards, and the boards' own face.
inline constexpr const char* PlainFace = "Times New Roman";

// The home screen without any drawing: which controls show, the background, the shown maximum
// length, the face chosen for the boards' letters, and every picture's action in the order it
// runs. Option changes go through the session's command channel (or, for the length, straight
// to the panel's longest-word scroll bar), so each runs the panel's reactions to their end
// before the action goes on. A click says where play goes: Play and Quit are the session's
// routes, Home, Levels, Custom and How to Play this menu's own; the program brings that screen
// forward. What the other screens follow (the face, the family, the shown length) is state
// they read after the click.
//
// The shown length is the panel's record of it: every change of the maximum length, whoever
// makes it, writes it there, and so do the menu's own choices.
class HomeMenu {
  public:
    explicit HomeMenu(GameSession& session);
    HomeMenu(const HomeMenu&) = delete;
    HomeMenu& operator=(const HomeMenu&) = delete;

    // A click on a control: ignored while it is hidden. Pictures without an action (the
    // Length picture, the Orientation title, the overlays, the frame) do nothing. Returns where
    // play goes: a board after Play, the end after Quit, the home screen on its first menu
    // after Home, the levels screen after Levels, the horizontal window with its options panel
    // as it stands after Custom, the family's first help page after How to Play; otherwise
    // Screen::Same (the choices stay on this screen).
    Screen click(HomeItem item);

    // The first menu on the grey background, on screen. Called on the way to every home
    // screen; the window brings itself to the front after it.
    // The orientation pictures, the frame and the Length row are left as they are: whichever
    // way the screen was left, they were hidden by then.
    void resetHomeToTopMenu();
    // Esc in any stage after the first: back to the first menu, as the Home picture does, and
    // the orientation choice, Play and the Length row (which Home never sees) hidden with it.
    // The options chosen so far stay. Returns Screen::Home, as the Home picture's click does;
    // in the first menu nothing happens (Screen::Same).
    Screen backToTopMenu();

    bool visible(HomeItem item) const { return visible_[index(item)]; }
    std::optional<HomeStage> stage() const;
    std::uint32_t background() const { return background_; }
    int shownLength() const { return session_.panel().homeLength(); }
    // The home screen is on screen, as the screens' one owner has it.
    bool onScreen() const { return session_.screens().homeShown(); }
    Family family() const { return session_.family(); }
    // The face the boards' letters take, as the latest choice left it (the orientation
    // pictures' faces, or the plain face that UFO, Levels and Custom put back); empty until a
    // choice sets it. The window hands a change of it to the boards after each click.
    const std::string& cellFace() const { return cellFace_; }

  private:
    static std::size_t index(HomeItem item) { return static_cast<std::size_t>(item); }
    void show(HomeItem item, bool on) { visible_[index(item)] = on; }
    void show(std::initializer_list<HomeItem> items, bool on);
    void setShownLength(int length);
    Screen command(OptionCommand code) { return session_.runOptionCommand(code); }
    void setCellFace(const std::string& face) { cellFace_ = face; }
    Screen leaveFor(Screen to);

    void chooseFamily(Family family);
    void chooseKind(OptionCommand code);
    void chooseBoard(bool vertical);
    void chooseOrientation(const char* face);
    Screen play();
    void lengthDown();
    void lengthUp();

    GameSession& session_;
    std::array<bool, HomeItemCount> visible_{};
    std::uint32_t background_ = HomeGrey;
    std::string cellFace_;
};

} // namespace lexora
