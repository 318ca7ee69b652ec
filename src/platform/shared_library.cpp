/*
 * Holds a loaded library open for the object's lifetime; what address() returns must not be used
 * after that.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace platform {

SharedLibrary::SharedLibrary(std::string name)
    : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  // A constructor that throws runs no destructor, so dlclose() does not see this null handle.
  if (!handle_) throw engine::Error("cannot load {}: {}", name_, dlerror());
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::address(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) throw engine::Error("{} has no {}", name_, symbol);
  return found;
}

}  // namespace platform
