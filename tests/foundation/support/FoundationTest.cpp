/*
 * Registers the foundation's types when a run starts; noted words are copied into their callbacks.
 */
#include "foundation/support/FoundationTest.h"

#include "foundation/FoundationTypes.h"

namespace zyla {

void FoundationTest::OnRunStarted() { RegisterFoundationTypes(); }

Callback<> FoundationTest::Note(const std::string& aWord) {
  return {this, [this, aWord] { notes.push_back(aWord); }};
}

}  // namespace zyla
