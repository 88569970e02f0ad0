#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The confirmation in front of a withdrawal of consent: Yes takes the consent answer back and
// the consent form asks again; No leaves everything as it was.
class SureListner : public engine::Behaviour<SureListner> {
 public:
  static void Reflect(engine::TypeBuilder<SureListner>& t);

  void OnPress_Yes();
  void OnPress_No();
};
