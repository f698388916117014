/*
 * Wraps an SQLite connection so that callers deal in Json values and exceptions. Run prepares a
 * statement, binds its values, steps through the rows and collects them; Value builds on it.
 * Result codes go through Check, which turns failures into an Error.
 */
#include "services/backend/Database.h"

#include <sqlite3.h>

#include "engine/base/Error.h"

namespace zyla {
namespace {

int Bind(sqlite3_stmt* aStatement, int aIndex, const Json& aValue) {
  if (aValue.IsNumber()) return sqlite3_bind_int64(aStatement, aIndex, aValue.AsInt64());
  if (aValue.IsBool()) return sqlite3_bind_int(aStatement, aIndex, aValue.AsBool() ? 1 : 0);
  const std::string& lText = aValue.AsString();
  // SQLITE_STATIC means that SQLite keeps a pointer and makes no copy, so the value must outlive
  // the statement's steps. In Run, the caller's list does.
  return sqlite3_bind_text64(aStatement, aIndex, lText.data(), lText.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* aStatement, int aIndex) {
  const int lType = sqlite3_column_type(aStatement, aIndex);
  if (lType == SQLITE_NULL) return {};
  if (lType == SQLITE_INTEGER) return static_cast<int64_t>(sqlite3_column_int64(aStatement, aIndex));
  const auto* lBytes = static_cast<const char*>(sqlite3_column_blob(aStatement, aIndex));
  // The size must be asked for after the blob, since fetching the blob may convert the value. A
  // floating-point column arrives here as well and becomes text.
  return std::string(lBytes, lBytes + sqlite3_column_bytes(aStatement, aIndex));
}

Json ReadRow(sqlite3_stmt* aStatement) {
  Json lRow = Json::Object();
  for (int i = 0; i < sqlite3_column_count(aStatement); ++i)
    lRow.Set(sqlite3_column_name(aStatement, i), ReadColumn(aStatement, i));
  return lRow;
}

}  // namespace

Database::Database(const std::string& aPath) : connection(nullptr, &sqlite3_close) {
  sqlite3* lOpened = nullptr;
  const int lResult = sqlite3_open(aPath.c_str(), &lOpened);
  // SQLite usually hands back a connection even when opening fails. Taking it over before Check
  // lets the message be read from it and gets it closed when the constructor throws.
  connection.reset(lOpened);
  Check(lResult);
}

void Database::Script(const char* aSql) { Check(sqlite3_exec(connection.get(), aSql, nullptr, nullptr, nullptr)); }

std::vector<Json> Database::Run(const char* aSql, std::initializer_list<Json> aValues) {
  sqlite3_stmt* lStatement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), aSql, -1, &lStatement, nullptr));
  // Finalizes the statement on every way out, including a throw from Check or from reading a row.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> lOwner(lStatement, &sqlite3_finalize);
  int lIndex = 0;
  // SQLite numbers its parameters from 1, hence the increment before use.
  for (const Json& lValue : aValues) Check(Bind(lStatement, ++lIndex, lValue));

  std::vector<Json> lRows;
  int lResult = sqlite3_step(lStatement);
  for (; lResult == SQLITE_ROW; lResult = sqlite3_step(lStatement)) lRows.push_back(ReadRow(lStatement));
  // The loop ends on anything but a row, so this tells a normal end from a failure halfway.
  Check(lResult);
  return lRows;
}

Json Database::Value(const char* aSql, std::initializer_list<Json> aValues) {
  const std::vector<Json> lRows = Run(aSql, aValues);
  return lRows.empty() ? Json() : lRows.front().Members().front().second;
}

void Database::Check(int aResult) {
  if (aResult == SQLITE_OK || aResult == SQLITE_DONE) return;
  isDamaged = aResult == SQLITE_CORRUPT || aResult == SQLITE_NOTADB;
  throw Error(sqlite3_errmsg(connection.get()));
}

}  // namespace zyla
