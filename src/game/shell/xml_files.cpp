/*
 * Loads and saves whole XML documents, from the game's resources or the data folder. Saved text
 * passes through DataEncryptor when asked, and parseXmlText does the parsing for both sources.
 */
#include "game/shell/xml_files.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/shell/saved_files.h"
#include "game/shell/text_cipher.h"

namespace game {

pugi::xml_document parseXmlText(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw engine::Error("{} at byte {}", result.description(), result.offset);
  return document;
}

std::optional<pugi::xml_document> XMLParser::ParseXML(std::string_view path, FileLocation location,
                                                      bool isEncrypted) {
  try {
    if (!fileExists(path, location)) return {};
    if (location == FileLocation::ApplicationResource) return parseXmlText(engine::resources::read(path));
    const std::string text = saved::read(path);
    // Plain XML loads even with isEncrypted set: "<" is no Base64 digit, so Decrypt hands the text
    // back unchanged.
    return parseXmlText(isEncrypted ? DataEncryptor::Decrypt(text) : text);
  } catch (const std::exception&) {
    // A missing file, a failed decipher and malformed XML all end as an empty result, so a caller
    // cannot tell them apart.
    return {};
  }
}

bool XMLParser::fileExists(std::string_view path, FileLocation location) {
  return location == FileLocation::ApplicationResource ||
         (location == FileLocation::PersistantResource && saved::exists(path));
}

void XMLParser::SaveXML(const pugi::xml_document& xDoc, std::string_view fileName, bool doEncrypt) {
  std::ostringstream text;
  xDoc.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  // The document is complete in memory before the file is touched.
  saved::write(fileName, doEncrypt ? DataEncryptor::Encrypt(text.str()) : text.str());
}

}  // namespace game
