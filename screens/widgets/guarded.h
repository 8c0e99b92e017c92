#pragma once

#include <QtGlobal>

#include <exception>
#include <new>

namespace lexora {

// Runs one of the player's events through the game layer. The rules take their own failure
// paths (a message) where the game has one; anything else they throw must not unwind into
// Qt's event loop, which cannot carry exceptions: the event is dropped, the program goes on,
// and the reason is logged. Returns false when the event was dropped.
template <typename F> bool guarded(F&& event) noexcept {
    try {
        event();
        return true;
    } catch (const std::bad_alloc&) {
        qWarning("lexora: out of memory; the last input was ignored");
    } catch (const std::exception& e) {
        qWarning("lexora: input ignored: %s", e.what());
    } catch (...) {
        qWarning("lexora: input ignored");
    }
    return false;
}

} // namespace lexora
