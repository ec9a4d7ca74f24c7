#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// The class name of T without its namespaces ("DataHolder"), as logs and object names use it.
template <class T>
std::string ShortTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto templateStart = name.find('<');
    const auto lastColon = name.rfind("::", templateStart);
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

}  // namespace engine
