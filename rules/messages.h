#pragma once

#include <optional>
#include <string>

namespace lexora {

// A modal message: its text, the message-box flags (0 OK only, 64 information icon) and its
// own title, or none for the application title.
struct Message {
    std::string text;
    int flags = 0;
    std::optional<std::string> title;

    bool operator==(const Message&) const = default;
};

inline constexpr const char* ApplicationTitle = "Lexora";
inline constexpr int MessageInformation = 64;

namespace msg {
inline const Message MinimumLength{
    "Minimum length is 3.  Complete Your Own Word / Number properly", 0, {}};
inline const Message CompleteOwnWord{"Complete Your Own Word / Number properly", 0, {}};
inline const Message ChangeWordLength{"Change Word length Settings", 0, "Try again "};
inline const Message ErrorLoadingWord{"Error Loading Word", 0, {}};
inline const Message ErrorChecking{"Error Occured while Checking", 0, {}};
inline const Message OwnAnswerHidden{"   Answer Option NOT AVAILABLE  in OWN Word   ",
                                     MessageInformation, "Lexora"};
} // namespace msg

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void show(const Message& message) = 0;
};

} // namespace lexora
