/*
 * Serves every GET with a chunked body that has no last chunk, from a thread that runs for the
 * life of the object.
 */
#include "support/EndlessServer.h"

#include <thread>

namespace zyla {

void AnswerWithoutEnd(httplib::Response& aResponse) {
  aResponse.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& aSink) {
    static const std::string kBlock(size_t{1} << 20, 'x');
    // A failed write returns false, which ends the answer once the client is gone.
    return aSink.write(kBlock.data(), kBlock.size());
  });
}

EndlessServer::EndlessServer() {
  server.Get(".*", [](const httplib::Request&, httplib::Response& aResponse) { AnswerWithoutEnd(aResponse); });
  // Binding comes first because the system picks the port, which the address needs.
  address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  // Listening blocks, so it has a thread of its own.
  serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// Stopping makes the listener return. The future is then destroyed before the server and waits for
// the thread, so the thread never outlives the server it uses.
EndlessServer::~EndlessServer() { server.stop(); }

}  // namespace zyla
