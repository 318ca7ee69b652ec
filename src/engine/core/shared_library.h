#pragma once

#include <string>

namespace engine {

// A library opened only when first needed, so that a launch that never needs it neither maps nor relocates
// it.
class SharedLibrary {
 public:
  // Raises an Error when it is missing.
  explicit SharedLibrary(std::string name);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // As in `library.function<decltype(curl_easy_init)>("curl_easy_init")`; raises an Error when it is missing.
  // A table of them reads better through GRIMSPRAWL_LIBRARY_FUNCTION.
  template <class Function>
  Function* function(const char* symbol) const {
    return reinterpret_cast<Function*>(address(symbol));
  }

 private:
  void* address(const char* symbol) const;

  std::string name_;
  void* handle_;
};

}  // namespace engine

// A member `name` that holds `symbol` of `library`, typed as the header declares it.
#define GRIMSPRAWL_LIBRARY_FUNCTION(library, name, symbol) \
  decltype(&symbol) name = (library).function<decltype(symbol)>(#symbol)
