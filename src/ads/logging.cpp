/*
 * Passes the text formatted by the Log template to the engine's info log.
 */
#include "ads/logging.h"

#include "platform/core/log.h"

void Logging::Write(std::string_view line) {
  engine::Log::Info(line);
}
