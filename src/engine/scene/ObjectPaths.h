// Finding objects by the names and paths that content and searches use. Inactive objects are included.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zyla {

class Object;
struct ReadContext;

using ObjectTest = std::function<bool(Object&)>;

// "Name/Child[1]/Grandchild", starting among aSiblings.
Object* FollowPath(const std::vector<std::unique_ptr<Object>>& aSiblings, std::string_view aPath);

// The shallowest object below aTop at which the path starts and whose end passes the test.
Object* FindBelow(const Object& aTop, std::string_view aPath, const ObjectTest& aTest);

// The rule of content files: ".", "..", "/Root/Child", or else the nearest match, looking outward from aContext.self.
Object* Resolve(std::string_view aPath, const ReadContext& aContext, const ObjectTest& aTest);

}  // namespace zyla
