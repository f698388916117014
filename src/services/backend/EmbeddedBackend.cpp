#include "services/backend/EmbeddedBackend.h"

#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"
#include "services/backend/EmbeddedCalls.h"

namespace zyla {
namespace {

constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, created TEXT, name TEXT DEFAULT '', push_token TEXT);
  CREATE TABLE IF NOT EXISTS identities(provider TEXT, hash TEXT, account TEXT, PRIMARY KEY(provider, hash));
  CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, hash TEXT UNIQUE, account TEXT);
  CREATE TABLE IF NOT EXISTS user_data(account TEXT, key TEXT, value TEXT, public INTEGER, PRIMARY KEY(account, key));
  CREATE TABLE IF NOT EXISTS title_messages(id TEXT PRIMARY KEY, message TEXT);
  CREATE TABLE IF NOT EXISTS statistics(name TEXT, version INTEGER, account TEXT, value INTEGER,
                                        PRIMARY KEY(name, version, account));
  CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, account TEXT, time TEXT, name TEXT, body TEXT);
  COMMIT;
)";

EmbeddedHandler HandlerOf(const std::string& aName) {
  for (const auto& lHandlers : {AccountHandlers(), DataHandlers()}) {
    for (const EmbeddedHandler& lHandler : lHandlers) {
      if (aName == lHandler.name) return lHandler;
    }
  }
  throw Refusal(PlayFabErrorCode::APINotEnabledForGameClientAccess, "The embedded backend does not offer this call");
}

}  // namespace

const std::string& EmbeddedCall::Required(const char* aField) const {
  const std::string& lText = request[aField].AsString();
  if (lText.empty()) throw Refusal(PlayFabErrorCode::InvalidParams, fmt::format("{} is missing", aField));
  return lText;
}

std::string EmbeddedCall::Subject() const {
  const std::string& lNamed = request["PlayFabId"].AsString();
  return lNamed.empty() ? player : lNamed;
}

EmbeddedBackend::EmbeddedBackend()
    : path(fmt::format("{}/backend-{}.sqlite", Environment::Current().dataFolder,
                       ServiceOptions::Current().development ? "dev" : "live")) {}

EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::Send(const std::string& aName, const Json& aRequest, const std::string& aTicket,
                           OnAnswer aOnAnswer) {
  AnswerLater(std::move(aOnAnswer), Handle(aName, aRequest, aTicket));
}

BackendAnswer EmbeddedBackend::Handle(const std::string& aName, const Json& aRequest, const std::string& aTicket) {
  for (bool lMayRetry = true;; lMayRetry = false) {
    try {
      return Transact(aName, aRequest, aTicket);
    } catch (const Error& lError) {
      const bool lStartedAfresh = Close();
      if (!lStartedAfresh || !lMayRetry)
        return BackendAnswer::Failure(PlayFabErrorCode::ServiceUnavailable, lError.what());
    }
  }
}

BackendAnswer EmbeddedBackend::Transact(const std::string& aName, const Json& aRequest, const std::string& aTicket) {
  Database& lDatabase = Open();
  lDatabase.Script("BEGIN");
  try {
    const EmbeddedHandler lHandler = HandlerOf(aName);
    Json lData =
        lHandler.answer({lDatabase, aRequest, lHandler.needsSession ? PlayerOfTicket(lDatabase, aTicket) : ""});
    lDatabase.Script("COMMIT");
    return {std::move(lData), {}};
  } catch (const Refusal& lRefusal) {
    lDatabase.Script("ROLLBACK");
    return BackendAnswer::Failure(lRefusal.code, lRefusal.what());
  }
}

Database& EmbeddedBackend::Open() {
  if (!database) {
    database = std::make_unique<Database>(path);
    database->Script(kSchema);
  }
  return *database;
}

// Closing undoes an unfinished call. True when the file was damaged and has been moved out of the way.
bool EmbeddedBackend::Close() {
  const bool lIsDamaged = database && database->IsDamaged();
  database.reset();
  if (!lIsDamaged) return false;
  Log::Warning("[Embedded Backend] - '{}' is damaged. It is set aside, and the backend starts empty.", path);
  return Files().Move(path, path + ".damaged");
}

}  // namespace zyla
