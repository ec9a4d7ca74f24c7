#pragma once
#include <string>

namespace engine {

// A system library opened when first needed rather than when the program starts: the HTTP and
// sound stacks bring dozens of libraries with them that a run without a request or a sound
// would otherwise load and relocate for nothing. Once open, it stays open until the program ends
// (its functions may be called from anywhere until then).
class SharedLibrary {
public:
    // Opens the library by its file name ("libcurl.so.4"); see loaded() and error().
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // why it did not open, or why a function was missing
    const std::string& error() const { return error_; }

    // Sets `function` to the library's function of that name; false (and error() says which) when missing.
    template <class F>
    bool Find(const char* name, F*& function) {
        function = reinterpret_cast<F*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
