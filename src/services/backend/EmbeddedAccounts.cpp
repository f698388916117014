// The embedded backend's accounts: signing in, sessions, and the identities that lead to an account.

#include "engine/base/Strings.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Sha256.h"
#include "services/TitleContent.h"
#include "services/backend/EmbeddedCalls.h"
#include "services/signin/GamesSignIn.h"

namespace zyla {
namespace {

using enum PlayFabErrorCode;

// Counts the sessions of all accounts together, not of each one.
constexpr int kSessionsKept = 50;
constexpr const char* kDevice = "AndroidDevice";
constexpr const char* kGoogle = "GooglePlay";

// What leads to an account. Only the hash of the device id or games account goes into the
// database, so every lookup must hash in the same way.
struct Identity {
  const char* provider;
  std::string hash;
};

Identity DeviceOf(const EmbeddedCall& aCall) { return {kDevice, Sha256Hex(aCall.Required("AndroidDeviceId"))}; }

Identity GoogleOf(const EmbeddedCall& aCall) {
  const std::optional<std::string> lAccount = GamesSignIn::Redeem(aCall.Required("ServerAuthCode"));
  if (!lAccount) throw Refusal(InvalidGoogleToken, "The auth code is not valid");
  return {kGoogle, Sha256Hex(*lAccount)};
}

// An unknown identity gives an empty string, which SignIn and Link take to mean that nobody holds
// it.
std::string AccountOf(Database& aDatabase, const Identity& aIdentity) {
  return aDatabase
      .Value("SELECT account FROM identities WHERE provider = ? AND hash = ?", {aIdentity.provider, aIdentity.hash})
      .AsString();
}

void Attach(Database& aDatabase, const Identity& aIdentity, const std::string& aAccount) {
  // REPLACE takes over an existing row with the same key, which is how a forced Link moves an
  // identity from one account to another.
  aDatabase.Run("REPLACE INTO identities VALUES(?, ?, ?)", {aIdentity.provider, aIdentity.hash, aAccount});
}

// The id is not left to chance, since some of the game's draws are seeded with it.
void GiveStartingData(Database& aDatabase, const std::string& aAccount) {
  const Json lData = TitleContent::ReadFolder("new_player");
  for (const auto& [lKey, lValue] : lData.Members()) {
    // Publish runs once, as the account is made, so dates in the starting data are stored as fixed
    // text and don't move on with later cycles.
    aDatabase.Run("INSERT INTO user_data VALUES(?, ?, ?, 0)",
                  {aAccount, lKey, TitleContent::Publish(lValue, Device::UtcNow())});
  }
}

std::string CreateAccount(Database& aDatabase, const Identity& aIdentity) {
  const int lCount = aDatabase.Value("SELECT count(*) FROM accounts").AsInt();
  // The id is the first 16 hex digits, in capitals, of a hash over the identity and the number of
  // accounts so far. The first account hashes its identity followed by "0", so the same identity
  // on a fresh database gets the same id again.
  const std::string lId = ToUpper(Sha256Hex(aIdentity.hash + std::to_string(lCount)).substr(0, 16));
  aDatabase.Run("INSERT INTO accounts(id, created) VALUES(?, ?)", {lId, Device::UtcNow().ToIso()});
  Attach(aDatabase, aIdentity, lId);
  GiveStartingData(aDatabase, lId);
  return lId;
}

std::string OpenSession(Database& aDatabase, const std::string& aAccount) {
  // 24 random bytes make 48 hex digits. The ticket itself goes only into the answer, while the
  // table gets its hash, which PlayerOfTicket computes again to find the session.
  const std::string lTicket = aDatabase.Value("SELECT hex(randomblob(24))").AsString();
  aDatabase.Run("INSERT INTO sessions(hash, account) VALUES(?, ?)", {Sha256Hex(lTicket), aAccount});
  // If the new row has id 120, rows up to 70 go and 71 to 120 stay. This must directly follow the
  // insert, since last_insert_rowid() refers to the connection's latest one.
  aDatabase.Run("DELETE FROM sessions WHERE id <= last_insert_rowid() - ?", {kSessionsKept});
  return lTicket;
}

Json ProfileOf(const EmbeddedCall& aCall) {
  const Json lName = aCall.database.Value("SELECT name FROM accounts WHERE id = ?", {aCall.player});
  const auto lLinks =
      aCall.database.Run("SELECT DISTINCT provider AS Platform FROM identities WHERE account = ?", {aCall.player});
  return Json::Object({{"PlayerId", aCall.player}, {"DisplayName", lName}, {"LinkedAccounts", Json::Array(lLinks)}});
}

// Answers only the parts that the request asks for. The queries go by aCall.player, so the caller
// must have filled it in.
Json CombinedInfo(const EmbeddedCall& aCall) {
  const Json& lWanted = aCall.request["InfoRequestParameters"];
  Json lInfo = Json::Object();
  if (lWanted["GetPlayerProfile"].AsBool()) lInfo.Set("PlayerProfile", ProfileOf(aCall));
  if (lWanted["GetUserData"].AsBool()) lInfo.Set("UserData", UserDataOf(aCall, aCall.player));
  if (lWanted["GetUserAccountInfo"].AsBool()) {
    const Json lCreated = aCall.database.Value("SELECT created FROM accounts WHERE id = ?", {aCall.player});
    lInfo.Set("AccountInfo", Json::Object({{"Created", lCreated}}));
  }
  return lInfo;
}

// Finds the account behind an identity, or makes one if the request allows it, and opens a session
// for it. Signing in again with a known identity leads to the same account with a new ticket.
Json SignIn(const EmbeddedCall& aCall, const Identity& aIdentity) {
  std::string lAccount = AccountOf(aCall.database, aIdentity);
  const bool lIsNew = lAccount.empty();
  if (lIsNew && !aCall.request["CreateAccount"].AsBool()) throw Refusal(AccountNotFound, "User not found");
  if (lIsNew) lAccount = CreateAccount(aCall.database, aIdentity);
  // CombinedInfo gets a new call that names lAccount as its player, since the account is known
  // only now.
  return Json::Object({{"PlayFabId", lAccount},
                       {"SessionTicket", OpenSession(aCall.database, lAccount)},
                       {"NewlyCreated", lIsNew},
                       {"InfoResultPayload", CombinedInfo({aCall.database, aCall.request, lAccount})}});
}

Json Link(const EmbeddedCall& aCall, const Identity& aIdentity) {
  const std::string lHolder = AccountOf(aCall.database, aIdentity);
  // An identity that is free or already the player's own needs no force. Only taking it from
  // another account does.
  if (!lHolder.empty() && lHolder != aCall.player && !aCall.request["ForceLink"].AsBool()) {
    throw Refusal(LinkedAccountAlreadyClaimed, "The identity belongs to another account");
  }
  Attach(aCall.database, aIdentity, aCall.player);
  return Json::Object();
}

// Removes the player's games account link and tells whether there was one. RETURNING yields a row
// for each deletion, so one statement both deletes and answers.
bool DropGoogle(const EmbeddedCall& aCall) {
  return !aCall.database
              .Run("DELETE FROM identities WHERE provider = ? AND account = ? RETURNING 1", {kGoogle, aCall.player})
              .empty();
}

// An account may have many devices but only one games account.
Json LinkGoogle(const EmbeddedCall& aCall) {
  if (DropGoogle(aCall) && !aCall.request["ForceLink"].AsBool())
    throw Refusal(AccountAlreadyLinked, "The account is linked already");
  // The auth code is redeemed only after the check above. Link can still refuse, when the games
  // account belongs to another player and ForceLink is not set.
  return Link(aCall, GoogleOf(aCall));
}

Json UnlinkGoogle(const EmbeddedCall& aCall) {
  if (!DropGoogle(aCall)) throw Refusal(AccountNotLinked, "The account is not linked");
  return Json::Object();
}

Json UpdateDisplayName(const EmbeddedCall& aCall) {
  const std::string& lName = aCall.Required("DisplayName");
  // The name is stored as given, and ProfileOf reads it back from here.
  aCall.database.Run("UPDATE accounts SET name = ? WHERE id = ?", {lName, aCall.player});
  return Json::Object({{"DisplayName", lName}});
}

Json RegisterForPush(const EmbeddedCall& aCall) {
  // An account holds one push token, so registering a second device replaces the first.
  aCall.database.Run("UPDATE accounts SET push_token = ? WHERE id = ?", {aCall.Required("DeviceToken"), aCall.player});
  return Json::Object();
}

}  // namespace

// Turns a ticket into the account that it was issued for. A missing ticket and an unknown one are
// refused with different codes, and a ticket becomes unknown once OpenSession has pushed its row
// out.
std::string PlayerOfTicket(Database& aDatabase, const std::string& aTicket) {
  if (aTicket.empty()) throw Refusal(NotAuthenticated, "This call needs a session");
  const Json lAccount = aDatabase.Value("SELECT account FROM sessions WHERE hash = ?", {Sha256Hex(aTicket)});
  if (lAccount.IsNull()) throw Refusal(InvalidSessionTicket, "The session is not known");
  return lAccount.AsString();
}

// The table of calls that this part of the backend answers. Only the two sign-ins pass false as
// the third value; they are also the only ones here that don't need aCall.player, since they find
// the account themselves. The lambdas pair the shared SignIn and Link with the way to read each
// kind of identity.
std::vector<EmbeddedHandler> AccountHandlers() {
  return {
      {"LoginWithAndroidDeviceID", [](const EmbeddedCall& aCall) { return SignIn(aCall, DeviceOf(aCall)); }, false},
      {"LoginWithGoogleAccount", [](const EmbeddedCall& aCall) { return SignIn(aCall, GoogleOf(aCall)); }, false},
      {"LinkAndroidDeviceID", [](const EmbeddedCall& aCall) { return Link(aCall, DeviceOf(aCall)); }},
      {"LinkGoogleAccount", LinkGoogle},
      {"UnlinkGoogleAccount", UnlinkGoogle},
      {"UpdateUserTitleDisplayName", UpdateDisplayName},
      {"AndroidDevicePushNotificationRegistration", RegisterForPush},
  };
}

}  // namespace zyla
