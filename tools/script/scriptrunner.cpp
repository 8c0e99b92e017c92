/*
 * Replays a script of one command per line against a GameSession and prints everything to one
 * stream. runScript hands each line to Session::run. run drops a trailing carriage return and
 * anything from '#', splits the rest on blanks and dispatches on the first word to the session,
 * its options panel or the Routes over the optional history. A ScriptError, DrawsExhausted or
 * RuleFailure ends the run with an 'error: line N' line and status 1; the Quit command ends it
 * with 'exit' and status 0. On each of these endings, and at the end of input, finish first quits
 * a game still open into the history.
 */
#include "scriptrunner.h"

#include "scriptkeys.h"
#include "scriptreport.h"

#include "game/analysis.h"
#include "game/controls.h"
#include "game/daily.h"
#include "game/gameid.h"
#include "game/recordid.h"
#include "game/routes.h"
#include "game/session.h"
#include "rules/failure.h"
#include "rules/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace lexora::script {

namespace {

// A malformed line or a failure outside the game's own failure paths: ends the script.
struct ScriptError {
    std::string what;
};

// Messages print as they are shown.
class PrintingSink : public MessageSink {
  public:
    explicit PrintingSink(std::ostream& out) : out_(out) {}
    void show(const Message& m) override { out_ << "message: " << m.text << '\n'; }

  private:
    std::ostream& out_;
};

// Scripted draws first; the seeded generator once a seed is given; otherwise running out of
// draws is an error of the line that needed one.
class ScriptRandom : public RandomSource {
  public:
    float next() override {
        // Scripted draws are used while any are pending, even after a seed is set, so a script can
        // force the next few draws and then let the generator continue. Without a seed, an empty
        // scripted source is still asked, so running out falls on the line that needed the draw.
        if (scripted.pending() > 0 || !seeded) return scripted.next();
        return seeded->next();
    }
    // seed replaces the generator, restarting its sequence; draws replaces the pending list rather
    // than adding to it.
    ScriptedRandom scripted;
    std::optional<SeededRandom> seeded;
};

std::vector<std::string> splitBlanks(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    // Any whitespace separates tokens, so a blank line, or one that held only a comment, gives no
    // tokens and run skips it.
    for (std::string token; in >> token;)
        out.push_back(token);
    return out;
}

// The text after the first `count` blank-separated tokens, as it stands.
std::string restAfter(const std::string& line, int count) {
    // Only spaces and tabs separate tokens here. With count 2, 'set ownWord  my word ' gives 'my
    // word ' with its inner and trailing blanks kept. With fewer than count tokens the result is
    // empty. Callers other than set ownWord trim the end.
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string{} : line.substr(pos);
}

std::string rtrim(std::string_view s) {
    return std::string(trimmedEnd(s, SpacesAndTabs));
}

int parseInt(const std::string& s) {
    int value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a leading '-' but not '+', so a plus is skipped by hand; a lone '+' then
    // leaves first == last and is refused.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole string must be read, and a value beyond int's range fails with an error code, so
    // both '3x' and '99999999999' are refused.
    if (ec != std::errc{} || ptr != last || first == last)
        throw ScriptError{"not an integer: " + s};
    return value;
}

bool parseFlag(const std::string& s) {
    if (s == "0") return false;
    if (s == "1") return true;
    throw ScriptError{"not 0 or 1: " + s};
}

bool isDecimal(const std::string& s) {
    // Accepts a plain decimal only: an optional sign, then digits with an optional fraction and at
    // least one digit in all, then an optional exponent that must have digits. '.5' and '5.' pass,
    // while '.', '1e' and '1.2.3' do not. This keeps strtod from reading forms such as 'inf',
    // 'nan' or hexadecimal.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, digits = true;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, exp = true;
        if (!exp) return false;
    }
    return i == s.size();
}

