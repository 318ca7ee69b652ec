/*
 * Opens a library for the lifetime of one object and looks up symbols in it, turning either
 * failure into an Error.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {

SharedLibrary::SharedLibrary(std::string name)
    : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw Error("cannot load {}: {}", name_, dlerror());
}

// Pointers got from the library must not be used after this.
SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::address(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) throw Error("{} has no {}", name_, symbol);
  return found;
}

}  // namespace engine
