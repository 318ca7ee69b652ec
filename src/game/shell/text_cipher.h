#pragma once

#include <string>
#include <string_view>

namespace game {

// AES-256 in ECB mode with PKCS#7 padding, written as Base64. The key is the cipher-key setting.
// It keeps a casual reader from editing a saved value, and is no protection beyond that.
struct FileEncryptor {
  static std::string Encrypt(std::string_view toEncrypt);
  // Text that is not Base64 comes back unchanged. Base64 that was not made with this key raises an Error.
  static std::string Decrypt(std::string_view toDecrypt);
};

// The same cipher, but it logs when it hands a text back unchanged.
struct DataEncryptor : FileEncryptor {
  static std::string Decrypt(std::string_view toDecrypt);
};

}  // namespace game
