// libFuzzer target for the word-list reader. Any bytes must parse without a crash or hang, every
// entry must come out the way the game relies on (non-empty, trimmed, no lower-case a-z), and the
// result must equal that of a plain byte-by-byte reading of the same grammar, both from memory
// and from a stream.
#include "rules/wordlist.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

bool isSeparator(char c) {
    return c == ',' || c == '\n' || c == '\r';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The grammar read the slow, obvious way: one byte at a time, a CR LF pair as two breaks with
// an empty field between them.
std::vector<std::string> plainReading(std::string_view t) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < t.size()) {
        std::string field;
        while (i < t.size() && isBlank(t[i]))
            ++i;
        if (i < t.size() && t[i] == '"') {
            ++i;
            while (i < t.size() && t[i] != '"')
                field += t[i++];
            while (i < t.size() && !isSeparator(t[i]))
                ++i;
        } else {
            while (i < t.size() && !isSeparator(t[i]))
                field += t[i++];
        }
        ++i;
        while (!field.empty() && isBlank(field.back()))
            field.pop_back();
        while (!field.empty() && isBlank(field.front()))
            field.erase(0, 1);
        for (char& c : field) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        if (!field.empty()) out.push_back(field);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    lexora::WordList list;
    lexora::parseWordFields(text, list);

    for (const std::string& entry : list.entries()) {
        require(!entry.empty());
        require(!isBlank(entry.front()) && !isBlank(entry.back()));
        for (const char c : entry)
            require(c < 'a' || c > 'z');
    }
    require(list.entries() == plainReading(text));

    std::istringstream in{std::string(text)};
    lexora::WordList streamed;
    require(lexora::readWordList(in, streamed) == lexora::WordFileStatus::Ok);
    require(streamed.entries() == list.entries());
    return 0;
}
