#pragma once

#include <type_traits>

#include "engine/object/Codec.h"
#include "engine/object/Declared.h"

class Component;
class Routine;

/// What a type's `static void Describe(Schema<T>&)` fills in. One description serves loading, copying, the content
/// check, saved records and calls by name. Names must be string literals.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    /// Takes in the fields and actions of a base class. A class with no `Describe` of its own gets them unasked.
    template <class Base>
    void Extends() {
        info.base = &TypeOf<Base>();
        info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }

    template <class Value, class Class>
    FieldInfo& Field(std::string_view name, Value Class::*member) {
        const auto locate = [](void* self, const MemberPointer& pointer) -> void* {
            return &(static_cast<T*>(self)->*pointer.As<Value Class::*>());
        };
        return info.fields.emplace_back(FieldInfo{name, &kValueOps<Value>, MemberPointer(member), locate});
    }

    /// A reference to a type that is only declared here, such as a component of a layer above. It is read, copied and
    /// checked as any other reference; the type's own description tells the engine how to find it in an object.
    template <class Value, class Class>
    FieldInfo& DeclaredField(std::string_view name, Ref<Value> Class::*member) {
        const auto locate = [](void* self, const MemberPointer& pointer) -> void* {
            return &(static_cast<T*>(self)->*pointer.As<Ref<Value> Class::*>());
        };
        return info.fields.emplace_back(FieldInfo{name, &kDeclaredOps<Value>, MemberPointer(member), locate});
    }

    /// A method that returns a `Routine` is started on its component.
    template <class Result, class Class>
    void Action(std::string_view name, Result (Class::*method)()) {
        AddAction(name, method);
    }
    template <class Result, class Class>
    void Action(std::string_view name, Result (Class::*method)() const) {
        AddAction(name, method);
    }
    template <class Result, class Class, class Argument>
    void Action(std::string_view name, Result (Class::*method)(Argument)) {
        AddAction<Argument>(name, method);
    }
    template <class Result, class Class, class Argument>
    void Action(std::string_view name, Result (Class::*method)(Argument) const) {
        AddAction<Argument>(name, method);
    }

private:
    template <class Value>
    struct DeclaredCodec {
        static void Read(Ref<Value>& ref, const Json& json, Reader& reader) {
            const DeclaredType& type = FindDeclaredType(typeid(Value*));
            ref = DeclaredCast<Value>(reader.ReadReference(json, TypeTest{type.test, type.type}));
        }
        static void Copy(const Ref<Value>& from, Ref<Value>& to, const Remap& remap) {
            Object* copy = remap.CopyOf(from.GetObjectId());
            to = copy ? DeclaredCast<Value>(copy) : from;
        }
    };
    template <class Value>
    static constexpr ValueOps kDeclaredOps{
        &typeid(Ref<Value>),
        [](void* value, const Json& json, Reader& reader) {
            DeclaredCodec<Value>::Read(*static_cast<Ref<Value>*>(value), json, reader);
        },
        // References are content only, as `Codec<Ref<T>>` has it.
        [](const void*) { return Json(); },
        [](const void* from, void* to, const Remap& remap) {
            DeclaredCodec<Value>::Copy(*static_cast<const Ref<Value>*>(from), *static_cast<Ref<Value>*>(to), remap);
        },
    };

    /// How data holds an argument of this type.
    template <class Argument>
    using Stored =
        std::conditional_t<std::same_as<Argument, std::string_view>, std::string, std::remove_cvref_t<Argument>>;

    template <class... Argument, class Method>
    void AddAction(std::string_view name, Method method) {
        ActionInfo action{name, nullptr, nullptr, MemberPointer(method), &Invoke<Method, Stored<Argument>...>};
        (SetArgument<Stored<Argument>>(action), ...);
        info.actions.push_back(action);
    }

    template <class Value>
    static void SetArgument(ActionInfo& action) {
        action.argumentOps = &kValueOps<Value>;
        action.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Value>(); };
    }

    template <class Method, class... Value>
    static void Invoke(void* self, const MemberPointer& pointer, [[maybe_unused]] const void* argument) {
        T& object = *static_cast<T*>(self);
        const auto call = [&] { return (object.*pointer.As<Method>())(*static_cast<const Value*>(argument)...); };
        if constexpr (std::same_as<decltype(call()), Routine>) {
            object.StartRoutine(call());
        } else {
            call();
        }
    }

    TypeInfo& info;
};

namespace SchemaDetail {

template <class Owner>
Owner* DescribedBy(void (*)(Schema<Owner>&));

using InheritedHook = void (Component::*)();

/// A hook that cannot be named from here is private, and so overridden.
template <class T>
constexpr std::uint8_t OverriddenHooks() {
    // clang-format off
    return !requires { { &T::FixedTick } -> std::same_as<InheritedHook>; } << int(Hook::FixedTick) |
           !requires { { &T::Tick } -> std::same_as<InheritedHook>; } << int(Hook::Tick) |
           !requires { { &T::AnimationTick } -> std::same_as<InheritedHook>; } << int(Hook::AnimationTick) |
           !requires { { &T::LateTick } -> std::same_as<InheritedHook>; } << int(Hook::LateTick);
    // clang-format on
}

template <class T>
TypeInfo Build() {
    TypeInfo info{.name = TypeName(typeid(T))};
    if constexpr (Described<T>) {
        using Owner = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        Schema<T> schema(info);
        if constexpr (std::same_as<Owner, T>) {
            T::Describe(schema);
        } else {
            schema.template Extends<Owner>();
        }
    }
    if constexpr (std::derived_from<T, Object>) TeachDeclaredType(typeid(T*), DeclaredType::Of<T>());
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.construct = []() -> Object* { return new T(); };
        info.hooks = OverriddenHooks<T>();
    }
    return info;
}

}  // namespace SchemaDetail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = SchemaDetail::Build<T>();
    return info;
}

/// Makes an object that knows its type, as one made from data does.
template <class T>
std::unique_ptr<T> MakeObject() {
    static_assert(std::is_default_constructible_v<T>);
    return std::unique_ptr<T>(static_cast<T*>(TypeOf<T>().Create().release()));
}
