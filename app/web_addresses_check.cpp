/*
 * Prints each fault of the web address file with the program's prefix; the result depends on
 * whether the read gave a value.
 */
#include "app/web_addresses_check.h"

#include <string>
#include <vector>

#include "ui/web_addresses.h"

namespace app {

bool CheckWebAddresses(std::ostream& errors) {
  std::vector<std::string> faults;
  const bool sound = WebAddresses::Read(WebAddresses::File(), faults).has_value();
  for (const std::string& f : faults) errors << "rimshot: " << f << "\n";
  return sound;
}

}  // namespace app
