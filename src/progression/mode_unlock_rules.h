#pragma once

#include <string_view>
#include <vector>

// The opening of modes 1 to 4 as the player progresses: four rules on the selected mode and
// its unlock index, each announced once. The mode panel tests them whenever it is shown and the
// complete panel after every win, so each unlock index a rule's window holds is seen by it.
namespace ModeUnlockRules {

inline constexpr char kCongratulations[] = "Congratulations";

// The opening of one mode: the flag that records it and its congratulation.
struct Opening {
  std::string_view flag;
  const char* message;
  const char* debugLine;
};

// The opening of mode `mode`, 1 to 4.
const Opening& Of(int mode);

// In mode `mode` with the mode's unlock index within [from, to], while `guard` is 0, a rule
// opens `opens`, stores `flags` and announces the opening of mode `announces`.
struct Rule {
  int mode;
  int from, to;
  std::string_view guard;
  std::vector<int> opens;
  std::vector<std::string_view> flags;
  int announces;
};

// Tests the rules in order against the stored "lastselectedMode" and its "lastUnlockedLevel";
// the first that applies opens its modes in `modes`, stores `modes` under "ModesUnlocked",
// writes its debug line and stores its flags, and is returned. At most one applies per call;
// null when none does. Moving the selection and showing the message are the caller's.
const Rule* Apply(std::vector<bool>& modes);

}  // namespace ModeUnlockRules
