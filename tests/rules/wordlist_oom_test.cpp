// Running out of memory while the word list is read. This program replaces the global
// operator new with one that can be told to fail the n-th allocation from now, and fails each
// allocation of a whole load in turn: every one of them must end as a failed read, never as an
// exception out of the reader, with the list holding a prefix of what a full load gives.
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
// Allocations counted while counting is on.
long counted = 0;
bool counting = false;

void* allocate(std::size_t n) {
    if (counting) ++counted;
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

} // namespace
