#pragma once

namespace lexora {

// The session bus, for accessibility. When the environment names no session bus, the D-Bus
// library would start one of its own for the display (dbus-launch and a dbus-daemon), which
// outlives the game and writes under the home folder. The game uses a bus only if one is
// really there: DBUS_SESSION_BUS_ADDRESS as it is, else the user's bus socket in the runtime
// folder ($XDG_RUNTIME_DIR/bus, where systemd and dbus-broker put it); failing both, the
// address "disabled:", which connects to nothing and starts nothing. Call it before the
// QApplication is built.
void chooseSessionBus();

} // namespace lexora
