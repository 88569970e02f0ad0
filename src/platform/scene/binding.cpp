/*
 * Reads control bindings from scene files into callable functions, in two stages. ReadOne checks a
 * binding at once against the component registry, so wrong keys, names and argument types fail
 * during reading. Finding the objects is left to callbacks given to the reader's ResolveLater,
 * which fill a shared slot with the actual call. The two Read functions differ in whether the
 * control passes a value, and return a function that runs the slots in file order.
 */
#include "platform/scene/binding.h"

#include <memory>

#include "platform/scene/component_registry.h"

namespace engine {

namespace {

const char* KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object path";
    case ArgKind::None:
      break;
  }
  // Reached for None, and phrased to fit the "takes ..." message in ReadOne.
  return "no argument";
}

// One binding: the call is filled in once its target (and an object argument) is found.
using Target = std::shared_ptr<std::function<void(float)>>;

// `passesValue` is true for a slider, whose value arrives with each call. `slot` is still empty
// when this returns; it is filled once the target object is found.
Status ReadOne(const SceneValue& value, bool passesValue, const Target& slot, SceneReader& reader) {
  if (!value.isObject()) return Fail("expected a binding object, found " + value.Describe());
  // Unknown keys are refused so that a misspelt "arg" is reported instead of being taken as no
  // argument.
  for (const auto& [key, v] : value.members()) {
    if (key != "target" && key != "component" && key != "call" && key != "arg")
      return Fail("unknown binding key \"" + std::string(key) + "\"");
  }
  const SceneValue target = value.member("target");
  const SceneValue component = value.member("component");
  const SceneValue call = value.member("call");
  if (!target.isString() || !component.isString() || !call.isString())
    return Fail("a binding needs \"target\", \"component\" and \"call\" strings");
  const ComponentType* type = reader.registry().Find(component.string());
  if (!type) return Fail("unknown component type \"" + component.string() + "\"");
  const ComponentType::Operation* op = type->FindOperation(call.string());
  if (!op) return Fail(component.string() + " has no operation \"" + call.string() + "\" to bind");

  const SceneValue arg = value.member("arg");
  const ArgKind wanted = passesValue ? ArgKind::Float : op->arg;
  if (passesValue && op->arg != ArgKind::Float)
    return Fail(component.string() + "." + call.string() +
                " does not take the slider's value (a float)");
  if (passesValue && !arg.isNull()) return Fail("a slider passes its own value: no \"arg\"");
  // Shared because two later callbacks use it: one stores the object argument, the other builds
  // the call. Either may run first, since the call reads it only when the control fires.
  auto bound = std::make_shared<BoundArg>();
  if (!passesValue) {
    // The kinds must match: 2.5 does not fit an Int operation, an argument given to a None
    // operation is refused, and so is a missing one where a kind is wanted. An object path is a
    // string at this stage.
    const bool fits = (wanted == ArgKind::None && arg.isNull()) ||
                      (wanted == ArgKind::Int && arg.isInteger()) ||
                      (wanted == ArgKind::Float && arg.isNumber()) ||
                      ((wanted == ArgKind::String || wanted == ArgKind::Object) && arg.isString());
    if (!fits)
      return Fail(component.string() + "." + call.string() + " takes " + KindName(wanted) +
                  ", the binding gives " + (arg.isNull() ? "none" : arg.Describe()));
    if (wanted == ArgKind::Int) bound->i = static_cast<int>(arg.number());
    if (wanted == ArgKind::Float) bound->f = static_cast<float>(arg.number());
    if (wanted == ArgKind::String) bound->s = arg.string();
    // AddOperation allows a check only on String operations, so bound->s is already filled here.
    if (op->checkArg) {
      if (Status s = op->checkArg(bound->s); !s)
        return Fail(component.string() + "." + call.string() + ": " + s.error());
    }
    if (wanted == ArgKind::Object)
      reader.ResolveLater(arg.string(), [bound](GameObject& o) -> Status {
        bound->object = o;
        return {};
      });
  }
  reader.ResolveLater(
      target.string(), [type, op, bound, slot, passesValue](GameObject& o) -> Status {
        Component* c = type->FindOn(o);
        // An object found without the component is an error of the scene, unlike a target that
        // goes away later, which is tolerated at the press.
        if (!c) return Fail(o.Path() + " has no " + type->name());
        *slot = [ref = Ref<Component>(c), call = op->call, bound, passesValue](float value) {
          Component* live = ref.get();
          if (!live) return;  // the target is gone: a press does nothing
          if (!passesValue) return call(*live, *bound);
          // The value goes into a copy, so calls never alter the shared argument, even when one
          // operation sets off the same control again.
          BoundArg a = *bound;
          a.f = value;
          call(*live, a);
        };
        return {};
      });
  return {};
}

// Takes a single binding or a list. An empty list is accepted and gives a control that does
// nothing; the first bad entry stops the reading and is reported with its index.
Status ReadAll(const SceneValue& value, bool passesValue, std::vector<Target>& slots,
               SceneReader& reader) {
  if (value.isArray()) {
    for (size_t i = 0; i < value.size(); ++i) {
      // Each slot is allocated on its own, so the callback and the finished function share it
      // however `slots` grows or is copied.
      slots.push_back(std::make_shared<std::function<void(float)>>());
      if (Status s = ReadOne(value[i], passesValue, slots.back(), reader); !s)
        return AtIndex(i, s.error());
    }
    return {};
  }
  slots.push_back(std::make_shared<std::function<void(float)>>());
  return ReadOne(value, passesValue, slots.back(), reader);
}

}  // namespace

Status FieldCodec<std::function<void()>>::Read(const SceneValue& value, std::function<void()>& out,
                                               SceneReader& reader) {
  std::vector<Target> slots;
  if (Status s = ReadAll(value, false, slots, reader); !s) return s;
  // Copies the pointers, not the functions behind them, so slots filled after this line are seen
  // when the control fires. `out` is left untouched when reading fails.
  out = [slots] {
    // A slot is still empty if the control fires before its target is found; it is then skipped.
    for (const Target& t : slots)
      if (*t) (*t)(0);
  };
  return {};
}

Status FieldCodec<std::function<void(float)>>::Read(const SceneValue& value,
                                                    std::function<void(float)>& out,
                                                    SceneReader& reader) {
  std::vector<Target> slots;
  if (Status s = ReadAll(value, true, slots, reader); !s) return s;
  // The same value goes to every bound operation in turn.
  out = [slots](float v) {
    for (const Target& t : slots)
      if (*t) (*t)(v);
  };
  return {};
}

}  // namespace engine
