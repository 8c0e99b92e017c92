#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace lexora {

// The game layer's texts (UTF-8) as Qt strings.
inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace lexora
