#pragma once

#include <cstddef>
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
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::string& operator[](std::size_t i) const { return entries_[i]; }
    const std::vector<std::string>& entries() const { return entries_; }

    // Appends one field as the reader does: trimmed of blanks, upper-cased, skipped if empty.
    void addField(std::string_view field);
    void clear() { entries_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); }

private:
    std::vector<std::string> entries_;
};

// How reading a word file ended. What was read before an error stays in the list.
enum class WordFileStatus {
    Ok,
    Missing,    // the file could not be opened
    ReadError,  // reading stopped part way
};

// Appends every field of the text to the list: fields are separated by commas or line breaks
// (LF, CR LF or a lone CR); blanks around a field are ignored; a field in double quotes is
// taken without its quotes and may hold commas and line breaks, and text after its closing
// quote up to the next separator is dropped; an unbalanced quote runs to the end of the text;
// each field is trimmed and upper-cased (a-z only); empty fields are skipped.
void parseWordFields(std::string_view text, WordList& list);

// Reads a stream to its end and parses it as above.
WordFileStatus readWordList(std::istream& in, WordList& list);

// Reads a file as above.
WordFileStatus loadWordFile(const std::filesystem::path& path, WordList& list);

} // namespace lexora
