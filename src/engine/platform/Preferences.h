// Small settings kept beside the save file. Changes reach the disk at the end of the frame, or at once through Save.
#pragma once

#include <string>

namespace zyla::Preferences {

bool Has(const std::string& aKey);
std::string GetString(const std::string& aKey, const std::string& aFallback = {});
int GetInt(const std::string& aKey, int aFallback = 0);
float GetFloat(const std::string& aKey, float aFallback = 0);

void SetString(const std::string& aKey, const std::string& aValue);
void SetInt(const std::string& aKey, int aValue);
void SetFloat(const std::string& aKey, float aValue);
void Delete(const std::string& aKey);

// Does nothing when nothing has changed.
void Save();

}  // namespace zyla::Preferences
