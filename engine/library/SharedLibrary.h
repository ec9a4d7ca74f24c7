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

// A library's function table, opened and filled on the first call: `fill(library, api)` finds the
// functions (false when one is missing). The table, or null with `error` saying why.
template <class Api, class Fill>
const Api* OpenLibraryOnce(const char* fileName, Fill fill, const char** error) {
    static SharedLibrary library(fileName);
    static Api api{};
    static const bool complete = library.loaded() && fill(library, api);
    static const std::string failure = complete ? "" : library.error();
    if (error) *error = failure.c_str();
    return complete ? &api : nullptr;
}

}  // namespace engine
