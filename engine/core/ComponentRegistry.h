#pragma once
// Every component type joins this registry once, by its class name, so content can
// create components by name and game code can look them up by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
        std::function<bool(const Component*)> isA;
    };

    template <class T>
    static bool Register(std::string_view name) {
        Entry e;
        e.name = std::string(name);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        e.isA = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        Add(std::move(e));
        return true;
    }

    static const Entry* Find(std::string_view name);
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool IsA(const Component* c, std::string_view name);
    static std::vector<std::string> Names();

private:
    static void Add(Entry e);
};

}  // namespace engine
