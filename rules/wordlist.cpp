#include "rules/wordlist.h"
#include "rules/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#define WORDLIST_POSIX 1
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#define WORDLIST_POSIX 0
#endif

namespace lexora {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::uint64_t everyByte(unsigned char b) {
    return 0x0101010101010101ULL * b;
}

// A word list is mostly short words, so the scanner and the upper-casing below look at eight
// bytes at a time (SWAR); that needs the first byte in memory to be the lowest of the word.
constexpr bool wordAtATime = std::endian::native == std::endian::little;

std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Marks (0x80) the bytes of w equal to b. A borrow can only mark bytes above a true match, so
// the lowest mark is always exact, which is all the callers use.
std::uint64_t bytesEqual(std::uint64_t w, unsigned char b) {
    const std::uint64_t x = w ^ everyByte(b);
    return (x - everyByte(0x01)) & ~x & everyByte(0x80);
}

bool isSeparator(char c) {
    return c == ',' || c == '\n' || c == '\r';
}

std::uint64_t separatorMarks(std::uint64_t w) {
    return bytesEqual(w, ',') | bytesEqual(w, '\n') | bytesEqual(w, '\r');
}

// The first comma, LF or CR at or after p, or end. Sixteen bytes a round: nearly every word
// ends inside the first round, so the loop's exit is well predicted.
const char* findSeparator(const char* p, const char* end) {
    if constexpr (wordAtATime) {
        for (; end - p >= 16; p += 16) {
            const std::uint64_t low = separatorMarks(load8(p));
            const std::uint64_t high = separatorMarks(load8(p + 8));
            if ((low | high) != 0)
                return p + (low != 0 ? std::countr_zero(low) / 8 : 8 + std::countr_zero(high) / 8);
        }
        if (end - p >= 8) {
            const std::uint64_t low = separatorMarks(load8(p));
            if (low != 0) return p + std::countr_zero(low) / 8;
            p += 8;
        }
    }
    while (p != end && !isSeparator(*p))
        ++p;
    return p;
}

// Upper-cases the ASCII letters a-z of eight bytes at once and leaves every other byte alone,
// bytes of 0x80 and above included: a byte is a-z when its low seven bits lie in 0x61..0x7A and
// its top bit is clear; such bytes lose 0x20. The additions stay inside each byte (at most
// 0x7F + 0x1F), so no carry crosses into the next one.
std::uint64_t upperCase8(std::uint64_t w) {
    const std::uint64_t low7 = w & everyByte(0x7F);
    const std::uint64_t atLeastA = low7 + everyByte(0x80 - 'a');
    const std::uint64_t beyondZ = low7 + everyByte(0x7F - 'z');
    const std::uint64_t letters = atLeastA & ~beyondZ & ~w & everyByte(0x80);
    return w - (letters >> 2);
}

// Writes the upper-cased bytes of from into to (of the same length). The bytes are read from
// the source text rather than back from the new entry just written: reading eight bytes over
// smaller fresh stores stalls the processor on every word.
void copyUpperCase(std::string_view from, char* to) {
    const std::size_t n = from.size();
    if (wordAtATime && n >= 8) {
        // Whole rounds of eight, then one more round over the last eight bytes, overlapping
        // the round before: the bytes written twice are the same both times.
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            const std::uint64_t w = upperCase8(load8(from.data() + i));
            std::memcpy(to + i, &w, sizeof w);
        }
        const std::uint64_t w = upperCase8(load8(from.data() + n - 8));
        std::memcpy(to + n - 8, &w, sizeof w);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char c = from[i];
        to[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
    }
}

// An upper bound of the entries a text yields in the usual case, so that the list grows once:
// one field per comma and per line break. A CR LF pair counts once (max of the two counts);
// a file that mixes break styles or quotes its commas only makes the guess a little off.
std::size_t estimateFields(std::string_view text) {
    std::size_t commas = 0;
    std::size_t lineFeeds = 0;
    std::size_t returns = 0;
    for (const char c : text) {
        commas += c == ',';
        lineFeeds += c == '\n';
        returns += c == '\r';
    }
    return commas + std::max(lineFeeds, returns) + 1;
}

// Appends the fields of text to list. When `whole` is false the text is only what could be read
// before the input failed: its last field may be cut short, so a field that no separator closes
// is left out rather than stored truncated.
void scanFields(std::string_view text, WordList& list, bool whole) {
    list.reserve(estimateFields(text), text.size());
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        while (p != end && isBlank(*p))
            ++p;
        const char* fieldBegin = p;
        const char* fieldEnd = p;
        if (p != end && *p == '"') {
            // Quoted: everything up to the closing quote, separators included. Whatever stands
            // between the closing quote and the next separator is dropped; without a closing
            // quote the field runs to the end of the input.
            fieldBegin = p + 1;
            const auto* close = static_cast<const char*>(
                std::memchr(fieldBegin, '"', static_cast<std::size_t>(end - fieldBegin)));
            fieldEnd = close ? close : end;
            p = close ? findSeparator(close + 1, end) : end;
        } else {
            p = findSeparator(p, end);
            fieldEnd = p;
        }
        if (p == end && !whole) return;
        list.addField(
            std::string_view(fieldBegin, static_cast<std::size_t>(fieldEnd - fieldBegin)));
        if (p == end) return;
        // A CR LF pair is one break; the empty field between them would be skipped anyway,
        // stepping over both just saves a round.
        p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
    }
}