float parseDraw(const std::string& s) {
    if (!isDecimal(s)) throw ScriptError{"not a decimal number: " + s};
    const float r = static_cast<float>(std::strtod(s.c_str(), nullptr));
    // The range test runs on the narrowed float, so '0.9999999999' rounds to 1.0f and is refused.
    // '1e999' becomes infinite in strtod and is refused as well.
    if (!std::isfinite(r) || r < 0.0f || r >= 1.0f) throw ScriptError{"draw outside [0, 1): " + s};
    return r;
}

// The letters a board report gives the marks: the colours the cells are drawn in (Green,
// Red, grey, UFO, blacK). Every mark has its letter; '?' is left for a value outside the marks.
char stateOf(Mark m) {
    switch (m) {
    case Mark::Correct:
        return 'G';
    case Mark::Elsewhere:
        return 'R';
    case Mark::Absent:
        return 'g';
    case Mark::UfoLetter:
        return 'U';
    case Mark::Unchecked:
        return 'k';
    }
    return '?';
}

class Session {
  public:
    // The initialisers rely on the field order below: sink_ and random_ exist before session_
    // takes them, and panel_ and routes_ are bound after session_. The session takes ownership of
    // random_, so the raw pointer stays valid for as long as the session. startUp runs before the
    // first line.
    explicit Session(std::ostream& out)
        : out_(out), sink_(out), random_(new ScriptRandom),
          session_(sink_, 26, std::unique_ptr<RandomSource>(random_)), panel_(session_.panel()) {
        session_.startUp();
    }

