/*
 * Passes a non-empty address to the device service, and does nothing when the engine has none.
 */
#include "ui/open_web_address.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"

void OpenWebAddress(const engine::Engine& engine, const std::string& url) {
  if (url.empty()) return;
  if (engine::Device* device = engine.Service<engine::Device>()) device->OpenUrl(url);
}
