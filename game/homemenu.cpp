#include "homemenu.h"

#include "rules/geometry.h"

#include <algorithm>

namespace lexora {

namespace {

// The kind pictures with the commands they send.
struct KindChoice {
    HomeItem item;
    OptionCommand code;
};
constexpr KindChoice KindChoices[] = {
    {HomeItem::WordsNormal, OptionCommand::SelectWords},
    {HomeItem::WordsReverse, OptionCommand::SelectReverseWords},
    {HomeItem::Numbers, OptionCommand::SelectNumbers},
    {HomeItem::Alphabet, OptionCommand::SelectAlphabet},
    {HomeItem::Extreme, OptionCommand::SelectExtreme},
};

// The orientation pictures with the faces they put on the boards.
struct OrientationChoice {
    HomeItem item;
    const char* face;
};
constexpr OrientationChoice OrientationChoices[] = {
    {HomeItem::OrientPlain, PlainFace}, {HomeItem::OrientLeft, "SlantLT"},
    {HomeItem::OrientRight, "SlantRT"}, {HomeItem::OrientUp, "SlantUP"},
    {HomeItem::OrientMixed, "SlantMX"}, {HomeItem::OrientMirror, "SlantMR"},
};

constexpr std::initializer_list<HomeItem> OrientationGroup = {
    HomeItem::OrientationFrame, HomeItem::OrientationTitle, HomeItem::OrientPlain,
    HomeItem::OrientLeft,       HomeItem::OrientRight,      HomeItem::OrientUp,
    HomeItem::OrientMixed,      HomeItem::OrientMirror};
constexpr std::initializer_list<HomeItem> LengthRow = {HomeItem::Length, HomeItem::LengthValue,
                                                       HomeItem::LengthDown, HomeItem::LengthUp};

constexpr int VerticalLongest = VerticalColumnCap;

constexpr const char* ItemNames[HomeItemCount] = {
    "Image1",  "Image2",  "Image3",  "Image4",  "Image5",    "Image7",  "Image8",
    "Image9",  "Image10", "Image11", "Image12", "Image13",   "Image14", "Image15",
    "Image16", "Image17", "Image18", "Image19", "Image20",   "Image21", "Image22",
    "Image23", "Image24", "Shape1",  "Label1",  "lblLength", "cmdLeft", "cmdRight"};

} // namespace

const HomePicture* homePicture(HomeItem item) {
    const auto it = std::find_if(HomePictures.begin(), HomePictures.end(),
                                 [item](const HomePicture& p) { return p.item == item; });
    return it == HomePictures.end() ? nullptr : &*it;
}

std::string_view homeItemName(HomeItem item) {
    return ItemNames[static_cast<std::size_t>(item)];
}

HomeMenu::HomeMenu(GameSession& session) : session_(session) {
    // As the screen is loaded: the family choice and Quit.
    show({HomeItem::NormalFamily, HomeItem::UfoFamily, HomeItem::Quit}, true);
}

void HomeMenu::show(std::initializer_list<HomeItem> items, bool on) {
    for (const HomeItem item : items)
        show(item, on);
}

std::optional<HomeStage> HomeMenu::stage() const {
    // Each stage has a picture that only it shows.
    if (visible(HomeItem::NormalFamily)) return HomeStage::TopMenu;
    if (visible(HomeItem::WordsNormal)) return HomeStage::ModeMenu;
    if (visible(HomeItem::HorizontalBoard)) return HomeStage::BoardMenu;
    if (visible(HomeItem::OrientPlain)) return HomeStage::OrientationMenu;
    if (visible(HomeItem::Play)) return HomeStage::PlayMenu;
    return std::nullopt;
}

void HomeMenu::setShownLength(int length) {
    session_.panel().setHomeLength(length);
}

Screen HomeMenu::leaveFor(Screen to) {
    // The screen that comes up takes the home screen's place.
    session_.screens().setHomeShown(false);
    return to;
}

void HomeMenu::resetHomeToTopMenu() {
    show({HomeItem::WordsNormal, HomeItem::WordsReverse, HomeItem::Numbers, HomeItem::Alphabet,
          HomeItem::Extreme, HomeItem::Custom, HomeItem::HorizontalBoard, HomeItem::VerticalBoard},
         false);
    show({HomeItem::NormalFamily, HomeItem::UfoFamily}, true);
    show(HomeItem::Play, false);
    show(HomeItem::Quit, true);
    show({HomeItem::Home, HomeItem::Levels, HomeItem::HowToPlay}, false);
    background_ = HomeGrey;
    session_.screens().setHomeShown(true);
}

Screen HomeMenu::backToTopMenu() {
    const std::optional<HomeStage> now = stage();
    if (!now || *now == HomeStage::TopMenu) return Screen::Same;
    show({HomeItem::OrientationTitle, HomeItem::OrientPlain, HomeItem::OrientLeft,
          HomeItem::OrientRight, HomeItem::OrientUp, HomeItem::OrientMixed, HomeItem::OrientMirror,
          HomeItem::OrientationFrame, HomeItem::Play, HomeItem::Length, HomeItem::MaximumCaption,
          HomeItem::LengthValue, HomeItem::LengthDown, HomeItem::LengthUp},
         false);
    resetHomeToTopMenu();
    return Screen::Home;
}

Screen HomeMenu::click(HomeItem item) {
    if (!visible(item)) return Screen::Same;
    switch (item) {
    case HomeItem::NormalFamily:
        chooseFamily(Family::Normal);
        return Screen::Same;
    case HomeItem::UfoFamily:
        chooseFamily(Family::Ufo);
        return Screen::Same;
    case HomeItem::Quit:
        return command(OptionCommand::QuitGame);
    case HomeItem::Home:
        // Back to the first menu; the options chosen so far stay. The way there is the one
        // every Home takes, so the screen comes to the front as it does from a board.
        resetHomeToTopMenu();
        return Screen::Home;
    case HomeItem::Levels:
        setCellFace(PlainFace);
        return leaveFor(Screen::Levels);
    case HomeItem::Custom:
        // The options panel as it stands: nothing is changed on the way. The window is on
        // screen before its panel is drawn, so the panel's focus rule finds it there.
        setCellFace(PlainFace);
        session_.screens().setHorizontalShown(true);
        return leaveFor(Screen::Horizontal);
    case HomeItem::HowToPlay:
        // The picture is shown only once a family is chosen, and each family has its pages.
        show(HomeItem::HowToPlay, false);
        return leaveFor(Screen::Help);
    case HomeItem::HorizontalBoard:
        chooseBoard(false);
        return Screen::Same;
    case HomeItem::VerticalBoard:
        chooseBoard(true);
        return Screen::Same;
    case HomeItem::Play:
        return play();
    case HomeItem::LengthDown:
        lengthDown();
        return Screen::Same;
    case HomeItem::LengthUp:
        lengthUp();
        return Screen::Same;
    default:
        break;
    }
    for (const KindChoice& kind : KindChoices)
        if (kind.item == item) {
            chooseKind(kind.code);
            return Screen::Same;
        }
    for (const OrientationChoice& orientation : OrientationChoices)
        if (orientation.item == item) {
            chooseOrientation(orientation.face);
            return Screen::Same;
        }
    // The Length picture, the Orientation title, the overlays and the frame do nothing.
    return Screen::Same;
}

void HomeMenu::chooseFamily(Family family) {
    background_ = HomeGrey;
    // UFO games only tell how many characters are right, so they are always read plainly.
    if (family == Family::Ufo) setCellFace(PlainFace);
    show({HomeItem::NormalFamily, HomeItem::UfoFamily, HomeItem::Quit}, false);
    show({HomeItem::HowToPlay, HomeItem::WordsNormal, HomeItem::WordsReverse, HomeItem::Numbers,
          HomeItem::Alphabet, HomeItem::Extreme, HomeItem::Levels, HomeItem::Custom,
          HomeItem::Home},
         true);
    session_.setFamily(family);
    command(family == Family::Ufo ? OptionCommand::UfoOn : OptionCommand::UfoOff);
}

void HomeMenu::chooseKind(OptionCommand code) {
    show({HomeItem::WordsNormal, HomeItem::WordsReverse, HomeItem::Numbers, HomeItem::Alphabet,
          HomeItem::Extreme, HomeItem::Custom, HomeItem::Levels, HomeItem::HowToPlay},
         false);
    show({HomeItem::HorizontalBoard, HomeItem::VerticalBoard}, true);
    command(code);
}

void HomeMenu::chooseBoard(bool vertical) {
    background_ = HomeDarkGrey;
    show({HomeItem::HorizontalBoard, HomeItem::VerticalBoard, HomeItem::Home}, false);
    show(HomeItem::MaximumCaption, session_.panel().options().words);
    // The Normal family chooses how its letters look first; the UFO family goes to Play.
    if (family() == Family::Normal)
        show(OrientationGroup, true);
    else
        show(HomeItem::Play, true);
    show(LengthRow, true);

    // The number shown before the board's own rules run: what the chosen board can hold.
    int shown = session_.panel().options().maxLength;
    if (!vertical && shown > session_.panel().maxLengthMax())
        shown = session_.panel().maxLengthMax();
    if (vertical && shown > VerticalLongest) shown = VerticalLongest;
    setShownLength(shown);

    // The board's length rules may change the maximum; the number then follows them.
    command(vertical ? OptionCommand::VerticalOn : OptionCommand::VerticalOff);
}

void HomeMenu::chooseOrientation(const char* face) {
    show(OrientationGroup, false);
    show(HomeItem::Play, true);
    setCellFace(face);
}

Screen HomeMenu::play() {
    show({HomeItem::MaximumCaption, HomeItem::Length, HomeItem::LengthValue, HomeItem::LengthDown,
          HomeItem::LengthUp},
         false);
    return command(OptionCommand::ShowBoardAndStart);
}

void HomeMenu::lengthDown() {
    OptionsPanel& panel = session_.panel();
    int n = shownLength() - 1;
    // A number left above the bound by an earlier board comes straight down to it.
    n = std::min(n, panel.maxLengthMax());
    if (n < ShortestLength) return;
    setShownLength(n);
    panel.setValue(Control::MaxLength, n);
}

void HomeMenu::lengthUp() {
    OptionsPanel& panel = session_.panel();
    const int n = shownLength() + 1;
    if (n > panel.maxLengthMax()) return;
    setShownLength(n);
    panel.setValue(Control::MaxLength, n);
}

} // namespace lexora