    // Returns false when the script asks to end.
    bool run(const std::string& rawLine) {
        std::string line = rawLine;
        // Removing '\r' lets scripts with CRLF line ends work. Cutting at '#' means no command can
        // carry a '#' character, not even in typed text or ownWord.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const std::vector<std::string> args = splitBlanks(line);
        if (args.empty()) return true;
        const std::string& cmd = args[0];
        // argc counts only the arguments after the command word, and need demands exactly that
        // count.
        const auto argc = args.size() - 1;
        const auto need = [&](std::size_t n) {
            if (argc != n) throw ScriptError{"wrong number of arguments for " + cmd};
        };

        if (cmd == "board") {
            need(1);
            board(args[1]);
        } else if (cmd == "words") {
            // The solver cache belongs to the old word list, so it is cleared with it. With no
            // words given, the list is left empty.
            solvers_.clear();
            session_.words().clear();
            for (std::size_t i = 1; i < args.size(); ++i)
                session_.words().addField(args[i]);
        } else if (cmd == "wordfile") {
            const std::string path = rtrim(restAfter(line, 1));
            if (path.empty()) throw ScriptError{"wrong number of arguments for wordfile"};
            // Loading into a local list leaves the session's words and solvers as they were when
            // the file cannot be read. The path keeps inner blanks, since it is the rest of the
            // line.
            WordList list;
            if (loadWordFile(path, list) != WordFileStatus::Ok)
                throw ScriptError{"cannot read " + path};
            session_.words() = std::move(list);
            solvers_.clear();
        } else if (cmd == "seed") {
            need(1);
            // A negative seed wraps through unsigned, so -1 gives 4294967295 before widening to 64
            // bits. emplace replaces any earlier generator.
            random_->seeded.emplace(
                static_cast<std::uint64_t>(static_cast<unsigned>(parseInt(args[1]))));
        } else if (cmd == "draws") {
            std::deque<float> draws;
            for (std::size_t i = 1; i < args.size(); ++i)
                draws.push_back(parseDraw(args[i]));
            random_->scripted.replace(std::move(draws));
        } else if (cmd == "set") {
            if (argc < 1) throw ScriptError{"wrong number of arguments for set"};
            set(args[1], args, line);
        } else if (cmd == "start") {
            need(0);
            start();
        } else if (cmd == "type") {
            const std::string text = rtrim(restAfter(line, 1));
            if (text.empty()) throw ScriptError{"nothing to type"};
            // Each byte is typed on its own, inner spaces included. Leading blanks were skipped by
            // restAfter, and trailing ones were trimmed.
            for (char c : text)
                typeKey(c);
        } else if (cmd == "key") {
            need(1);
            key(args[1]);
        } else if (cmd == "erase") {
            need(1);
            const int cell = parseInt(args[1]);
            if (!game().board().contains(cell)) throw ScriptError{"no cell " + args[1]};
            // A cell outside the board is an error, but erasing a hidden cell plays no move at
            // all.
            if (game().board()[cell].visible) session_.play(Move::erase(cell));
        } else if (cmd == "token") {
            need(1);
            const int token = parseInt(args[1]);
            if (token < 0 || token >= TokenCount) throw ScriptError{"no token " + args[1]};
            session_.play(Move::token(token));
        } else if (cmd == "hint") {
            need(0);
            session_.play(Move::hint());
        } else if (cmd == "show") {
            need(0);
            show();
        } else if (cmd == "click") {
            need(1);
            const Control c = checkBox(args[1]);
            panel_.click(c);
        } else if (cmd == "setvalue") {
            need(2);
            setValue(args[1], args[2]);
        } else if (cmd == "setmax") {
            need(2);
            if (args[1] != "vsbMax") throw ScriptError{"unknown control " + args[1]};
            const int max = parseInt(args[2]);
            // Only the vsbMax bar can be given a maximum, and never one below 3, the lowest value
            // setValue allows for a scroll bar.
            if (max < 3) throw ScriptError{"maximum below 3: " + args[2]};
            panel_.setMax(max);
        } else if (cmd == "command") {
            need(1);
            const Screen to = session_.runOptionCommand(parseInt(args[1]));
            // Quit ends the script as a success; runScript then calls finish, so an open game
            // reaches the history.
            if (to == Screen::Quit) {
                out_ << "exit\n";
                return false;
            }
            arrive(to);
        } else if (cmd == "owntype") {
            const std::string text = rtrim(restAfter(line, 1));
            if (text.empty()) throw ScriptError{"nothing to type"};
            // The keys are parsed before the visibility test, so an unknown key fails the line
            // even when the own word box is hidden. When the box is hidden, no key reaches the
            // panel.
            const auto keys = parseOwnKeys(text);
            if (!keys) throw ScriptError{"unknown key in " + text};
            if (panel_.visible(Control::OwnWord))
                for (const OwnKey& key : *keys)
                    panel_.ownKey(key);
        } else if (cmd == "ownclick") {
            need(0);
            panel_.ownClick();
        } else if (cmd == "level") {
            need(2);
            level(args[1], args[2]);
        } else if (cmd == "home") {
            need(0);
            home();
        } else if (cmd == "panel") {
            need(0);
            out_ << panelReport(panel_);
        } else if (cmd == "id") {
            need(0);
            const auto& record = session_.record();
            if (!record) throw ScriptError{"no game to give the id of"};
            const std::string id = encodeGameId(identityOf(*record));
            if (id.empty()) throw ScriptError{"this game has no id"};
            out_ << "id: " << id << '\n';
        } else if (cmd == "analyse" && args.size() == 3 && args[1] == "kept") {
            const int latest = std::atoi(args[2].c_str());
            // Comparing the number written back with the argument refuses forms that atoi would
            // accept, such as '01', '+2' or '3x'.
            if (latest < 1 || std::to_string(latest) != args[2])
                throw ScriptError{"analyse kept " + args[2] + ": not a number from 1"};
            printAnalysis(routes_.keptGameAnalysis(latest));
        } else if (cmd == "analyse") {
            need(0);
            analyseGame();
        } else if (cmd == "game") {
            need(1);
            const DecodedGameId decoded = decodeGameId(args[1]);
            if (!decoded.identity) throw ScriptError{"game " + args[1] + ": " + decoded.problem};
            std::string failure;
            const RouteResult r = routes_.playGame(*decoded.identity, today_, &failure);
            // A failure text takes precedence over the route's result, which is then not used.
            if (!failure.empty()) throw ScriptError{"game " + args[1] + ": " + failure};
            arriveBy(r);
        } else if (cmd == "daily") {
            need(1);
            if (!parseCalendarDate(args[1])) throw ScriptError{"not a date: " + args[1]};
            // The date becomes the script's today for later game and stats lines as well.
            today_ = args[1];
            arriveBy(routes_.daily(today_));
        } else if (cmd == "continue") {
            need(0);
            arriveBy(routes_.continueGame());
        } else if (cmd == "setaside") {
            need(0);
            arriveBy(routes_.setAside());
        } else if (cmd == "offer") {
            need(0);
            std::string notice;
            const auto offer = routes_.unfinishedOffer(&notice);
            // The notice prints before the offer, and 'offer: none' prints when nothing is
            // unfinished.
            if (!notice.empty()) out_ << "notice: " << notice << '\n';
            if (offer)
                out_ << "offer: " << offer->description << ". " << offer->setAside << '\n';
            else
                out_ << "offer: none\n";
        } else if (cmd == "share") {
            need(0);
            const std::string text = routes_.share(ShareGlyphs::Classic);
            // An empty text is taken to mean that no game has ended.
            if (text.empty()) throw ScriptError{"no game that ended to share"};
            out_ << text;
        } else if (cmd == "stats") {
            need(0);
            out_ << routes_.statisticsText(today_);
        } else {
            throw ScriptError{"unknown command " + cmd};
        }
        return true;
    }

