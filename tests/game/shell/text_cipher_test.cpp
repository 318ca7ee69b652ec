/*
 * Checks the game's text encryption against the openssl command line, and the saving and loading
 * of XML with and without it. byOpenssl() supplies independent results, so a mistake made alike in
 * Encrypt and Decrypt would still show.
 */
#include "game/shell/text_cipher.h"

#include <fmt/format.h>

#include "game/shell/saved_files.h"
#include "game/shell/xml_files.h"
#include "support/game_test.h"

namespace game {
namespace {

class TextCipher : public GameTest {
 protected:
  std::string byOpenssl(std::string_view plain, std::string_view key) {
    // The key is passed as hex, two digits a byte, so 32 bytes give the 64 digits of a 256-bit
    // key. -A keeps the Base64 on one line.
    const std::string command =
        fmt::format("openssl enc -aes-256-ecb -base64 -A -K {:02x} -in {} -out {}", fmt::join(key, ""),
                    dataFolder().write("plain", plain).string(), saved::pathOf("enciphered").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::string(trim(saved::read("enciphered")));
  }
};

TEST_F(TextCipher, AgreesWithTheOpensslCommand) {
  const std::string key = device().settings().cipherKey;
  // The 16-byte text fills a block exactly and so gains a whole block of padding; others end
  // inside a block or hold multi-byte characters.
  for (const std::string& plain :
       std::vector<std::string>{"", "300", "sixteen bytes ok", "Zoë ☠", std::string(100, 'x')}) {
    const std::string expected = byOpenssl(plain, key);
    EXPECT_EQ(FileEncryptor::Encrypt(plain), expected);
    EXPECT_EQ(DataEncryptor::Decrypt(expected), plain);
  }
}

TEST_F(TextCipher, PassesOtherTextThroughButRefusesForeignBase64) {
  // None of these is well-formed Base64: a wrong length or a misplaced "=" makes them plain text,
  // returned as it is.
  for (const char* text : {"12.5", "100", "a=bc", "===="}) EXPECT_EQ(FileEncryptor::Decrypt(text), text);
  // Four valid Base64 characters, but they decode to 3 bytes, which is no whole 16-byte block.
  EXPECT_THROW(FileEncryptor::Decrypt("1000"), Error);
  EXPECT_THROW(FileEncryptor::Decrypt(byOpenssl("300", std::string(32, '7'))), Error);
}

TEST_F(TextCipher, SavedXmlReadsBackOnlyTheWayItWasWritten) {
  constexpr auto kSaved = XMLParser::FileLocation::PersistantResource;
  EXPECT_FALSE(XMLParser::ParseXML("a.xml", kSaved, false));

  XMLParser::SaveXML(parseXmlText("<a b='é'/>"), "a.xml", true);
  EXPECT_STREQ(XMLParser::ParseXML("a.xml", kSaved, true).value().child("a").attribute("b").value(), "é");
  // The file exists, but it was saved enciphered, so reading it as plain XML gives no document.
  EXPECT_FALSE(XMLParser::ParseXML("a.xml", kSaved, false));
  EXPECT_TRUE(XMLParser::ParseXML("CloudData_Goal", XMLParser::FileLocation::ApplicationResource, true));
  EXPECT_THROW(XMLParser::SaveXML({}, "no-folder/a.xml", false), Error);
}

}  // namespace
}  // namespace game
