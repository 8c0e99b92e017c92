#include "rules/wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using lexora::WordFileStatus;
using lexora::WordList;
using Words = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

Words parse(std::string_view text) {
    WordList list;
    lexora::parseWordFields(text, list);
    return list.entries();
}

// Bytes from..to inclusive, as one string.
std::string byteRange(int from, int to) {
    std::string s;
    for (int b = from; b <= to; ++b)
        s += static_cast<char>(b);
    return s;
}

struct GrammarCase {
    const char* name;
    std::string text;
    Words expected;
};

TEST(WordFieldGrammar, SplitsTrimsUnquotesAndUpperCases) {
    using namespace std::string_literals;
    const GrammarCase cases[] = {
        {"line feeds", "apple\nBanana\ncherry\n", {"APPLE", "BANANA", "CHERRY"}},
        {"no break after the last field", "one\ntwo", {"ONE", "TWO"}},
        {"CR LF", "one\r\ntwo\r\n", {"ONE", "TWO"}},
        {"lone CR", "one\rtwo\r", {"ONE", "TWO"}},
        {"commas and breaks mixed", "a,b\nc,d", {"A", "B", "C", "D"}},
        {"blanks around fields", "  one\t, \ttwo  \n\tthree ", {"ONE", "TWO", "THREE"}},
        {"blanks inside a field stay", "new  york,a\tb", {"NEW  YORK", "A\tB"}},
        {"empty fields and blank lines", ",,one,,\n\n \n\t\r\n\r\ntwo,", {"ONE", "TWO"}},
        {"quoted comma", "\"new, york\",boston", {"NEW, YORK", "BOSTON"}},
        {"quoted line breaks", "\"a\r\nb\nc\rd\"\nnext", {"A\r\nB\nC\rD", "NEXT"}},
        {"blanks outside and inside quotes", "  \" padded \"  ,x", {"PADDED", "X"}},
        {"text after the closing quote is dropped",
         "\"kept\"dropped,next\n\"a\" \"b\"\nc",
         {"KEPT", "NEXT", "A", "C"}},
        {"quote inside an unquoted field is a character", "ab\"cd,e\"", {"AB\"CD", "E\""}},
        {"empty quotes make an empty field", "\"\",\"  \",x", {"X"}},
        {"unbalanced quote runs to the end", "x,\"abc,def\nghi\r\n", {"X", "ABC,DEF\nGHI\r\n"}},
        {"lone quote at the end", "x,\"", {"X"}},
        {"duplicates stay in file order", "b,a,b\nA", {"B", "A", "B", "A"}},
        {"only a-z is upper-cased",
         "caf\xc3\xa9,\xe0z\x7f,1a_b",
         {"CAF\xc3\xa9", "\xe0Z\x7f", "1A_B"}},
        {"NUL is an ordinary byte", "a\0b,\0"s, {"A\0B"s, "\0"s}},
        {"empty input", "", {}},
        {"only separators and blanks", " , \r\n\t\n,", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.text), c.expected);
    }
}

TEST(WordFieldGrammar, AppendsToWhatTheListHolds) {
    WordList list;
    lexora::parseWordFields("one\ntwo", list);
    lexora::parseWordFields("two,three", list);
    EXPECT_EQ(list.entries(), (Words{"ONE", "TWO", "TWO", "THREE"}));
}

// Every byte value once: the reader must neither stop at NUL nor treat bytes >= 0x80 as
// separators or blanks, and the quote at 0x22 stands inside a field, so it is an ordinary byte.
TEST(WordFieldGrammar, EveryByteValue) {
    const std::string text = byteRange(0, 255);
    const Words expected = {
        byteRange(0, 8),                                               // tab (9) trimmed; LF splits
        byteRange(11, 12),                                             // CR splits
        byteRange(14, 43),                                             // ',' (44) splits
        byteRange(45, 96) + byteRange('A', 'Z') + byteRange(123, 255), // a-z upper-cased
    };
    EXPECT_EQ(parse(text), expected);
}