    // The history the games go to, or none. Left games stay the game in progress, as the
    // window keeps them, so that `continue` and `setaside` have something to act on.
    void keepIn(PlayerHistory* history) { routes_.setHistory(history, true); }
    // The script is over: a game still open is left as Quit leaves it, so that the history
    // keeps it. Without a history nothing happens.
    void finish() {
        if (!routes_.history()) return;
        // quit is guarded because finish also runs after an error, when the session may be in any
        // state. A std::exception from it is dropped, so the history is still detached.
        try {
            if (session_.gameOpen()) session_.quit();
        } catch (const std::exception&) {
        }
        // After this, routes_.history() is null, so a second finish does nothing.
        routes_.setHistory(nullptr);
    }

  private:
    LineGame& game() { return session_.activeGame(); }

    static Control checkBox(const std::string& name) {
        const auto c = controlFromName(name);
        if (!c || !isCheckBox(*c)) throw ScriptError{"unknown control " + name};
        return *c;
    }

    void setValue(const std::string& name, const std::string& text) {
        const auto c = controlFromName(name);
        if (!c || *c == Control::OwnWord) throw ScriptError{"unknown control " + name};
        const int value = parseInt(text);
        // Check boxes take only 0 or 1. Scroll bars take 3 up to 9 for MinLength, or up to the
        // panel's current maxLengthMax for any other. OwnWord has no value and was refused above.
        if (isCheckBox(*c)) {
            if (value != 0 && value != 1) throw ScriptError{"not 0 or 1: " + text};
        } else {
            const int low = 3;
            const int high = *c == Control::MinLength ? 9 : panel_.maxLengthMax();
            if (value < low || value > high)
                throw ScriptError{"value outside the scroll bar: " + text};
        }
        panel_.setValue(*c, value);
    }

    void board(const std::string& which) {
        GameOptions& o = panel_.record();
        if (which == "horizontal") {
            // horizontal leaves the max limit as it was; the vertical boards set it, to 26 for
            // wide and 20 for narrow.
            o.vertical = false;
        } else if (which == "wide") {
            o.vertical = true;
            panel_.setMaxLimit(26);
        } else if (which == "narrow") {
            o.vertical = true;
            panel_.setMaxLimit(20);
        } else {
            throw ScriptError{"unknown board " + which};
        }
    }

