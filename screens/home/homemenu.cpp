#include "homemenu.h"

#include <algorithm>

namespace lexora {

namespace {

// The kind pictures with the commands they send.
struct KindChoice {
    HomeItem item;
    OptionCommand code;
};
constexpr KindChoice KindChoices[] = {
    {HomeItem::Image1, OptionCommand::SelectWords},
    {HomeItem::Image2, OptionCommand::SelectReverseWords},
    {HomeItem::Image3, OptionCommand::SelectNumbers},
    {HomeItem::Image4, OptionCommand::SelectAlphabet},
    {HomeItem::Image5, OptionCommand::SelectExtreme},
};

// The orientation pictures with the faces they put on the boards.
struct OrientationChoice {
    HomeItem item;
    const char* face;
};
constexpr OrientationChoice OrientationChoices[] = {
    {HomeItem::Image18, PlainFace}, {HomeItem::Image19, "SlantLT"}, {HomeItem::Image20, "SlantRT"},
    {HomeItem::Image21, "SlantUP"}, {HomeItem::Image22, "SlantMX"}, {HomeItem::Image23, "SlantMR"},
};

constexpr std::initializer_list<HomeItem> OrientationGroup = {
    HomeItem::Shape1,  HomeItem::Image24, HomeItem::Image18, HomeItem::Image19,
    HomeItem::Image20, HomeItem::Image21, HomeItem::Image22, HomeItem::Image23};
constexpr std::initializer_list<HomeItem> LengthRow = {HomeItem::Image15, HomeItem::LblLength,
                                                       HomeItem::CmdLeft, HomeItem::CmdRight};

// The vertical board's columns hold 16 characters.
constexpr int VerticalLongest = 16;
// Shorter answers than three are never asked for.
constexpr int ShortestLength = 3;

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
    show({HomeItem::Image10, HomeItem::Image11, HomeItem::Image13}, true);
    // Whoever changes the longest length, the home screen's number follows.
    session_.panel().hooks().homeLengthLabel = [this](int length) { setShownLength(length); };
}

HomeMenu::~HomeMenu() {
    session_.panel().hooks().homeLengthLabel = nullptr;
}

void HomeMenu::show(std::initializer_list<HomeItem> items, bool on) {
    for (const HomeItem item : items)
        show(item, on);
}

std::optional<HomeStage> HomeMenu::stage() const {
    // Each stage has a picture that only it shows.
    if (visible(HomeItem::Image10)) return HomeStage::TopMenu;
    if (visible(HomeItem::Image1)) return HomeStage::ModeMenu;
    if (visible(HomeItem::Image8)) return HomeStage::BoardMenu;
    if (visible(HomeItem::Image18)) return HomeStage::OrientationMenu;
    if (visible(HomeItem::Image12)) return HomeStage::PlayMenu;
    return std::nullopt;
}

void HomeMenu::setShownLength(int length) {
    shownLength_ = length;
    if (hooks_.lengthShown) hooks_.lengthShown(length);
}

void HomeMenu::setCellFace(const std::string& face) {
    if (hooks_.setCellFace) hooks_.setCellFace(face);
}

void HomeMenu::hideScreen() {
    onScreen_ = false;
    if (hooks_.hideScreen) hooks_.hideScreen();
}

void HomeMenu::resetHomeToTopMenu() {
    show({HomeItem::Image1, HomeItem::Image2, HomeItem::Image3, HomeItem::Image4, HomeItem::Image5,
          HomeItem::Image7, HomeItem::Image8, HomeItem::Image9},
         false);
    show({HomeItem::Image10, HomeItem::Image11}, true);
    show(HomeItem::Image12, false);
    show(HomeItem::Image13, true);
    show({HomeItem::Image14, HomeItem::Image16, HomeItem::Image17}, false);
    background_ = HomeGrey;
    onScreen_ = true;
    if (hooks_.bringToFront) hooks_.bringToFront();
}

void HomeMenu::click(HomeItem item) {
    if (!visible(item)) return;
    switch (item) {
    case HomeItem::Image10:
        chooseFamily(1);
        return;
    case HomeItem::Image11:
        chooseFamily(2);
        return;
    case HomeItem::Image13:
        command(OptionCommand::QuitGame);
        return;
    case HomeItem::Image14:
        // Back to the first menu; the options chosen so far stay.
        resetHomeToTopMenu();
        return;
    case HomeItem::Image16:
        setCellFace(PlainFace);
        if (hooks_.showLevels) hooks_.showLevels();
        hideScreen();
        return;
    case HomeItem::Image7:
        // The options panel as it stands: nothing is changed on the way.
        setCellFace(PlainFace);
        if (hooks_.showCustom) hooks_.showCustom();
        hideScreen();
        return;
    case HomeItem::Image17:
        show(HomeItem::Image17, false);
        if (hooks_.showHelp) {
            if (mNuvo() == 1) hooks_.showHelp(5);
            if (mNuvo() == 2) hooks_.showHelp(8);
        }
        hideScreen();
        return;
    case HomeItem::Image8:
        chooseBoard(false);
        return;
    case HomeItem::Image9:
        chooseBoard(true);
        return;
    case HomeItem::Image12:
        play();
        return;
    case HomeItem::CmdLeft:
        lengthDown();
        return;
    case HomeItem::CmdRight:
        lengthUp();
        return;
    default:
        break;
    }
    for (const KindChoice& kind : KindChoices)
        if (kind.item == item) return chooseKind(kind.code);
    for (const OrientationChoice& orientation : OrientationChoices)
        if (orientation.item == item) return chooseOrientation(orientation.face);
    // The Length picture, the Orientation title, the overlays and the frame do nothing.
}

void HomeMenu::chooseFamily(int nuvo) {
    background_ = HomeGrey;
    // UFO games only tell how many characters are right, so they are always read plainly.
    if (nuvo == 2) setCellFace(PlainFace);
    show({HomeItem::Image10, HomeItem::Image11, HomeItem::Image13}, false);
    show({HomeItem::Image17, HomeItem::Image1, HomeItem::Image2, HomeItem::Image3, HomeItem::Image4,
          HomeItem::Image5, HomeItem::Image16, HomeItem::Image7, HomeItem::Image14},
         true);
    if (hooks_.familyChosen) hooks_.familyChosen(nuvo);
    session_.setMNuvo(nuvo);
    command(nuvo == 2 ? OptionCommand::UfoOn : OptionCommand::UfoOff);
}

void HomeMenu::chooseKind(OptionCommand code) {
    show({HomeItem::Image1, HomeItem::Image2, HomeItem::Image3, HomeItem::Image4, HomeItem::Image5,
          HomeItem::Image7, HomeItem::Image16, HomeItem::Image17},
         false);
    show({HomeItem::Image8, HomeItem::Image9}, true);
    command(code);
}

void HomeMenu::chooseBoard(bool vertical) {
    background_ = HomeDarkGrey;
    show({HomeItem::Image8, HomeItem::Image9, HomeItem::Image14}, false);
    show(HomeItem::Label1, session_.panel().options().words);
    // The Normal family chooses how its letters look first; the UFO family goes to Play.
    if (mNuvo() == 1)
        show(OrientationGroup, true);
    else
        show(HomeItem::Image12, true);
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
    show(HomeItem::Image12, true);
    setCellFace(face);
}

void HomeMenu::play() {
    show({HomeItem::Label1, HomeItem::Image15, HomeItem::LblLength, HomeItem::CmdLeft,
          HomeItem::CmdRight},
         false);
    command(OptionCommand::ShowBoardAndStart);
}

void HomeMenu::lengthDown() {
    OptionsPanel& panel = session_.panel();
    int n = shownLength_ - 1;
    // A number left above the bound by an earlier board comes straight down to it.
    n = std::min(n, panel.maxLengthMax());
    if (n < ShortestLength) return;
    setShownLength(n);
    panel.setValue(Control::VsbMax, n);
}

void HomeMenu::lengthUp() {
    OptionsPanel& panel = session_.panel();
    const int n = shownLength_ + 1;
    if (n > panel.maxLengthMax()) return;
    setShownLength(n);
    panel.setValue(Control::VsbMax, n);
}

} // namespace lexora