// Fields of every length from 1 to 40, so that words end at every place within the reader's
// eight- and sixteen-byte rounds, each closed by each kind of separator. The field bytes mix
// a-z with their neighbours '`' and '{', upper-case letters and bytes from 0x80 up, which must
// all pass unchanged except a-z.
TEST(WordFieldGrammar, EveryFieldLengthAndSeparator) {
    const std::string alphabet = "`az{AZ\xe1\xfa\x80\xffmq@[\x7f"
                                 "0_-";
    const std::string separators[] = {",", "\n", "\r", "\r\n"};
    std::string text;
    Words expected;
    for (std::size_t length = 1; length <= 40; ++length) {
        std::string field;
        std::string upper;
        for (std::size_t i = 0; i < length; ++i) {
            const char c = alphabet[(length + i) % alphabet.size()];
            field += c;
            upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        text += field + separators[length % 4];
        expected.push_back(upper);
    }
    EXPECT_EQ(parse(text), expected);
    // The same without the final separator, where the last rounds meet the end of the text.
    text.erase(text.find_last_not_of(",\r\n") + 1);
    EXPECT_EQ(parse(text), expected);
}

// A stream buffer whose first read delivers `data` and whose next read fails, as a file does
// when its device goes away part way (file buffers report that by throwing).
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::string data) : data_(std::move(data)) {}

  protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        if (served_) throw std::runtime_error("device gone");
        served_ = true;
        const auto count = std::min<std::streamsize>(n, static_cast<std::streamsize>(data_.size()));
        data_.copy(s, static_cast<std::size_t>(count));
        return count;
    }
    int_type underflow() override { throw std::runtime_error("device gone"); }

  private:
    std::string data_;
    bool served_ = false;
};

