/*
 * Stores what scene files can name: component types by name, and within each its fields,
 * operations and checks. Types are filled in through the Add methods first and then looked up
 * while scenes are read.
 */
#include "platform/scene/component_registry.h"

#include <cassert>

namespace engine {

// A linear search whose result points into fields_, so a later AddField can leave it dangling.
// FindOperation has the same limit.
const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
  for (const Field& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const ComponentType::Operation* ComponentType::FindOperation(std::string_view name) const {
  for (const Operation& o : operations_)
    if (o.name == name) return &o;
  return nullptr;
}

void ComponentType::AddField(std::string name, FieldRead read) {
  // Names must be unique because the search returns the first match.
  assert(!FindField(name) && "a field registered twice");
  fields_.push_back({std::move(name), std::move(read)});
}

void ComponentType::AddOperation(std::string name, ArgKind arg, Call call, TextCheck checkArg) {
  assert(!FindOperation(name) && "an operation registered twice");
  assert((!checkArg || arg == ArgKind::String) && "only a text argument is checked");
  operations_.push_back({std::move(name), arg, std::move(call), std::move(checkArg)});
}

void ComponentType::AddCheck(std::function<Status(const Component&)> check) {
  checks_.push_back(std::move(check));
}

// Runs the checks in the order they were added and stops at the first failure; a type without
// checks passes.
Status ComponentType::Check(const Component& component) const {
  for (const auto& check : checks_)
    if (Status s = check(component); !s) return s;
  return {};
}

ComponentType& ComponentRegistry::Insert(ComponentType type) {
  auto owned = std::make_unique<ComponentType>(std::move(type));
  // Refers to the heap object, so it holds after `owned` is moved and when the map rehashes.
  ComponentType& ref = *owned;
  assert(!types_.contains(ref.name()) && "a component type registered twice");
  types_[ref.name()] = std::move(owned);
  return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace engine
