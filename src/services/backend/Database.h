// One SQLite file. Values are always bound, never written into the statement. Every failure throws an Error.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

struct sqlite3;

namespace zyla {

class Database {
 public:
  explicit Database(const std::string& aPath);

  // Runs several statements that take no values.
  void Script(const char* aSql);
  // Each row is an object keyed by its columns' names.
  std::vector<Json> Run(const char* aSql, std::initializer_list<Json> aValues = {});
  // The first column of the first row, or null.
  Json Value(const char* aSql, std::initializer_list<Json> aValues = {});

  // Whether the last failure says that the file is no sound database.
  bool IsDamaged() const { return isDamaged; }

 private:
  void Check(int aResult);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  bool isDamaged = false;
};

}  // namespace zyla
