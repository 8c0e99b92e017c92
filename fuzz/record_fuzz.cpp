// libFuzzer target for the game record's text form. Any bytes must be refused with a reason or
// read as a record, never crash, hang or allocate without bound; a record read back must write
// a text that reads as the same record, and writing that again must give the same text. Then
// the record is resumed through the rules on a session of its own: whatever it holds, the
// game either stands again with the same record or is refused with a reason.
#include "game/record.h"
#include "game/session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <variant>

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

struct Silent : lexora::MessageSink {
    void show(const lexora::Message&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = lexora::parseRecord(text);
    if (const auto* error = std::get_if<lexora::RecordError>(&parsed)) {
        require(!error->reason.empty());
        return 0;
    }
    const auto& record = std::get<lexora::GameRecord>(parsed);
    const std::string written = lexora::toText(record);
    const auto again = lexora::parseRecord(written);
    require(std::holds_alternative<lexora::GameRecord>(again));
    require(std::get<lexora::GameRecord>(again) == record);
    require(lexora::toText(std::get<lexora::GameRecord>(again)) == written);

    Silent silent;
    lexora::GameSession session(silent, 26, std::make_unique<lexora::ScriptedRandom>());
    for (const char* word : {"CAT", "HOUSE", "GARDEN", "ELEPHANT"})
        session.words().addField(word);
    session.startUp();
    const auto failure = session.resume(record);
    if (failure)
        require(!failure->empty() && !session.record());
    else
        require(session.record() == record);
    return 0;
}
