// What the loaded word list adds to the game's resident memory, measured three ways:
//   rss    VmRSS of this process after loading Words.dic minus before (what run_startup.sh uses:
//          it is what the word list adds to the game's own VmRSS);
//   heap   bytes the allocator hands out for it (mallinfo2), transient read buffers excluded
//          because they are freed by then;
//   model  what the vector of strings needs by construction: the vector's capacity in
//          std::string objects, plus the heap blocks of entries too long for the string's
//          inline buffer.
// Prints one line of `key value` pairs in KiB, then the same in words.
#include "rules/wordlist.h"

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long vmRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Bytes in use: small blocks from the arenas plus large blocks the allocator maps on its own.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A heap block of a string's buffer: capacity + 1 bytes plus the allocator's 8-byte header,
// rounded up to its 16-byte granule, never below its 32-byte minimum.
std::size_t heapBlock(std::size_t capacity) {
    const std::size_t n = (capacity + 1 + 8 + 15) / 16 * 16;
    return n < 32 ? 32 : n;
}

} // namespace

int main(int argc, char* argv[]) {
    const char* path = argc > 1 ? argv[1] : LEXORA_WORDS_DIC;
    // Touch the allocator and the stream machinery once, so that their first-use cost is not
    // counted as the list's.
    {
        lexora::WordList warm;
        std::ifstream touch(path);
        warm.addField("WARM");
    }
    const long rssBefore = vmRssKiB();
    const std::size_t heapBefore = heapInUse();

    lexora::WordList list;
    if (lexora::loadWordFile(path, list) != lexora::WordFileStatus::Ok) {
        std::fprintf(stderr, "bench_wordlist_memory: cannot read %s\n", path);
        return 1;
    }

    const long rssAfter = vmRssKiB();
    const std::size_t heapAfter = heapInUse();

    std::size_t model = list.entries().capacity() * sizeof(std::string);
    std::size_t longEntries = 0;
    for (const std::string& s : list.entries()) {
        // An entry whose characters live outside the string object has its own heap block.
        const auto* object = reinterpret_cast<const char*>(&s);
        if (s.data() < object || s.data() >= object + sizeof(std::string)) {
            model += heapBlock(s.capacity());
            ++longEntries;
        }
    }

    const double kib = 1024.0;
    std::printf(
        "entries %zu capacity %zu long_entries %zu rss_kib %ld heap_kib %.0f model_kib %.0f\n",
        list.size(), list.entries().capacity(), longEntries, rssAfter - rssBefore,
        double(heapAfter - heapBefore) / kib, double(model) / kib);
    std::printf("Word list %s: %zu entries (%zu stored outside the string objects); resident "
                "memory +%ld KiB, heap +%.0f KiB, by construction %.0f KiB\n",
                path, list.size(), longEntries, rssAfter - rssBefore,
                double(heapAfter - heapBefore) / kib, double(model) / kib);
    return 0;
}
