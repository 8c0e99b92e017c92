#pragma once

#include <QObject>

class QSocketNotifier;

namespace lexora {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, `kill`) end the program the way Quit does:
// the game in hand is kept with the letters typed since its last checked line, and the history
// is closed cleanly. The handler only writes the signal's number into a pipe; the event loop
// reads it and emits received(), so that the ending runs as ordinary code.
class StopSignals : public QObject {
    Q_OBJECT
  public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal received, or 0.
    int signalNumber() const { return signal_; }
    // The exit status that says which signal ended the program: 128 + its number.
    int exitStatus() const { return 128 + signal_; }

  signals:
    void received(int signal);

  private:
    void read();

    QSocketNotifier* notifier_ = nullptr;
    int signal_ = 0;
};

} // namespace lexora