    void set(const std::string& field, const std::vector<std::string>& args,
             const std::string& line) {
        GameOptions& o = panel_.record();
        if (field == "ownWord") {
            // ownWord takes the rest of the line as it stands, inner and trailing blanks included,
            // and may be empty.
            o.ownWord = restAfter(line, 2);
            return;
        }
        if (args.size() != 3) throw ScriptError{"wrong number of arguments for set"};
        const std::string& v = args[2];
        const auto flag = std::find_if(std::begin(OptionFlags), std::end(OptionFlags),
                                       [&](const OptionFlag& f) { return field == f.name; });
        // hard and strict go through the session's chosen modes rather than through the options
        // record.
        if (field == "hard" || field == "strict") {
            // A mode switched on after a line of the game was checked stays off, as in the
            // window.
            GameModes modes = session_.chosenModes();
            (field == "hard" ? modes.hard : modes.strict) = parseFlag(v);
            session_.setModes(modes);
        } else if (flag != std::end(OptionFlags)) {
            // Each other flag listed in OptionFlags is set through its pointer to member, so any
            // entry there can be set by its name.
            o.*(flag->field) = parseFlag(v);
        } else if (field == "minLength") {
            o.minLength = parseInt(v);
        } else if (field == "maxLength") {
            o.maxLength = parseInt(v);
        } else if (field == "maxLimit") {
            const int limit = parseInt(v);
            if (limit != 26 && limit != 20) throw ScriptError{"maxLimit must be 26 or 20"};
            panel_.setMaxLimit(limit);
        } else {
            throw ScriptError{"unknown field " + field};
        }
    }

    // Where a route went: the screen in front from now on.
    void arrive(Screen to) { session_.screens().arrive(to); }
    // The same for a route of the history: what the home screen says, and the caption the
    // board gives its game. (Its boxes printed as `message: ` when shown.)
    void arriveBy(const RouteResult& r) {
        if (!r.notice.empty()) out_ << "notice: " << r.notice << '\n';
        if (!r.note.empty()) out_ << "note: " << r.note << '\n';
        arrive(r.to);
    }

    // Start on the horizontal window's button; a refused start leaves that window in front.
    void start() {
        const Screen to = session_.pressStart();
        // Same marks a refused start, and the horizontal window is then put in front.
        session_.screens().arrive(to == Screen::Same ? Screen::Horizontal : to);
    }

    // A level button on the levels screen of that family: its recipe, then the start, on the
    // board the options choose.
    void level(const std::string& family, const std::string& number) {
        if (family == "normal")
            session_.setFamily(Family::Normal);
        else if (family == "ufo")
            session_.setFamily(Family::Ufo);
        else
            throw ScriptError{"unknown family " + family};
        // The screen has 34 buttons; the UFO family shows ten of them, and a hidden button
        // cannot be pressed.
        const int level = parseInt(number);
        if (level < 1 || level > 34) throw ScriptError{"no level button " + number};
        arrive(session_.playLevel(level));
    }

    // The Home button of the board in front: the horizontal window (with its panel or its
    // game) until a start reaches the vertical board; none once Home has gone to the home
    // screen, until the next start.
    void home() {
        const Screen front = session_.screens().front();
        // Any other screen in front has no Home button, and the line does nothing.
        if (front == Screen::Vertical)
            arrive(session_.homeFromVertical());
        else if (front == Screen::Horizontal)
            arrive(session_.homeFromHorizontal());
    }

    void typeKey(char c) {
        if (c == ' ') {
            session_.play(Move::space());
            return;
        }
        // Lower-case letters map to their upper-case code, while upper-case letters and digits
        // keep their own. Every other character is still played, with code 0.
        int code = 0; // a key that types nothing
        if (c >= 'a' && c <= 'z')
            code = c - 'a' + 'A';
        else if (isUpperLetter(c) || isDigitCharacter(c))
            code = c;
        // A refusal is detected by the counter rising during this move, so only refusals caused by
        // this key are printed.
        const int refused = session_.modes().refusals();
        session_.play(Move::type(code));
        if (session_.modes().refusals() != refused)
            out_ << "refused: " << session_.modes().refusal() << '\n';
    }

