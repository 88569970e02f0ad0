/*
 * Checks an address by its scheme, the start of its host and its characters, then records it and,
 * if launching is allowed, hands it to SDL.
 */
#include "platform/device/web_browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"

namespace engine {

namespace {

// The prefix must be in lower case, since only the text's characters are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

bool WebBrowser::IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
}

bool WebBrowser::Open(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Error("Refused to open \"" + std::string(url) + "\": only http and https addresses open");
    return false;
  }
  // Recorded before the launch, so the address stays listed even when SDL fails. The stored string
  // also supplies the terminating null that a string_view may lack.
  opened_.emplace_back(url);
  if (!launch_) {
    Log::Info("Open web address " + opened_.back());
    return true;
  }
  // SDL hands the address to the system's opener directly, never through a shell.
  if (SDL_OpenURL(opened_.back().c_str()) != 0) {
    Log::Error("Cannot open " + opened_.back() + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
