// The home screen's menu without any window: which pictures each choice shows, the commands it
// sends to the options panel, the Length row, and where each picture leads.
#include "game/homemenu.h"
#include "tests/support/recordingsink.h"
#include "tools/script/scriptreport.h"

#include <gtest/gtest.h>

#include <string>

#include <memory>
#include <vector>

using namespace lexora;

namespace {

using lexora::testing::RecordingSink;
using Names = std::vector<std::string>;

// A session with its home menu, on screen as the program starts it.
struct Home {
    explicit Home(int maxLimit = 26) : session(sink, maxLimit, 3), menu(session) {
        session.screens().setHorizontalShown(false); // start-up leaves the board window hidden
        session.screens().arrive(Screen::Home);
    }

    const GameOptions& options() { return session.panel().options(); }
    void clicks(std::initializer_list<HomeItem> items) {
        for (HomeItem item : items)
            menu.click(item);
    }
    Names shown() const {
        Names names;
        for (int i = 0; i < HomeItemCount; ++i)
            if (menu.visible(static_cast<HomeItem>(i)))
                names.emplace_back(homeItemName(static_cast<HomeItem>(i)));
        return names;
    }

    RecordingSink sink;
    GameSession session;
    HomeMenu menu;
};

const Names TopMenu = {"Image10", "Image11", "Image13"};
const Names ModeMenu = {"Image1", "Image2",  "Image3",  "Image4", "Image5",
                        "Image7", "Image14", "Image16", "Image17"};
const Names BoardMenu = {"Image8", "Image9", "Image14"};

} // namespace

TEST(HomeMenu, NormalFamilyWalk) {
    Home h;
    EXPECT_EQ(h.shown(), TopMenu);
    EXPECT_EQ(h.menu.stage(), HomeStage::TopMenu);
    EXPECT_EQ(h.menu.family(), Family::Unchosen);
    // Hidden pictures take no clicks.
    EXPECT_EQ(h.menu.click(HomeItem::Play), Screen::Same);

    h.menu.click(HomeItem::NormalFamily);
    EXPECT_EQ(h.shown(), ModeMenu);
    EXPECT_EQ(h.menu.stage(), HomeStage::ModeMenu);
    EXPECT_EQ(h.menu.family(), Family::Normal);
    EXPECT_TRUE(!h.options().ufo);
    EXPECT_EQ(h.menu.cellFace(), ""); // the Normal family sets its face at the orientation stage

    h.menu.click(HomeItem::Numbers);
    EXPECT_EQ(h.shown(), BoardMenu);
    EXPECT_EQ(h.menu.background(), HomeGrey);
    EXPECT_TRUE(h.options().numbers);

    h.menu.click(HomeItem::HorizontalBoard);
    EXPECT_EQ(h.menu.stage(), HomeStage::OrientationMenu);
    EXPECT_EQ(h.shown(),
              (Names{"Image15", "Image18", "Image19", "Image20", "Image21", "Image22", "Image23",
                     "Image24", "Shape1", "lblLength", "cmdLeft", "cmdRight"}));
    EXPECT_EQ(h.menu.background(), HomeDarkGrey);
    EXPECT_TRUE(!h.options().vertical);
    EXPECT_EQ(h.menu.shownLength(), 26);

    h.menu.click(HomeItem::OrientLeft);
    EXPECT_EQ(h.menu.stage(), HomeStage::PlayMenu);
    EXPECT_EQ(h.shown(), (Names{"Image12", "Image15", "lblLength", "cmdLeft", "cmdRight"}));
    EXPECT_EQ(h.menu.cellFace(), "SlantLT");

    // Play starts the game and says where it went; the screen it leaves is the program's to
    // hide.
    EXPECT_EQ(h.menu.click(HomeItem::Play), Screen::Horizontal);
    EXPECT_TRUE(h.session.horizontal().started());
    // Play leaves only itself behind, on a screen that the start hides.
    EXPECT_EQ(h.shown(), (Names{"Image12"}));
    EXPECT_TRUE(h.menu.onScreen()); // until the program arrives on the board
    h.session.screens().arrive(Screen::Horizontal);
    EXPECT_FALSE(h.menu.onScreen());

    // Whatever was left showing, the next visit starts at the first menu, on screen.
    h.menu.resetHomeToTopMenu();
    EXPECT_EQ(h.shown(), TopMenu);
    EXPECT_EQ(h.menu.background(), HomeGrey);
    EXPECT_TRUE(h.menu.onScreen());
}

