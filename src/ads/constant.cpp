#include "ads/constant.h"

#include <algorithm>

void Constant::LogDesignEvent(std::string_view eventName) {
  std::string name(eventName);
  if (name.find(':') != std::string::npos) std::replace(name.begin(), name.end(), ':', '_');
  if (name.find('.') != std::string::npos) std::replace(name.begin(), name.end(), '.', '_');
  // Here the name would go to the SDK's design events, which this game leaves unused.
}
