#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SystemInfo {
  // Two letters in lower case, or a currency code as it was given; empty when unknown.
  std::string country;
  std::string operatingSystem;
  std::string model;

  // A country as a setting or a script names it. Country codes are the same in either case, but a currency
  // code is not: "eur" is no currency.
  static std::string countryFrom(std::string_view given);

  // The ISO 4217 code of a European country's currency, as in "EUR"; empty for any other country.
  // A currency code given in place of the country stands for itself, exactly as it was given.
  std::string currency() const;
};

}  // namespace platform
