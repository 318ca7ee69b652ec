/*
 * Turns text into enciphered Base64 and back, through OpenSSL functions loaded at run time.
 * Encrypting runs the cipher and then encodes its bytes; decrypting first tests for Base64, then
 * decodes and runs the cipher the other way. Both directions share runCipher, which takes the key
 * from the device's settings at each call.
 */
#include "game/shell/text_cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "platform/device.h"

namespace game {
namespace {

enum class Direction { Decipher = 0, Encipher = 1 };  // as OpenSSL numbers them

constexpr std::size_t kKeyLength = 32;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

std::size_t paddingOf(std::string_view text) { return text.ends_with("==") ? 2 : text.ends_with('='); }

// Only the backups and enciphered tables need it, so it is opened when first used.
struct Crypto {
  // Must stay the first member: members are initialised in the order they are declared, and those
  // below use it.
  engine::SharedLibrary library{"libcrypto.so.3"};
  GRIMSPRAWL_LIBRARY_FUNCTION(library, encodeBlock, EVP_EncodeBlock);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, decodeBlock, EVP_DecodeBlock);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, newContext, EVP_CIPHER_CTX_new);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, freeContext, EVP_CIPHER_CTX_free);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, aes256Ecb, EVP_aes_256_ecb);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, init, EVP_CipherInit);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, update, EVP_CipherUpdate);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, finish, EVP_CipherFinal);
};

const Crypto& crypto() {
  static const Crypto opened;
  return opened;
}

// OpenSSL's decoder is too lenient to tell.
bool isBase64(std::string_view text) {
  const std::string_view digits = text.substr(0, text.size() - paddingOf(text));
  return text.size() % 4 == 0 && digits.find_first_not_of(kBase64Digits) == digits.npos;
}

std::string toBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds. 16
  // bytes need 24 + 1; the call returns 24, and the resize drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(crypto().encodeBlock(bufferOf(text), bytesOf(bytes), lengthOf(bytes)));
  return text;
}

std::string fromBase64(std::string_view text) {
  std::string bytes(text.size() / 4 * 3, '\0');
  crypto().decodeBlock(bufferOf(bytes), bytesOf(text), lengthOf(text));
  // EVP_DecodeBlock writes three bytes for every four characters and turns padding into zero
  // bytes. 24 characters ending in "==" give 18 bytes, of which 16 are real.
  bytes.resize(bytes.size() - paddingOf(text));
  return bytes;
}

std::string runCipher(std::string_view input, Direction direction) {
  const std::string& key = platform::device().settings().cipherKey;
  // OpenSSL is given only a pointer to the key and reads 32 bytes from it, so the length has to be
  // checked here.
  if (key.size() != kKeyLength) throw engine::Error("the cipher-key must have {} digits", kKeyLength);

  const Crypto& library = crypto();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(library.freeContext)> cipher(library.newContext(),
                                                                              library.freeContext);
  // Leaves room for the padding, which adds up to a whole block: 16 bytes encipher to 32.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // The first step that fails ends the chain. When deciphering, finish refuses input that is not
  // whole blocks or whose padding does not check.
  const bool done =
      cipher &&
      library.init(cipher.get(), library.aes256Ecb(), bytesOf(key), nullptr, static_cast<int>(direction)) &&
      library.update(cipher.get(), bufferOf(output), &body, bytesOf(input), lengthOf(input)) &&
      library.finish(cipher.get(), bufferOf(output) + body, &tail);
  if (!done) throw engine::Error("the text does not fit the cipher-key");
  // 20 bytes encipher to a body of 16 and a tail of 16; the rest of the buffer is cut off.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string FileEncryptor::Encrypt(std::string_view toEncrypt) {
  return toBase64(runCipher(toEncrypt, Direction::Encipher));
}

std::string FileEncryptor::Decrypt(std::string_view toDecrypt) {
  if (!isBase64(toDecrypt)) return std::string(toDecrypt);
  return runCipher(fromBase64(toDecrypt), Direction::Decipher);
}

std::string DataEncryptor::Decrypt(std::string_view toDecrypt) {
  // Only logs. The call below repeats the test and hands the text back.
  if (!isBase64(toDecrypt)) engine::logInfo("A text that is not Base64 was taken as it is");
  return FileEncryptor::Decrypt(toDecrypt);
}

}  // namespace game
