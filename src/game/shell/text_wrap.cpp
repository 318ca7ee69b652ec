/*
 * Puts line breaks into the text of an object's Text component. TextWrap counts characters, while
 * WrapTextMesh measures each candidate line by setting it on the Text and reading its bounds. Both
 * read the text first and set the result last.
 */
#include "game/shell/text_wrap.h"

#include <ranges>

namespace game {
namespace {

// Each UTF-8 character of `text`.
std::vector<std::string> charactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // "é" is C3 A9: A9 masked with C0 gives 80, so it joins C3. A stray continuation byte at the
    // very start opens an entry, as back() needs one.
    const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
    if (!continues) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace

REGISTER_COMPONENT(TextWrap);
REGISTER_COMPONENT(WrapTextMesh);

void TextWrap::load(const Fields& fields) {
  fields.read("wrapPoint", wrapPoint);
  fields.read("hyphen", hyphen);
}

void TextWrap::Wrapping() {
  // The added space takes index 0, so the text counts from 1; endLineAt starts after it and never
  // writes it.
  const std::vector<std::string> characters = charactersOf(" " + get<Text>()->value());
  const int count = static_cast<int>(characters.size());
  std::string wrapped;
  int taken = 0;  // the last character of the last line
  const auto endLineAt = [&](int last, std::string_view ending) {
    while (taken < last) wrapped += characters[++taken];
    wrapped += ending;
  };

  int wordStart = 0;  // the space or hyphen before this word
  for (int i = 1; i < count; ++i) {
    if (characters[i] == " ") wordStart = i;
    // With wrapPoint 5, "ab cd" reaches the limit at "d" and breaks after the space: "ab ", then
    // "cd".
    if (i - taken >= wrapPoint && wordStart > taken) endLineAt(wordStart, "\n");
    // With wrapPoint 5, "abcdefgh" becomes "abcdef-" and "gh".
    if (hyphen && i - wordStart > wrapPoint) {
      endLineAt(i, "-\n");
      wordStart = i;
    }
  }
  endLineAt(count - 1, "");
  get<Text>()->set(wrapped);
}

void WrapTextMesh::load(const Fields& fields) { fields.read("desiredWidthOfMesh", desiredWidthOfMesh); }

void WrapTextMesh::Wrap() {
  const std::string text = get<Text>()->value();
  if (contains(text, "\n")) return;

  std::string line;
  std::string wrapped;
  for (const auto piece : std::views::split(text, ' ')) {
    const std::string word(piece.begin(), piece.end());
    if (widthOf(line + word) > desiredWidthOfMesh) {
      line.clear();
      wrapped += '\n';
    }
    line += word + ' ';
    wrapped += word + ' ';
  }
  // A first word that is too wide puts a break before itself, which is trimmed off here.
  get<Text>()->set(wrapped.starts_with('\n') ? std::string(trim(wrapped)) : wrapped);
}

// Along the line, however the object is turned.
float WrapTextMesh::widthOf(std::string line) {
  get<Text>()->set(std::move(line));
  return get<Text>()->localBounds().size().x * std::abs(owner().scale().x);
}

}  // namespace game