TEST(HomeMenu, UfoFamilyWalk) {
    Home h;
    h.menu.click(HomeItem::UfoFamily);
    EXPECT_EQ(h.shown(), ModeMenu);
    EXPECT_EQ(h.menu.family(), Family::Ufo);
    EXPECT_TRUE(h.options().ufo);
    // UFO games are always read in the plain face.
    EXPECT_EQ(h.menu.cellFace(), "Times New Roman");

    h.menu.click(HomeItem::WordsNormal);
    EXPECT_EQ(h.shown(), BoardMenu);

    // No orientation stage: the board leads straight to Play.
    h.menu.click(HomeItem::VerticalBoard);
    EXPECT_EQ(h.menu.stage(), HomeStage::PlayMenu);
    EXPECT_EQ(h.shown(),
              (Names{"Image12", "Image15", "Label1", "lblLength", "cmdLeft", "cmdRight"}));
    EXPECT_EQ(h.menu.background(), HomeDarkGrey);
    EXPECT_TRUE(h.options().vertical && h.options().ufo && h.options().words);

    EXPECT_EQ(h.menu.click(HomeItem::Play), Screen::Vertical);
    EXPECT_TRUE(h.session.vertical().started());
    EXPECT_EQ(h.menu.cellFace(), "Times New Roman");
}

TEST(HomeMenu, OrientationSetsTheFace) {
    const std::pair<HomeItem, const char*> rows[] = {
        {HomeItem::OrientPlain, "Times New Roman"}, {HomeItem::OrientLeft, "SlantLT"},
        {HomeItem::OrientRight, "SlantRT"},         {HomeItem::OrientUp, "SlantUP"},
        {HomeItem::OrientMixed, "SlantMX"},         {HomeItem::OrientMirror, "SlantMR"}};
    for (const auto& [picture, face] : rows) {
        Home h;
        h.clicks(
            {HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard, picture});
        EXPECT_EQ(h.menu.cellFace(), face);
        EXPECT_EQ(h.menu.stage(), HomeStage::PlayMenu) << face;
    }
}

TEST(HomeMenu, MaximumCaptionOnlyForWords) {
    const std::pair<HomeItem, bool> rows[] = {{HomeItem::WordsNormal, true},
                                              {HomeItem::WordsReverse, true},
                                              {HomeItem::Numbers, false},
                                              {HomeItem::Alphabet, false},
                                              {HomeItem::Extreme, false}};
    for (const auto& [kind, maximum] : rows) {
        for (const HomeItem board : {HomeItem::HorizontalBoard, HomeItem::VerticalBoard}) {
            Home h;
            h.clicks({HomeItem::UfoFamily, kind, board});
            EXPECT_EQ(h.menu.visible(HomeItem::MaximumCaption), maximum) << homeItemName(kind);
            // Play takes the whole Length row away, the caption with it.
            h.menu.click(HomeItem::Play);
            EXPECT_FALSE(h.menu.visible(HomeItem::MaximumCaption));
        }
    }
}

TEST(HomeMenu, LengthRowLimits) {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard,
              HomeItem::OrientPlain});
    EXPECT_EQ(h.menu.shownLength(), 3);
    // Three is the floor.
    h.menu.click(HomeItem::LengthDown);
    EXPECT_EQ(h.menu.shownLength(), 3);
    EXPECT_EQ(h.options().maxLength, 3);

    // Up to the bound the kind allows (14 for words), each step written to the options.
    for (int i = 0; i < 11; ++i)
        h.menu.click(HomeItem::LengthUp);
    EXPECT_EQ(h.menu.shownLength(), 14);
    EXPECT_EQ(h.options().maxLength, 14);
    h.menu.click(HomeItem::LengthUp);
    EXPECT_EQ(h.menu.shownLength(), 14);
    EXPECT_EQ(h.options().maxLength, 14);

    h.menu.click(HomeItem::LengthDown);
    EXPECT_EQ(h.menu.shownLength(), 13);
    EXPECT_EQ(h.options().maxLength, 13);
}

TEST(HomeMenu, LengthAboveTheBoundComesDownToIt) {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::Numbers, HomeItem::HorizontalBoard,
              HomeItem::OrientPlain});
    EXPECT_EQ(h.menu.shownLength(), 26);
    // The bound drops under the shown number without the number following (the record is
    // written past the panel's reactions).
    h.session.panel().record().maxLengthMax = 20;
    h.menu.click(HomeItem::LengthUp);
    EXPECT_EQ(h.menu.shownLength(), 26);
    h.menu.click(HomeItem::LengthDown);
    EXPECT_EQ(h.menu.shownLength(), 20); // straight to the bound, not 25
    EXPECT_EQ(h.options().maxLength, 20);
}

