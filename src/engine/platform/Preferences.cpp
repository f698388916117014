/*
 * Keeps named values in memory and mirrors them to one JSON file in the data folder. The free
 * functions reach a Store through RunState: reads go to Values, and writes go through Change,
 * which marks the store for saving. The file is read when the Store is built and written by Save,
 * which the destructor also calls.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/RunState.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace zyla::Preferences {
namespace {

// Without a data folder the values last for the run.
class Store {
 public:
  Store() {
    if (!folder.empty() && Files().Exists(File())) Load();
  }
  ~Store() {
    // A save that failed has already cleared isChanged, so hasFailed sets it again for one last
    // attempt.
    isChanged |= hasFailed;
    Save();
  }

  const Json& Values() const { return values; }

  Json& Change() {
    isChanged = true;
    return values;
  }

  // After a failure it tries again with the next change and at the end of the run, not in every frame.
  void Save() {
    if (!std::exchange(isChanged, false) || folder.empty()) return;
    hasFailed = !Files().CreateFolders(folder) || !Files().Replace(File(), values.Dump(true));
    if (hasFailed) Log::Error("The preferences could not be saved: {}", Files().LastError());
  }

 private:
  std::string File() const { return folder + "/preferences.json"; }

  void Load() {
    if (auto lValues = Json::Parse(Files().Read(File()).value_or("")); lValues && lValues->IsObject()) {
      values = std::move(*lValues);
      return;
    }
    // Text that does not parse and a root that is no object, such as [1], end up here: values
    // stays empty, and moving the file aside keeps the next save from overwriting it.
    Log::Warning("{0} cannot be read; it is kept as {0}.damaged", File());
    Files().Move(File(), File() + ".damaged");
  }

  std::string folder = Environment::Current().dataFolder;
  Json values = Json::Object();
  bool isChanged = false;
  bool hasFailed = false;
};

const Json& Get(const std::string& aKey) { return RunState<Store>().Values()[aKey]; }

void Set(const std::string& aKey, Json aValue) {
  // Setting an equal value does not mark the store, so it causes no write.
  if (Get(aKey) != aValue) RunState<Store>().Change().Set(aKey, std::move(aValue));
}

}  // namespace

bool Has(const std::string& aKey) { return RunState<Store>().Values().Has(aKey); }

std::string GetString(const std::string& aKey, const std::string& aFallback) {
  return Get(aKey).IsString() ? Get(aKey).AsString() : aFallback;
}

int GetInt(const std::string& aKey, int aFallback) { return Get(aKey).AsInt(aFallback); }
float GetFloat(const std::string& aKey, float aFallback) { return static_cast<float>(Get(aKey).AsReal(aFallback)); }

void SetString(const std::string& aKey, const std::string& aValue) { Set(aKey, aValue); }
void SetInt(const std::string& aKey, int aValue) { Set(aKey, aValue); }
void SetFloat(const std::string& aKey, float aValue) { Set(aKey, static_cast<double>(aValue)); }

void Delete(const std::string& aKey) {
  if (Has(aKey)) RunState<Store>().Change().Remove(aKey);
}

void Save() { RunState<Store>().Save(); }

}  // namespace zyla::Preferences