// A growable byte buffer without the zero fill of std::string or std::vector: a 50 MB word list
// would otherwise be written twice before it is read once.
class ReadBuffer {
  public:
    char* spaceFor(std::size_t n) {
        if (capacity_ - size_ < n) {
            const std::size_t wanted = std::max(size_ + n, capacity_ + capacity_ / 2);
            auto bigger = std::make_unique_for_overwrite<char[]>(wanted);
            if (size_ != 0) std::memcpy(bigger.get(), data_.get(), size_);
            data_ = std::move(bigger);
            capacity_ = wanted;
        }
        return data_.get() + size_;
    }
    std::size_t room() const { return capacity_ - size_; }
    void grow(std::size_t n) { size_ += n; }
    std::string_view view() const { return {data_.get(), size_}; }

  private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Scans what was read, unless reading was refused. Allocation fails here at the earliest (the
// list's own room); the list then keeps the fields appended before.
WordFileStatus scanRead(const ReadBuffer& buffer, WordFileStatus status, WordList& list) {
    if (status == WordFileStatus::TooLarge || status == WordFileStatus::NotAFile) return status;
    try {
        scanFields(buffer.view(), list, status == WordFileStatus::Ok);
    } catch (...) {
        return WordFileStatus::ReadError;
    }
    return status;
}

// Reads the stream to its end into one buffer. The bytes come straight from the stream buffer,
// read after read, until a read brings nothing; a stream buffer reports a device error by
// throwing (file buffers do), which ends the reading with what earlier reads brought, and so
// does running out of memory. A read that fails loses what it had fetched itself, so reads are
// bounded: a stream that fails part way keeps most of what came before.
WordFileStatus readStream(std::istream& in, ReadBuffer& buffer) {
    constexpr std::size_t maxRead = std::size_t{1} << 20;
    constexpr std::size_t minGrowth = std::size_t{1} << 16;
    const std::istream::sentry ready(in, true);
    std::streambuf* const source = in.rdbuf();
    if (!ready || source == nullptr) return WordFileStatus::ReadError;
    try {
        buffer.spaceFor(minGrowth);
        for (;;) {
            if (buffer.room() == 0) buffer.spaceFor(minGrowth);
            // One byte past the bound is enough to know the stream is too long.
            const std::size_t left = MaxWordFileBytes + 1 - buffer.view().size();
            const std::size_t want = std::min({buffer.room(), maxRead, left});
            const std::streamsize got =
                source->sgetn(buffer.spaceFor(want), static_cast<std::streamsize>(want));
            if (got <= 0) break;
            buffer.grow(static_cast<std::size_t>(got));
            if (buffer.view().size() > MaxWordFileBytes) return WordFileStatus::TooLarge;
        }
    } catch (...) {
        return WordFileStatus::ReadError;
    }
    return WordFileStatus::Ok;
}

#if WORDLIST_POSIX
// Closes a descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads a regular file with plain system calls. The file is opened without blocking: if a pipe
// or a device was put in its place after the check, open() returns at once and the type is
// checked again on what was opened. Its size, known before reading, sizes the buffer once.
WordFileStatus readFile(const std::filesystem::path& path, ReadBuffer& buffer) {
    constexpr std::size_t maxRead = std::size_t{1} << 20;
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return errno == ENOENT ? WordFileStatus::Missing : WordFileStatus::Unreadable;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return WordFileStatus::ReadError;
    if (!S_ISREG(info.st_mode)) return WordFileStatus::NotAFile;
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > MaxWordFileBytes)
        return WordFileStatus::TooLarge;
    try {
        // The extra byte lets the last read see the end.
        buffer.spaceFor(static_cast<std::size_t>(info.st_size) + 1);
        for (;;) {
            if (buffer.room() == 0) buffer.spaceFor(std::size_t{1} << 16);
            const std::size_t left = MaxWordFileBytes + 1 - buffer.view().size();
            const std::size_t want = std::min({buffer.room(), maxRead, left});
            const ssize_t got = ::read(file.fd, buffer.spaceFor(want), want);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return WordFileStatus::ReadError;
            if (got == 0) break;
            buffer.grow(static_cast<std::size_t>(got));
            // The file grew while it was read.
            if (buffer.view().size() > MaxWordFileBytes) return WordFileStatus::TooLarge;
        }
    } catch (...) {
        return WordFileStatus::ReadError;
    }
    return WordFileStatus::Ok;
}
#else
WordFileStatus readFile(const std::filesystem::path& path, ReadBuffer& buffer) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > MaxWordFileBytes) return WordFileStatus::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return WordFileStatus::Unreadable;
    return readStream(in, buffer);
}
#endif

} // namespace