TEST(HomeMenu, VerticalBoardShowsWhatAColumnHolds) {
    // The number comes down to what a column holds, then follows the board's rules, which with
    // UFO go on down to 11.
    struct Row {
        HomeItem family;
        int maxLimit;
        int before;
        int after;
    };
    const Row rows[] = {{HomeItem::NormalFamily, 20, 20, 16}, {HomeItem::UfoFamily, 26, 21, 11}};
    for (const Row& row : rows) {
        Home h(row.maxLimit);
        h.clicks({row.family, HomeItem::Numbers});
        EXPECT_EQ(h.options().maxLength, row.before);
        h.menu.click(HomeItem::VerticalBoard);
        EXPECT_EQ(h.menu.shownLength(), row.after);
        EXPECT_EQ(h.menu.shownLength(), h.options().maxLength);
    }
}

TEST(HomeMenu, LengthFollowsEveryChange) {
    Home h;
    // Changes made elsewhere, while the home screen is not showing.
    h.session.panel().setValue(Control::Numbers, 1);
    EXPECT_EQ(h.menu.shownLength(), 26);
    h.session.panel().setValue(Control::MaxLength, 9);
    EXPECT_EQ(h.menu.shownLength(), 9);
    h.session.panel().setValue(Control::Ufo, 1);
    EXPECT_EQ(h.menu.shownLength(), 21);
}

TEST(HomeMenu, HomeKeepsTheKindAlreadyChosen) {
    Home h;
    h.clicks({HomeItem::NormalFamily, HomeItem::Alphabet});
    // Home is a route to the home screen on its first menu, as from a board.
    EXPECT_EQ(h.menu.click(HomeItem::Home), Screen::Home);
    EXPECT_EQ(h.shown(), TopMenu);
    EXPECT_TRUE(h.options().alphabet);
    // Esc takes the same route, from any later stage; in the first menu it goes nowhere.
    EXPECT_EQ(h.menu.backToTopMenu(), Screen::Same);
    h.clicks({HomeItem::UfoFamily, HomeItem::Numbers, HomeItem::VerticalBoard});
    EXPECT_EQ(h.menu.backToTopMenu(), Screen::Home);
    EXPECT_EQ(h.shown(), TopMenu);
    // A later choice overrides it through the panel's rules.
    h.clicks({HomeItem::NormalFamily, HomeItem::WordsReverse});
    EXPECT_TRUE(h.options().words && h.options().reverse && !h.options().alphabet);
}

TEST(HomeMenu, HowToPlayOpensTheFamilyPages) {
    for (const auto& [picture, family] :
         {std::pair{HomeItem::NormalFamily, Family::Normal}, {HomeItem::UfoFamily, Family::Ufo}}) {
        Home h;
        h.menu.click(picture);
        EXPECT_EQ(h.menu.click(HomeItem::HowToPlay), Screen::Help);
        EXPECT_EQ(h.session.family(), family); // whose pages open
        EXPECT_FALSE(h.menu.visible(HomeItem::HowToPlay));
        EXPECT_FALSE(h.menu.onScreen());
    }
}

TEST(HomeMenu, LevelsAndCustomLeaveWithThePlainFace) {
    for (const auto& [picture, screen] :
         {std::pair{HomeItem::Levels, Screen::Levels}, {HomeItem::Custom, Screen::Horizontal}}) {
        Home h;
        h.clicks({HomeItem::NormalFamily, HomeItem::WordsNormal, HomeItem::HorizontalBoard,
                  HomeItem::OrientMirror});
        h.menu.backToTopMenu();
        h.menu.click(HomeItem::NormalFamily);
        EXPECT_EQ(h.menu.cellFace(), "SlantMR");
        const std::string before = script::panelReport(h.session.panel());
        EXPECT_EQ(h.menu.click(picture), screen);
        EXPECT_EQ(h.menu.cellFace(), "Times New Roman");
        EXPECT_FALSE(h.menu.onScreen());
        // Custom's window is on screen before its panel is drawn; the levels screen's is not.
        EXPECT_EQ(h.session.screens().horizontalShown(), screen == Screen::Horizontal);
        EXPECT_EQ(script::panelReport(h.session.panel()), before); // no option changes on the way
    }
}

TEST(HomeMenu, QuitEndsTheProgram) {
    Home h;
    EXPECT_EQ(h.menu.click(HomeItem::Quit), Screen::Quit);
}
