#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace lexora {

// The dictionary, in file order. Every entry is trimmed, upper-case and non-empty;
// duplicates stay. Filled once at start-up.
class WordList {
  public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return {chars_.data() + begin, ends_[i] - begin};
    }
    // A copy of every entry, in order: for tools and checks, not for the game's hot paths.
    std::vector<std::string> entries() const;

    // Appends one field as the reader does: trimmed of blanks, upper-cased, skipped if empty.
    void addField(std::string_view field);
    void clear() {
        chars_.clear();
        ends_.clear();
    }
    // Room for this many more entries holding about this many more characters.
    void reserve(std::size_t entries, std::size_t characters) {
        ends_.reserve(ends_.size() + entries);
        chars_.reserve(chars_.size() + characters);
    }

  private:
    // Every entry back to back in one buffer, entry i ending at ends_[i]: one allocation for the
    // whole dictionary instead of one string per word, which halves the memory the list takes
    // and the time the program spends touching that memory for the first time at start-up.
    std::string chars_;
    std::vector<std::uint32_t> ends_;
};

// How reading a word file ended. What was read before an error stays in the list; a file
// that is refused adds nothing.
enum class WordFileStatus {
    Ok,
    Missing,    // there is no file there
    Unreadable, // it is there but cannot be opened (no permission)
    ReadError,  // reading stopped part way (a device error, memory running out)
    NotAFile,   // a directory, a named pipe, a device...: only a regular file is read
    TooLarge,   // larger than MaxWordFileBytes
};

// The largest word list the game reads: 64 MiB, about ten times the largest list Debian ships
// (wamerican-insane, 6.9 MB, 660 000 words). A larger file is not a word list anyone meant to
// play with, and reading it would hold start-up for seconds and take its size again in memory.
inline constexpr std::size_t MaxWordFileBytes = std::size_t{64} << 20;

// Appends every field of the text to the list: fields are separated by commas or line breaks
// (LF, CR LF or a lone CR); blanks around a field are ignored; a field in double quotes is
// taken without its quotes and may hold commas and line breaks, and text after its closing
// quote up to the next separator is dropped; an unbalanced quote runs to the end of the text;
// each field is trimmed and upper-cased (a-z only); empty fields are skipped.
void parseWordFields(std::string_view text, WordList& list);

// Reads a stream to its end and parses it as above. A stream longer than MaxWordFileBytes is
// refused whole. Never throws: any failure, memory running out included, is a failed read.
WordFileStatus readWordList(std::istream& in, WordList& list) noexcept;

// Reads a file as above. Only a regular file is opened, and without blocking, so that a named
// pipe or a device in the list's place cannot hold start-up; a file larger than
// MaxWordFileBytes is refused unread. Never throws.
WordFileStatus loadWordFile(const std::filesystem::path& path, WordList& list) noexcept;

// What is wrong with the file at `path` that loadWordFile() answered `status` for, as the end
// of a sentence: "is a folder", "is a named pipe (FIFO)", "cannot be opened: Permission
// denied", "is larger than 64 MiB". Looks at the file again; never opens it.
std::string wordFileProblem(const std::filesystem::path& path, WordFileStatus status);

} // namespace lexora
