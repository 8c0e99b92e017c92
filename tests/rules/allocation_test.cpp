// What the rules ask of the allocator. This program replaces the global operator new with one
// that counts allocations and their bytes and can be told to fail the n-th allocation from now:
// running out of memory while the word list is read must end as a failed read, and a word draw
// must not copy the entries it rejects.
#include "rules/answers.h"
#include "rules/messages.h"
#include "rules/random.h"
#include "rules/wordlist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// -1: allocations succeed. 0 or more: that many more succeed, then one fails.
long failAfter = -1;
// Allocations and their bytes, counted while counting is on.
long counted = 0;
std::size_t countedBytes = 0;
bool counting = false;

void* allocate(std::size_t n) {
    if (counting) {
        ++counted;
        countedBytes += n;
    }
    if (failAfter == 0) {
        failAfter = -1;
        throw std::bad_alloc();
    }
    if (failAfter > 0) --failAfter;
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;
using lexora::WordFileStatus;
using lexora::WordList;

bool isPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// Some thousands of words, a few of them quoted: the reader sizes its buffers once, so this
// reaches every allocation a load makes.
std::string sampleText() {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "word" + std::to_string(i) + (i % 7 == 0 ? ",\"a, b\"\r\n" : "\n");
    return text;
}

TEST(WordListOutOfMemory, EveryFailedAllocationIsAFailedRead) {
    const fs::path path =
        fs::path(::testing::TempDir()) / ("lexora_oom_" + std::to_string(std::random_device{}()));
    const std::string text = sampleText();
    std::ofstream(path, std::ios::binary) << text;

    WordList full;
    counted = 0;
    counting = true;
    const WordFileStatus whole = lexora::loadWordFile(path, full);
    counting = false;
    ASSERT_EQ(whole, WordFileStatus::Ok);
    const long allocations = counted;
    const std::vector<std::string> expected = full.entries();
    ASSERT_GE(allocations, 2); // the read buffer and the list's room at least

    for (long n = 0; n < allocations; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        WordList list;
        WordFileStatus status = WordFileStatus::Ok;
        failAfter = n;
        EXPECT_NO_THROW(status = lexora::loadWordFile(path, list));
        failAfter = -1;
        EXPECT_EQ(status, WordFileStatus::ReadError);
        EXPECT_TRUE(isPrefix(list.entries(), expected));
    }

    // The same for a stream.
    for (long n = 0;; ++n) {
        SCOPED_TRACE("stream allocation " + std::to_string(n));
        std::istringstream in(text);
        WordList list;
        WordFileStatus status = WordFileStatus::Ok;
        failAfter = n;
        EXPECT_NO_THROW(status = lexora::readWordList(in, list));
        const bool failed = failAfter == -1;
        failAfter = -1;
        if (!failed) {
            EXPECT_EQ(status, WordFileStatus::Ok);
            EXPECT_EQ(list.entries(), expected);
            break;
        }
        EXPECT_EQ(status, WordFileStatus::ReadError);
        EXPECT_TRUE(isPrefix(list.entries(), expected));
    }
    fs::remove(path);
}

struct Silent : lexora::MessageSink {
    void show(const lexora::Message&) override {}
};

// An entry of a megabyte drawn 9999 times and rejected each time (too long), then a short word:
// the draw looks at the entry where it lies and allocates nothing until it takes the word (short
// enough to live inside the string itself). Copying each candidate made a 100 MB line freeze
// the game for a minute.
TEST(WordDraw, RejectedEntriesAreNeverCopied) {
    WordList list;
    list.addField(std::string(std::size_t{1} << 20, 'a'));
    list.addField("games");
    lexora::ScriptedRandom random;
    for (int i = 0; i < 9999; ++i)
        random.push(0.0f);
    random.push(0.75f);
    Silent sink;
    std::string answer;
    counted = 0;
    countedBytes = 0;
    counting = true;
    answer = lexora::drawWordAnswer(list, 5, 5, false, 26, random, sink);
    counting = false;
    EXPECT_EQ(answer, "GAMES");
    EXPECT_LT(countedBytes, std::size_t{1024}) << counted << " allocations";
}

} // namespace
