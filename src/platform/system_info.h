#pragma once

#include <string>

namespace platform {

struct SystemInfo {
  std::string country;  // two letters in lower case; empty when unknown
  std::string operatingSystem;
  std::string model;

  // The ISO 4217 code of a European country's currency, as in "EUR"; empty for any other country.
  // A currency code given in place of the country stands for itself.
  std::string currency() const;
};

}  // namespace platform