TEST(ReadWordList, FailurePartWayKeepsTheCompleteFieldsReadBefore) {
    const GrammarCase cases[] = {
        {"cut inside a word", "alpha\nbeta\ngam", {"ALPHA", "BETA"}},
        {"cut inside quotes", "alpha,beta\n\"gamma, del", {"ALPHA", "BETA"}},
        {"cut after a break", "alpha\r\n", {"ALPHA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FailingBuffer buffer(c.text);
        std::istream in(&buffer);
        WordList list;
        list.addField("before");
        EXPECT_EQ(lexora::readWordList(in, list), WordFileStatus::ReadError);
        Words expected = {"BEFORE"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list.entries(), expected);
    }
}

// A stream larger than one read and of unknown size makes the buffer grow several times; the
// result must be exactly what parsing the text in one piece gives.
TEST(ReadWordList, LongStreamMatchesParsingTheWholeText) {
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += (i % 3 == 0 ? "\"w, " : " w") + std::to_string(i) + (i % 3 == 0 ? "\"\r\n" : ",");
    ASSERT_GT(text.size(), std::size_t{1} << 20);
    std::istringstream in(text);
    WordList list;
    EXPECT_EQ(lexora::readWordList(in, list), WordFileStatus::Ok);
    EXPECT_EQ(list.size(), 200000u);
    EXPECT_EQ(list.entries(), parse(text));
}

// A fresh directory per test, removed afterwards.
class WordFile : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / ("lexora_wordlist_" + std::string(info->name()) +
                                                 "_" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directories(dir_));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir_;
};

TEST_F(WordFile, MissingFileLeavesTheListAlone) {
    WordList list;
    list.addField("kept");
    EXPECT_EQ(lexora::loadWordFile(dir_ / "Words.dic", list), WordFileStatus::Missing);
    EXPECT_EQ(list.entries(), Words{"KEPT"});
}

TEST_F(WordFile, EmptyFileIsAnEmptyList) {
    WordList list;
    EXPECT_EQ(lexora::loadWordFile(write("Words.dic", ""), list), WordFileStatus::Ok);
    EXPECT_TRUE(list.empty());
}

TEST_F(WordFile, ReadsTheGrammarFromDisk) {
    WordList list;
    const auto path = write("Words.dic", "\"Ab, c\"x\r\n  dog ,\n\n\"cat");
    EXPECT_EQ(lexora::loadWordFile(path, list), WordFileStatus::Ok);
    EXPECT_EQ(list.entries(), (Words{"AB, C", "DOG", "CAT"}));
}

// Binary junk: all byte values many times over, runs of NULs, no trailing break. Whatever the
// fields are, loading must finish and keep the list's promises.
TEST_F(WordFile, BinaryFileYieldsWellFormedEntries) {
    std::string bytes;
    for (int round = 0; round < 64; ++round) {
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>((b * 7 + round) & 0xff);
        bytes.append(static_cast<std::size_t>(round), '\0');
    }
    WordList list;
    EXPECT_EQ(lexora::loadWordFile(write("Words.dic", bytes), list), WordFileStatus::Ok);
    EXPECT_EQ(list.entries(), parse(bytes));
    EXPECT_FALSE(list.empty());
    for (const auto& entry : list.entries()) {
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(std::string(" \t").find(entry.front()), std::string::npos);
        EXPECT_EQ(std::string(" \t").find(entry.back()), std::string::npos);
        EXPECT_EQ(entry.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    }

    list.clear();
    EXPECT_EQ(lexora::loadWordFile(write("Nuls.dic", std::string(4096, '\0')), list),
              WordFileStatus::Ok);
    EXPECT_EQ(list.entries(), Words{std::string(4096, '\0')});
}

#if defined(__unix__)
// Only a regular file is read. A named pipe in the list's place once held start-up for ever in
// open(), waiting for a writer; if that happens again the test plays the writer, so that it
// fails instead of hanging.
TEST_F(WordFile, OnlyARegularFileIsRead) {
    const fs::path fifo = dir_ / "fifo.dic";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path loop = dir_ / "loop.dic";
    fs::create_symlink(dir_ / "loop2.dic", loop);
    fs::create_symlink(loop, dir_ / "loop2.dic");
    const fs::path link = dir_ / "link.dic";
    fs::create_symlink(write("target.dic", "linked"), link);

    const struct {
        const char* name;
        fs::path path;
        WordFileStatus expected;
        Words entries;
    } cases[] = {
        {"named pipe", fifo, WordFileStatus::NotAFile, {"KEPT"}},
        {"directory", dir_, WordFileStatus::NotAFile, {"KEPT"}},
        {"character device", "/dev/zero", WordFileStatus::NotAFile, {"KEPT"}},
        {"symbolic link loop", loop, WordFileStatus::Missing, {"KEPT"}},
        {"symbolic link to a file", link, WordFileStatus::Ok, {"KEPT", "LINKED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordList list;
        list.addField("kept");
        auto loading =
            std::async(std::launch::async, [&] { return lexora::loadWordFile(c.path, list); });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            ADD_FAILURE() << "reading blocked";
        }
        EXPECT_EQ(loading.get(), c.expected);
        EXPECT_EQ(list.entries(), c.entries);
    }
}
#endif

// A file past the bound is refused unread, however it got that large (a 2 GB sparse file took
// half a minute and twice its size in memory); a file at the bound is read.
TEST_F(WordFile, FileLargerThanTheBoundIsRefusedUnread) {
    const fs::path path = dir_ / "Sparse.dic";
    {
        std::ofstream out(path, std::ios::binary);
        out << "word\n";
    }
    WordList list;
    list.addField("kept");
    for (const std::uintmax_t size :
         {std::uintmax_t{2} << 30, std::uintmax_t{lexora::MaxWordFileBytes} + 1}) {
        fs::resize_file(path, size);
        EXPECT_EQ(lexora::loadWordFile(path, list), WordFileStatus::TooLarge) << size;
        EXPECT_EQ(list.entries(), Words{"KEPT"});
    }
    fs::resize_file(path, lexora::MaxWordFileBytes);
    EXPECT_EQ(lexora::loadWordFile(path, list), WordFileStatus::Ok);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], "WORD");
    EXPECT_EQ(list[2].size(), lexora::MaxWordFileBytes - 5); // the zero bytes after the break
}

// A stream has no size to check beforehand: one byte past the bound refuses it whole.
TEST(ReadWordList, StreamLongerThanTheBoundIsRefusedWhole) {
    std::string text(lexora::MaxWordFileBytes, 'a');
    for (std::size_t i = 5; i < text.size(); i += 6)
        text[i] = '\n';
    {
        std::istringstream in(text);
        WordList list;
        EXPECT_EQ(lexora::readWordList(in, list), WordFileStatus::Ok);
        EXPECT_EQ(list.size(), lexora::MaxWordFileBytes / 6 + 1);
    }
    text += "b";
    std::istringstream in(text);
    WordList list;
    list.addField("kept");
    EXPECT_EQ(lexora::readWordList(in, list), WordFileStatus::TooLarge);
    EXPECT_EQ(list.entries(), Words{"KEPT"});
}

// Far larger than any real list, with every feature of the grammar on each line.
TEST_F(WordFile, FiftyMegabyteFile) {
    constexpr std::size_t target = std::size_t{50} << 20;
    const fs::path path = dir_ / "Big.dic";
    std::size_t lines = 0;
    {
        std::FILE* out = std::fopen(path.string().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::size_t written = 0;
        char line[64];
        while (written < target) {
            const int n =
                std::snprintf(line, sizeof line, "\tw%08zu , \"q,%08zu\"x\r\n", lines, lines);
            written += std::fwrite(line, 1, static_cast<std::size_t>(n), out);
            ++lines;
        }
        ASSERT_EQ(std::fclose(out), 0);
    }
    ASSERT_GE(fs::file_size(path), target);

    WordList list;
    ASSERT_EQ(lexora::loadWordFile(path, list), WordFileStatus::Ok);
    ASSERT_EQ(list.size(), 2 * lines);
    char expected[32];
    for (std::size_t i = 0; i < lines; ++i) {
        std::snprintf(expected, sizeof expected, "W%08zu", i);
        ASSERT_EQ(list[2 * i], expected) << "line " << i;
        std::snprintf(expected, sizeof expected, "Q,%08zu", i);
        ASSERT_EQ(list[2 * i + 1], expected) << "line " << i;
    }
}

// The list the game ships with, made at build time from Debian's wamerican-small (or, by
// choice, the larger wamerican).
TEST(ShippedWordList, IsPlainUpperCaseWords) {
    WordList list;
    ASSERT_EQ(lexora::loadWordFile(LEXORA_WORDS_DIC, list), WordFileStatus::Ok);
    EXPECT_GT(list.size(), 35000u);
    EXPECT_LT(list.size(), 80000u);
    for (const auto& entry : list.entries()) {
        ASSERT_FALSE(entry.empty());
        ASSERT_EQ(entry.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
            << entry;
    }
}

// Words.dic is exactly the source list's whole lines that are all lower-case a-z, upper-cased,
// in order, one per line: worked out here byte by byte, apart from the build's own script. A
// line with an accented letter (Düsseldorf, café) is left out whole, never cut into pieces.
TEST(ShippedWordList, IsTheSourcesLowerCaseLinesUpperCased) {
    const auto readAll = [](const char* path) {
        std::ifstream in(path, std::ios::binary);
        EXPECT_TRUE(in.is_open()) << path;
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string source = readAll(LEXORA_WORD_SOURCE);
    std::string expected;
    std::size_t dropped = 0;
    for (std::size_t begin = 0; begin < source.size();) {
        std::size_t end = source.find('\n', begin);
        if (end == std::string::npos) end = source.size();
        const std::string_view line(source.data() + begin, end - begin);
        const bool plain = !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        });
        if (plain) {
            for (const char c : line)
                expected += static_cast<char>(c - 'a' + 'A');
            expected += '\n';
        } else {
            ++dropped;
        }
        begin = end + 1;
    }
    ASSERT_GT(expected.size(), 100000u);
    EXPECT_GT(dropped, 0u); // capitals, apostrophes and accents are in every Debian list
    const std::string built = readAll(LEXORA_WORDS_DIC);
    EXPECT_EQ(built.size(), expected.size());
    EXPECT_TRUE(built == expected)
        << "first difference at byte "
        << (std::mismatch(built.begin(), built.end(), expected.begin(), expected.end()).first -
            built.begin());
}

// By default the answers come from the common words: wamerican-small holds about 40 000 plain
// entries (wamerican 64 000), and none of the rare words players met in the larger list.
TEST(ShippedWordList, DefaultIsTheCommonWords) {
    if (std::string_view(LEXORA_WORD_SOURCE).find("-small") == std::string_view::npos)
        GTEST_SKIP() << "built with another list: " << LEXORA_WORD_SOURCE;
    WordList list;
    ASSERT_EQ(lexora::loadWordFile(LEXORA_WORDS_DIC, list), WordFileStatus::Ok);
    EXPECT_GT(list.size(), 38000u);
    EXPECT_LT(list.size(), 42000u);
    const std::vector<std::string> entries = list.entries();
    for (const char* rare : {"LIRE", "COTILLIONS"})
        EXPECT_EQ(std::find(entries.begin(), entries.end(), rare), entries.end()) << rare;
    for (const char* common : {"HOUSE", "GAMES", "TABLE"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), common), entries.end()) << common;
}

} // namespace
