// A player's friends on the social network, as the backend lists them. Nothing in the game fetches them yet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zyla {

class Json;
class Texture;

// Marks the object that would talk to the network.
class FacebookController : public Component {};

struct FacebookFriend {
  FacebookFriend(std::string aFacebookId, std::string aPlayfabId, std::string aName);

  std::string facebookId;
  std::string playfabId;
  std::string name;
  std::shared_ptr<Texture> profilePic;
  Event<> OnProfilePicReceived;  // raised by whoever sets the picture
};

struct FacebookFriendsList {
  // From the array "Friends" in the answer of PlayFabManager::GetFriends.
  static FacebookFriendsList Parse(const Json& aFriendInfo);

  std::vector<std::shared_ptr<FacebookFriend>> friends;
};

}  // namespace zyla
