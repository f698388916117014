// The backend that comes with the game: a SQLite file beside the save, made at first use. It speaks the hosted title's
// calls, as far as the game makes them. A call takes effect at once, as a whole or not at all.
//
// Device ids, games accounts and session tickets all sign a player in, so only their hashes are stored.
#pragma once

#include <memory>

#include "services/backend/Backend.h"

namespace zyla {

class Database;

class EmbeddedBackend : public Backend {
 public:
  // Each title has a file of its own in this run's data folder.
  EmbeddedBackend();
  ~EmbeddedBackend() override;

  BackendAnswer Handle(const std::string& aName, const Json& aRequest, const std::string& aTicket);

 private:
  void Send(const std::string& aName, const Json& aRequest, const std::string& aTicket, OnAnswer aOnAnswer) override;
  Database& Open();
  BackendAnswer Transact(const std::string& aName, const Json& aRequest, const std::string& aTicket);
  bool Close();

  std::string path;
  std::unique_ptr<Database> database;
};

}  // namespace zyla
