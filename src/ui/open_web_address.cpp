/*
 * Tests whether an address has the http or https form, failing with an error that quotes it, and
 * separately passes non-empty addresses to the device service when there is one.
 */
#include "ui/open_web_address.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/device/web_browser.h"

engine::Status CheckWebAddress(const std::string& url) {
  if (engine::WebBrowser::IsWebAddress(url)) return {};
  return engine::Fail("expected an http or https address, found \"" + url + "\"");
}

void OpenWebAddress(const engine::Engine& engine, const std::string& url) {
  if (url.empty()) return;
  if (engine::Device* device = engine.Service<engine::Device>()) device->OpenUrl(url);
}
