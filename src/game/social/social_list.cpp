/*
 * Builds and releases the lists of friends on the social screens. A list starts as a container,
 * gets its rows from a template and then a scroller; releaseList() ends the movement. Names are
 * cut by characters, not bytes, so that UTF-8 text is not split inside a letter.
 */
#include "game/social/social_list.h"

namespace game {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool startsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

// Where the character numbered `count` begins, or the end.
std::size_t byteOfCharacter(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (!startsCharacter(text[byte])) continue;
    // Counts from 0: in "né!" character 2 is the "!", at byte 3 because é takes two bytes.
    if (seen++ == count) return byte;
  }
  return text.size();
}

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return startsCharacter(c); }));
}

}  // namespace

ObjectRef createListContainer(ObjectRef screen, std::string_view name) {
  const ObjectRef container = createObject(std::string(name));
  const ObjectRef area = screen->findChild("FB_ListArea");
  container->setParent(area ? area : screen);
  container->setPosition({0, 0, 0});
  return container;
}

ObjectRef addListRow(ObjectRef container, std::string_view templatePath, std::string name, Vec3 at,
                     std::string_view sprite) {
  const ObjectRef row = instantiate(templatePath, container);
  row->setName(std::move(name));
  row->setPosition(at);
  row->sprite()->show(sprite);
  return row;
}

Ref<scroller_FB> scrollList(ObjectRef container, std::optional<float> limit) {
  const Ref<scroller_FB> scroller = container->add<scroller_FB>();
  // Without a limit the scroller is still added, but with scrolling off.
  scroller->allow_scroll = limit.has_value();
  if (limit) scroller->setPos1(*limit);
  return scroller;
}

void releaseList(ObjectRef container) {
  if (!container) return;
  // Covers the whole tree, since tweens may run on the rows as well. The container itself is not
  // destroyed here.
  for (const ObjectRef& member : container->tree()) stopTweens(member);
  if (const Ref<scroller_FB> scroller = container->get<scroller_FB>()) destroy(scroller);
}

bool showFriendPhoto(ObjectRef photo, const fbModule::FacebookFriendsData& friendData) {
  photo->setActive(friendData.isImageLoaded);
  if (friendData.isImageLoaded) photo->sprite()->show(friendData.photoTexture);
  return friendData.isImageLoaded;
}

// With whole 10 and keep 8, ten characters stay as they are and eleven become the first eight plus
// "..".
std::string shortened(std::string_view text, std::size_t whole, std::size_t keep) {
  if (characters(text) <= whole) return std::string(text);
  return std::string(text.substr(0, byteOfCharacter(text, keep))) + "..";
}

}  // namespace game