    void analyseGame() {
        if (!session_.record()) throw ScriptError{"no game to analyse"};
        printAnalysis(endedGameAnalysis(session_));
    }

    void printAnalysis(const AnalysisJob& job) {
        if (!job.ready()) throw ScriptError{"cannot analyse: " + job.problem};
        const auto report = runAnalysis(job, solvers_);
        // Analysis lines are numbered from 1, in report order.
        for (std::size_t i = 0; i < report.size(); ++i)
            out_ << analysisText(report[i], static_cast<int>(i) + 1) << '\n';
    }

    void key(const std::string& name) {
        if (name == "Esc")
            session_.play(Move::esc());
        else if (name == "Space")
            session_.play(Move::space());
        else if (name == "F5")
            session_.play(Move::f5());
        else if (name == "Backspace")
            session_.play(Move::backspace()); // prints nothing, like erase
        else
            throw ScriptError{"unknown key " + name};
    }

    static std::string cellText(const Cell& c) {
        if (!c.visible) return "  ";
        return (c.letter.empty() ? std::string(".") : c.letter) + stateOf(c.mark);
    }

    void show() {
        LineGame& g = game();
        const Board& b = g.board();
        const auto emit = [this](std::string text) { out_ << rtrim(std::move(text)) << '\n'; };
        if (g.isVertical()) {
            // The vertical board prints one line per column: 22 columns of 16 cells, numbered from
            // 1 column by column. Column 2, row 3 is cell 16 * 2 + 3 + 1 = 36.
            for (int column = 0; column < 22; ++column) {
                std::string text;
                for (int row = 0; row < 16; ++row)
                    text += cellText(b[16 * column + row + 1]);
                emit(text);
            }
        } else {
            // The horizontal board prints its 12 rows of 26 cells, numbered row by row, so row 1,
            // column 0 is cell 27. Each cell takes two characters, and rtrim drops the blanks of
            // hidden cells at a line's end.
            for (int row = 0; row < 12; ++row) {
                std::string text;
                for (int column = 0; column < 26; ++column)
                    text += cellText(b[26 * row + column + 1]);
                emit(text);
            }
        }
        const GameState& s = g.state();
        // scorePending prints as an empty value until the game has ever started.
        out_ << "answer=" << s.answer << " typedCount=" << s.typedCount << " score=" << s.score
             << " scorePending=" << (s.everStarted ? (s.scorePending ? "YES" : "NO") : "")
             << " increment=" << s.increment << '\n';
    }

    // The field order is the order of construction, which the constructor's initialisers depend
    // on. routes_ is built from session_, after it.
    std::ostream& out_;
    PrintingSink sink_;
    ScriptRandom* random_; // owned by the session
    GameSession session_;
    SolverCache solvers_; // cleared whenever the word list changes
    OptionsPanel& panel_;
    Routes routes_{session_};
    // The script's today: the date of its latest `daily` (empty before any).
    std::string today_;
};

} // namespace

int runScript(std::istream& in, std::ostream& out, PlayerHistory* history) {
    Session session(out);
    session.keepIn(history);
    std::string line;
    // Line numbers count every line read, blank and comment lines too, so error lines point at the
    // script as written.
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (!session.run(line)) {
                session.finish();
                return 0;
            }
        } catch (const ScriptError& e) {
            out << "error: line " << number << ": " << e.what << '\n';
            session.finish();
            return 1;
        } catch (const DrawsExhausted&) {
            out << "error: line " << number << ": no random draw left\n";
            session.finish();
            return 1;
        } catch (const RuleFailure& e) {
            out << "error: line " << number << ": " << e.what() << '\n';
            session.finish();
            return 1;
        }
    }
    session.finish();
    return 0;
}

ScriptResult runScriptText(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    // No history is passed, so nothing is written; the printed output and the status come back
    // together.
    const int status = runScript(in, out);
    return {out.str(), status};
}

} // namespace lexora::script
