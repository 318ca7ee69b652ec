#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace game {

// Raises an Error that says what is malformed.
pugi::xml_document parseXmlText(std::string_view text);

// Whole XML documents, shipped with the game or saved in the data folder.
struct XMLParser {
  enum class FileLocation { ApplicationResource = 1, PersistantResource = 2 };

  // Nothing, whatever goes wrong. Only a saved file can be enciphered.
  static std::optional<pugi::xml_document> ParseXML(std::string_view path, FileLocation location,
                                                    bool isEncrypted);
  // A shipped resource is taken on trust.
  static bool fileExists(std::string_view path, FileLocation location);
  // Raises an Error when the file cannot be written.
  static void SaveXML(const pugi::xml_document& xDoc, std::string_view fileName, bool doEncrypt);
};

}  // namespace game
