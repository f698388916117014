// The names of the objects that a screen can show, for the content check of what names them from elsewhere: those of
// its scene, and of every template that the scene names (in a tag, in template="…" or in a field that makes one later,
// such as a popup or a card), and so on through the templates that those name. What code alone names is not known.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zyla {

class ScreenObjects {
 public:
  // Of the scene of that name, in the base pack or a mounted bundle. None when there is no such scene.
  static ScreenObjects OfScene(std::string_view aScene);

  // A name, or a path of names, "Frame/Content"; a clone, "Card(Clone)", is named as its template's root.
  bool Has(std::string_view aPath) const;
  void Add(const ScreenObjects& aOther) { names.insert(aOther.names.begin(), aOther.names.end()); }

 private:
  std::set<std::string, std::less<>> names;
};

}  // namespace zyla