void WordList::addField(std::string_view field) {
    field = trimmed(field, SpacesAndTabs);
    if (field.empty()) return;
    // The ends are 32-bit: a list past 4 GiB of letters is treated as memory running out.
    if (field.size() > std::numeric_limits<std::uint32_t>::max() - chars_.size())
        throw std::bad_alloc();
    const std::size_t at = chars_.size();
    chars_.append(field);
    // ASCII only: bytes of other encodings are kept as they are, whatever the locale.
    copyUpperCase(field, chars_.data() + at);
    try {
        ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    } catch (...) {
        // Out of memory: the list stays as it was, without the half-added entry's letters.
        chars_.resize(at);
        throw;
    }
}

std::vector<std::string> WordList::entries() const {
    std::vector<std::string> all;
    all.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        all.emplace_back((*this)[i]);
    return all;
}

void parseWordFields(std::string_view text, WordList& list) {
    scanFields(text, list, true);
}

WordFileStatus readWordList(std::istream& in, WordList& list) noexcept {
    ReadBuffer buffer;
    const WordFileStatus status = readStream(in, buffer);
    try {
        in.setstate(status == WordFileStatus::Ok ? std::ios::eofbit : std::ios::badbit);
    } catch (...) {
        // A stream that throws on its state bits has said it failed; the status says so too.
    }
    return scanRead(buffer, status, list);
}

WordFileStatus loadWordFile(const std::filesystem::path& path, WordList& list) noexcept {
    try {
        // Only a regular file is opened: opening a named pipe would wait for a writer for
        // ever. A symbolic link counts as what it leads to; a loop of links leads nowhere.
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (ec || !std::filesystem::exists(status)) return WordFileStatus::Missing;
        if (!std::filesystem::is_regular_file(status)) return WordFileStatus::NotAFile;
        ReadBuffer buffer;
        return scanRead(buffer, readFile(path, buffer), list);
    } catch (...) {
        return WordFileStatus::ReadError;
    }
}

std::string wordFileProblem(const std::filesystem::path& path, WordFileStatus status) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (status) {
    case WordFileStatus::Ok:
        return {};
    case WordFileStatus::Missing:
        return "is not there";
    case WordFileStatus::TooLarge:
        return "is larger than 64 MiB";
    case WordFileStatus::ReadError:
        return "could not be read to its end";
    case WordFileStatus::Unreadable: {
#if WORDLIST_POSIX
        // Opened again only to learn why it could not be: without blocking, for reading.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return std::string("cannot be opened: ") + std::strerror(errno);
        ::close(fd);
#endif
        return "cannot be opened";
    }
    case WordFileStatus::NotAFile:
        break;
    }
    switch (fs::status(path, ec).type()) {
    case fs::file_type::directory:
        return "is a folder, not a file";
    case fs::file_type::fifo:
        return "is a named pipe (FIFO), not a file";
    case fs::file_type::character:
    case fs::file_type::block:
        return "is a device, not a file";
    case fs::file_type::socket:
        return "is a socket, not a file";
    default:
        return "is not a regular file";
    }
}

} // namespace lexora
