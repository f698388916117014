/*
 * Turns the backend's list of friends into shared FacebookFriend objects, which start without a
 * picture.
 */
#include "liveops/friends/FacebookFriends.h"

#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace zyla {

FacebookFriend::FacebookFriend(std::string aFacebookId, std::string aPlayfabId, std::string aName)
    : facebookId(std::move(aFacebookId)), playfabId(std::move(aPlayfabId)), name(std::move(aName)) {
  Log::Info("[Facebook Friend] - {} (FB ID: {} | PF ID: {})", name, facebookId, playfabId);
}

FacebookFriendsList FacebookFriendsList::Parse(const Json& aFriendInfo) {
  FacebookFriendsList lList;
  for (const Json& lInfo : aFriendInfo.Items()) {
    // The network's own id and name sit in this nested object, while the backend's id is on the
    // entry itself.
    const Json& lProfile = lInfo["FacebookInfo"];
    lList.friends.push_back(std::make_shared<FacebookFriend>(
        lProfile["FacebookId"].AsString(), lInfo["FriendPlayFabId"].AsString(), lProfile["FullName"].AsString()));
  }
  return lList;
}

}  // namespace zyla
