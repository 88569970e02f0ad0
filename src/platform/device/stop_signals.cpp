#include "platform/device/stop_signals.h"

#include <stdexcept>

namespace engine {

namespace {

volatile std::sig_atomic_t noted = 0;
bool installed = false;

extern "C" void Note(int signal) {
  noted = signal;
}

}  // namespace

StopSignals::StopSignals() {
  if (installed) throw std::logic_error("StopSignals: one is installed already");
  installed = true;
  noted = 0;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // The handler goes after one signal, so a second one ends the process. Restarted calls keep
  // a write to the store from failing half-way because a signal came.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  installed = false;
}

const char* StopSignals::received() const {
  switch (noted) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return nullptr;
  }
}

}  // namespace engine
