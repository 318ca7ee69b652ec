#pragma once

#include <optional>
#include <string>

#include "game/social/list_scroller.h"
#include "game/social/social_facade.h"

namespace game {

// What every social list (the friends lists and the inbox) is built with: one container of rows that
// scroll as a whole. Rows are placed in the world while the container stands at world y 0, the first at
// the top.

// An empty container in the screen's list area (which clips it), or in the screen itself.
ObjectRef createListContainer(ObjectRef screen, std::string_view name);
// A row from `templatePath`, with its backing sprite.
ObjectRef addListRow(ObjectRef container, std::string_view templatePath, std::string name, Vec3 at,
                     std::string_view sprite);
// The scroller, holding the list still, or letting it rise as far as `limit` when the rows do not fit.
Ref<scroller_FB> scrollList(ObjectRef container, std::optional<float> limit);
// Before the list goes: nothing of it moves any more, and it takes no drags.
void releaseList(ObjectRef container);

// Shows the friend's photo in `photo` if it has been fetched, and hides `photo` if not; returns which.
bool showFriendPhoto(ObjectRef photo, const fbModule::FacebookFriendsData& friendData);
// The text, or its first `keep` characters and ".." when it has more than `whole`.
std::string shortened(std::string_view text, std::size_t whole, std::size_t keep);

}  // namespace game
