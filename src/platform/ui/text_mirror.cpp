/*
 * Rebuilds the object's own Text each frame, putting the source's text in place of the first "{}"
 * in the format.
 */
#include "platform/ui/text_mirror.h"

#include "platform/ui/text.h"

namespace engine {

void TextMirror::OnFrame() {
  Text* own = gameObject().GetComponent<Text>();
  if (!own || !source) return;
  std::string shown = format;
  if (const size_t at = shown.find("{}"); at != std::string::npos)
    shown.replace(at, 2, source->text);
  if (own->text != shown) own->text = std::move(shown);
}

}  // namespace engine
