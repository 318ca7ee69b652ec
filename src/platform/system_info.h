#pragma once

#include <string>

namespace platform {

struct SystemInfo {
  std::string country;  // two letters in lower case; empty when unknown
  std::string operatingSystem;
  std::string model;
};

}  // namespace platform
