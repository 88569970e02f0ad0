#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/scene/field_codec.h"

namespace engine {

// What a control binding passes to the operation it calls.
enum class ArgKind { None, Int, Float, String, Object };
struct BoundArg {
  int i = 0;
  float f = 0;
  std::string s;
  Ref<GameObject> object;
};

// The values a number field may take, both ends included.
template <class V>
struct Range {
  V min, max;
};

// One component type as scene files see it: how to attach one, its fields and the operations
// controls may be bound to.
class ComponentType {
 public:
  using FieldRead = std::function<Status(Component&, const SceneValue&, SceneReader&)>;
  using Call = std::function<void(Component&, const BoundArg&)>;
  // A rule a binding's text argument must keep, checked as the scene file is read.
  using TextCheck = std::function<Status(const std::string&)>;
  struct Field {
    std::string name;
    FieldRead read;
  };
  struct Operation {
    std::string name;
    ArgKind arg;
    Call call;
    TextCheck checkArg;  // none: any text
  };

  ComponentType(std::string name, std::function<Component&(GameObject&)> add,
                std::function<Component*(const GameObject&)> find)
      : name_(std::move(name)), add_(std::move(add)), find_(std::move(find)) {}

  const std::string& name() const { return name_; }
  Component& AddTo(GameObject& object) const { return add_(object); }
  Component* FindOn(const GameObject& object) const { return find_(object); }
  const Field* FindField(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

  void AddField(std::string name, FieldRead read);
  void AddOperation(std::string name, ArgKind arg, Call call, TextCheck checkArg = nullptr);
  void AddCheck(std::function<Status(const Component&)> check);
  // Every check of the component once its fields and references are set; the first fault.
  Status Check(const Component& component) const;

 private:
  std::string name_;
  std::function<Component&(GameObject&)> add_;
  std::function<Component*(const GameObject&)> find_;
  std::vector<Field> fields_;
  std::vector<Operation> operations_;
  std::vector<std::function<Status(const Component&)>> checks_;
};

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
  return ArgKind::None;
}

// Describes a component type T: `Field("speed", &T::speed)` for members, `Property` for
// setters, `Enum` for enumerations by name, `Operation` for what controls can call.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class V, class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Field(std::string name, V Owner::*member) {
    type_.AddField(std::move(name), [member](Component& c, const SceneValue& v, SceneReader& r) {
      return FieldCodec<V>::Read(v, static_cast<T&>(c).*member, r);
    });
    return *this;
  }

  // A number that must lie in `range`.
  template <class V, class Owner>
  requires std::is_base_of_v<Owner, T> && std::is_arithmetic_v<V> TypeBuilder& Field(
      std::string name, V Owner::*member, Range<V> range) {
    type_.AddField(std::move(name),
                   [member, range](Component& c, const SceneValue& v, SceneReader& r) -> Status {
                     V value{};
                     if (Status s = FieldCodec<V>::Read(v, value, r); !s) return s;
                     if (value < range.min || value > range.max)
                       return Fail("expected " + NumberText(range.min) + " to " +
                                   NumberText(range.max) + ", found " + v.Describe());
                     static_cast<T&>(c).*member = value;
                     return {};
                   });
    return *this;
  }

  // A rule over the whole component, checked once its fields and references are set.
  TypeBuilder& Check(std::function<Status(const T&)> check) {
    type_.AddCheck([check](const Component& c) { return check(static_cast<const T&>(c)); });
    return *this;
  }

  // A value handed to a setter; values that name other objects reach it once they are known.
  template <class V, class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Property(std::string name,
                                                             void (Owner::*setter)(V)) {
    using D = std::decay_t<V>;
    type_.AddField(std::move(name), [setter](Component& c, const SceneValue& v, SceneReader& r) {
      auto value = std::make_shared<D>();
      if (Status s = FieldCodec<D>::Read(v, *value, r); !s) return s;
      T& t = static_cast<T&>(c);
      if constexpr (ResolvesLater<D>::value) {
        r.AfterReferences([&t, setter, value] { (t.*setter)(std::move(*value)); });
      } else {
        (t.*setter)(std::move(*value));
      }
      return Status{};
    });
    return *this;
  }

  template <class E, class Owner>
  requires std::is_enum_v<E> && std::is_base_of_v<Owner, T> TypeBuilder& Enum(
      std::string name, E Owner::*member, std::initializer_list<std::pair<const char*, E>> names) {
    EnumNames<E> table(names.begin(), names.end());
    type_.AddField(std::move(name),
                   [member, table](Component& c, const SceneValue& v, SceneReader&) {
                     return ReadByName(v, table, static_cast<T&>(c).*member);
                   });
    return *this;
  }

  template <class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Operation(std::string name,
                                                              void (Owner::*op)()) {
    type_.AddOperation(std::move(name), ArgKind::None,
                       [op](Component& c, const BoundArg&) { (static_cast<T&>(c).*op)(); });
    return *this;
  }
  // A timed routine, started on the component's object when the control fires.
  template <class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Operation(std::string name,
                                                              Routine (Owner::*op)()) {
    type_.AddOperation(std::move(name), ArgKind::None, [op](Component& c, const BoundArg&) {
      c.StartRoutine((static_cast<T&>(c).*op)());
    });
    return *this;
  }
  template <class Owner, class A>
  requires std::is_base_of_v<Owner, T> &&
      (ArgKindOf<A>() != ArgKind::None) TypeBuilder& Operation(std::string name,
                                                               void (Owner::*op)(A)) {
    type_.AddOperation(std::move(name), ArgKindOf<A>(), [op](Component& c, const BoundArg& a) {
      T& t = static_cast<T&>(c);
      if constexpr (ArgKindOf<A>() == ArgKind::Int) (t.*op)(a.i);
      if constexpr (ArgKindOf<A>() == ArgKind::Float) (t.*op)(a.f);
      if constexpr (ArgKindOf<A>() == ArgKind::String) (t.*op)(a.s);
      if constexpr (ArgKindOf<A>() == ArgKind::Object) (t.*op)(a.object.get());
    });
    return *this;
  }
  // An operation taking a text that must keep `check`: a binding giving any other is a fault
  // of its scene file, found by the start's check before anyone can press it.
  template <class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& Operation(std::string name,
                                                              void (Owner::*op)(const std::string&),
                                                              ComponentType::TextCheck check) {
    type_.AddOperation(
        std::move(name), ArgKind::String,
        [op](Component& c, const BoundArg& a) { (static_cast<T&>(c).*op)(a.s); }, std::move(check));
    return *this;
  }

 private:
  ComponentType& type_;
};

// Every component type scene files may name, by name.
class ComponentRegistry {
 public:
  // Registers T under `name`, described by `describe` (T::Reflect by default).
  template <class T>
  void Add(std::string name, void (*describe)(TypeBuilder<T>&) = &T::Reflect) {
    ComponentType& type = Insert(ComponentType(
        std::move(name), [](GameObject& o) -> Component& { return o.AddComponent<T>(); },
        [](const GameObject& o) -> Component* { return o.GetComponent<T>(); }));
    TypeBuilder<T> builder(type);
    if (describe) describe(builder);
  }
  // A type with no fields of its own.
  template <class T>
  void AddPlain(std::string name) {
    Add<T>(std::move(name), nullptr);
  }

  const ComponentType* Find(std::string_view name) const;

 private:
  ComponentType& Insert(ComponentType type);
  // Hashed: every component of every load is looked up by its type's name.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::unique_ptr<ComponentType>, NameHash, std::equal_to<>> types_;
};

}  // namespace engine
